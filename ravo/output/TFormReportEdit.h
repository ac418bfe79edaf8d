#pragma once

// The editor of one report: its name and its script. OK refuses an empty name and a name that
// another report has (surrounding blanks and the case of ASCII letters aside).

#include "gui/dialogs/TFormTransmitter.h"
#include "ravo/output/report/ReportsFile.h"

#include <vector>

class IDialogServices;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ravo {

class TFormReportEdit : public TFormTransmitter
{
    Q_OBJECT

public:
    TFormReportEdit(QWidget *owner, IDialogServices &services, const std::vector<report_item> &reports);

    // Fills the editor from report index; -1 for a new report.
    void init_data(int index);
    QString ReportName() const;
    // The script's lines joined by carriage returns.
    QString ReportScript() const;

    QLineEdit *EnterName = nullptr;
    QPlainTextEdit *Content = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    int m_index = -1;

protected:
    void done(int result) override;
    void FormHelp() override;

private:
    bool NameIsFree(const QString &name) const;

    IDialogServices &m_services;
    const std::vector<report_item> &m_reports;
};

} // namespace Ravo
