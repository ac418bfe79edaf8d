#pragma once

// Ravo32's output chooser: one of the five result tables goes to the printer, the spreadsheet or
// a text file. The window works on its own copy of the game, taken when it is made.

#include "gui/print/TOutputChooser.h"
#include "ravo/output/text/TResultTableType.h"
#include "ravo/output/text/TextExport.h"
#include "ravo/shell/TRavoServices.h"

#include <memory>

class TWWWGameData;

namespace Ravo {

class IChampionshipResults;

class TFormPrint : public TOutputChooser
{
    Q_OBJECT

public:
    TFormPrint(QWidget *owner, const TRavoServices &services);
    ~TFormPrint() override;

    // The callers choose which tables may be chosen and which one is.
    void SetItemEnabled(TResultTableType type, bool on);
    void SelectItem(TResultTableType type);
    TResultTableType SelectedItem() const;
    // The championship whose table item 4 writes; it outlives the chooser. Item 4 can be chosen
    // only while there is one.
    void SetChampionship(const IChampionshipResults *champ);

    // Counts the main window's game, then writes the chosen table to the file.
    TTextWriteResult OutResultFile(const QString &FileName);
    // Counts the game, writes the chosen table's workbook and hands it to the desktop without
    // waiting: true at once. False, after a message, when nothing was written; notOpened hears of
    // a program that did not take it, however late.
    bool OutResultExcel(const TWorkbookNotOpened &notOpened);

protected:
    void FormHelp() override;
    void PrintButtonClick() override;
    void ExcelButtonClick() override;
    void FileButtonClick() override;

private:
    // Counts the game and writes the chosen table's workbook into the cache folder.
    TSheetExport WriteResultWorkbook();

    TRavoServices m_services;
    std::unique_ptr<TWWWGameData> m_data;
    const IChampionshipResults *m_champ = nullptr;
};

} // namespace Ravo
