#pragma once

// The output chooser of every program: a table chosen from a list goes to the printer, the
// spreadsheet or a text file. The window works on its own copy of the game, taken when it is
// made; each program gives the list and what the three buttons do.

#include "gui/dialogs/TFormTransmitter.h"

#include <QSize>
#include <QStringList>

#include <functional>
#include <vector>

class IDialogServices;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
struct TSheetExport;
struct TTextWriteResult;

namespace RavoPlatform {
class IFileChooser;
class IUrlOpener;
struct TFileRequest;
} // namespace RavoPlatform

// What is done with a workbook that no program on the desktop took.
using TWorkbookNotOpened = std::function<void(const QString &workbook)>;

class TOutputChooser : public TFormTransmitter
{
    Q_OBJECT

public:
    // items: the tables in the list, the first chosen; the window keeps at least clientSize.
    TOutputChooser(QWidget *owner, IDialogServices &services, const QStringList &items, QSize clientSize);

    int SelectedIndex() const;
    // What is said of a workbook written that no program took: where it lies.
    static QString WorkbookNotOpenedText(const QString &workbook);
    // A window closed while a workbook is being opened hears no more of it.
    void done(int result) override;

    QGroupBox *ChooseInfoType = nullptr;
    std::vector<QRadioButton *> InfoItems;
    QToolButton *PrintButton = nullptr;
    QToolButton *ExcelButton = nullptr;
    QToolButton *FileButton = nullptr;
    QPushButton *OKButton = nullptr;
    // Says that a workbook is being opened; hidden otherwise.
    QLabel *OpeningLine = nullptr;

protected:
    virtual void PrintButtonClick() = 0;
    virtual void ExcelButtonClick() = 0;
    virtual void FileButtonClick() = 0;
    // A list item was chosen.
    virtual void ItemChosen(int) {}

    // The save request of a text file for the table called name.
    static RavoPlatform::TFileRequest TextFileRequest(const QString &name);
    // The message of a text write that failed or replaced characters; true when the file was
    // written.
    bool ReportTextWrite(const TTextWriteResult &result, const QString &fileName);
    // Hands the written workbook to the desktop's spreadsheet program without waiting: true at
    // once. Nothing written: false, after a message that says why. notOpened hears of a program
    // that did not take it, however late.
    bool HandOverWorkbook(const TSheetExport &written, RavoPlatform::IUrlOpener &opener,
                          const TWorkbookNotOpened &notOpened);
    // The window's own export: while the desktop looks for a program for the written workbook,
    // the window stays open, says so and takes no other output. It closes once a program has
    // the workbook; when none takes it, it says where the workbook lies, offers to save a copy
    // and stays open. Nothing written: a message that says why, and the window stays open.
    void ShowWorkbook(const TSheetExport &written, RavoPlatform::IUrlOpener &opener, RavoPlatform::IFileChooser &files);

    IDialogServices &m_dialogs;

private:
    QToolButton *AddButton(const QString &text, const QString &hint, const QString &name);
    void SetOpening(bool opening);
    void WorkbookNotOpened(const QString &workbook, RavoPlatform::IFileChooser &files);
    void SaveWorkbookCopy(const QString &workbook, RavoPlatform::IFileChooser &files);
    // A person at the window is told where the workbook lies, through the dialog services, which
    // outlive the chooser.
    TWorkbookNotOpened TellWhereTheWorkbookLies() const;

    QButtonGroup *m_items = nullptr;
    // The three outputs, which take no click while a workbook is being opened.
    QWidget *m_outputs = nullptr;
    bool m_opening = false;
};
