/*
 * Edits one report's name and script for the report list, which passes in its whole list only for
 * the name check. init_data chooses the report to load, and it sets m_index, which NameIsFree uses
 * to skip the report's own entry. OK goes through done(), which keeps the window open with a
 * message while the name is empty or already used by another report; Cancel closes without any
 * check. The script is shown one line per paragraph and joined back with JoinLines when it is
 * read.
 */
#include "ravo/output/TFormReportEdit.h"

#include "core/xml/K_XMLNode.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/frame/IDialogServices.h"
#include "ravo/output/ReportTexts.h"
#include "ravo/output/report/ReportLines.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ravo {

namespace {
const QString NameMissingText = QStringLiteral("Введите название отчета.");
const QString NameTakenText = QStringLiteral("Отчет с таким названием уже есть. Введите другое название.");
} // namespace

TFormReportEdit::TFormReportEdit(QWidget *owner, IDialogServices &services, const std::vector<report_item> &reports)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_reports(reports)
{
    setObjectName(QStringLiteral("FormReportEdit"));
    setWindowTitle(QStringLiteral("Редактировать отчет"));
    setMinimumSize(350, 300);
    resize(560, 420);

    auto *nameBox = new QGroupBox(QStringLiteral(" Название "), this);
    EnterName = new QLineEdit(nameBox);
    EnterName->setObjectName(QStringLiteral("EnterName"));
    (new QVBoxLayout(nameBox))->addWidget(EnterName);

    auto *scriptBox = new QGroupBox(QStringLiteral(" Текст сценария "), this);
    Content = new QPlainTextEdit(scriptBox);
    Content->setObjectName(QStringLiteral("Content"));
    Content->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Content->setLineWrapMode(QPlainTextEdit::NoWrap);
    Content->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Content->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(scriptBox))->addWidget(Content);

    QDialogButtonBox *buttons = OkCancelButtons(*this, [this] { accept(); });
    // The button pointers are looked up by the object names that OkCancelButtons gives them.
    OKButton = buttons->findChild<QPushButton *>(QStringLiteral("OKButton"));
    CancelButton = buttons->findChild<QPushButton *>(QStringLiteral("CancelButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nameBox);
    layout->addWidget(scriptBox, 1);
    layout->addWidget(buttons);
    m_services.RestoreWindowDimensions(this);
}

void TFormReportEdit::init_data(int index)
{
    // The index is kept even when it is out of range. With -1 (a new report) no entry is skipped,
    // so every existing name counts as taken, while an in-range index lets a report keep its own
    // name.
    m_index = index;
    if (index < 0 || size_t(index) >= m_reports.size())
        return;
    EnterName->setText(m_reports[size_t(index)].m_name);
    Content->setPlainText(SplitLines(m_reports[size_t(index)].m_format).join(u'\n'));
}

QString TFormReportEdit::ReportName() const
{
    return TrimBlanks(EnterName->text());
}

QString TFormReportEdit::ReportScript() const
{
    // Splits on \n, which is the line separator toPlainText uses.
    return JoinLines(Content->toPlainText().split(u'\n'));
}

bool TFormReportEdit::NameIsFree(const QString &name) const
{
    for (size_t i = 0; i < m_reports.size(); ++i) {
        // Each stored name is trimmed and compared by SameTextLatin. For example, when editing
        // report 2 only index 2 is skipped, so saving report 2 under its unchanged name passes.
        if (int(i) != m_index && SameTextLatin(TrimmedView(m_reports[i].m_name), name))
            return false;
    }
    return true;
}

void TFormReportEdit::done(int result)
{
    if (result == QDialog::Accepted) {
        const QString name = ReportName();
        // ReportName is already trimmed, so a name of only blanks counts as missing.
        if (name.isEmpty() || !NameIsFree(name)) {
            m_services.OutMessage(name.isEmpty() ? NameMissingText : NameTakenText, ReportTexts::Caption);
            EnterName->setFocus();
            // Returning without calling the base done() keeps the editor open for a correction.
            return;
        }
    }
    // The size is stored on every close that gets this far, OK or Cancel.
    m_services.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

void TFormReportEdit::FormHelp()
{
    m_services.ShowHelpTopic(ReportTexts::HelpTopic);
}

} // namespace Ravo
