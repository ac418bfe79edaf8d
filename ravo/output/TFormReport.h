#pragma once

// The report list: the user's named report scripts, run on a copy of the game taken when the
// window opens, counted as the main window shows it (up to its last question); the output is
// shown, saved to a text file or copied. Every change of the list is written to the reports file
// at once.

#include "gui/dialogs/TFormTransmitter.h"
#include "ravo/output/report/ReportsFile.h"
#include "ravo/shell/TRavoServices.h"

#include <memory>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TWWWGameData;

namespace RavoPlatform {
class IFileChooser;
}

namespace Ravo {

class TFormReport : public TFormTransmitter
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 20;

    // The reports file is in configFolder; without a chooser the desktop's save dialog is used.
    TFormReport(QWidget *owner, const TRavoServices &services, const QString &configFolder,
                RavoPlatform::IFileChooser *chooser = nullptr);
    ~TFormReport() override;

    QTableWidget *Table = nullptr;
    QToolButton *AddButton = nullptr;
    QToolButton *EditButton = nullptr;
    QToolButton *RemoveButton = nullptr;
    QToolButton *GenerateButton = nullptr;
    QPlainTextEdit *Result = nullptr;
    QPushButton *ExportButton = nullptr;
    QPushButton *CopyButton = nullptr;
    QPushButton *OKButton = nullptr;

    const std::vector<report_item> &Reports() const { return m_reports; }

protected:
    void done(int result) override;
    void FormHelp() override;

private:
    QToolButton *MakeToolButton(const QString &hint, int icon, void (TFormReport::*click)());
    void LoadReports();
    // Writes the list; after an unreadable file, which is first moved aside, only for a change.
    void SaveReports(bool changed);
    void OutReports();
    void UpdateButtons();
    int SelectedReport() const;
    void TableSelectCell(int row);
    void AddButtonClick();
    void EditButtonClick();
    void RemoveButtonClick();
    void GenerateButtonClick();
    void ExportButtonClick();
    void CopyButtonClick();
    // Runs the editor on report index (-1 for a new one); true on OK.
    bool RunEditor(int index, report_item &edited);

    TRavoServices m_services;
    std::unique_ptr<RavoPlatform::IFileChooser> m_own_chooser;
    RavoPlatform::IFileChooser *m_chooser;
    std::unique_ptr<TWWWGameData> m_data;
    std::vector<report_item> m_reports;
    TReportsFile m_file;
};

} // namespace Ravo
