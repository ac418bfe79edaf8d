/*
 * Builds the report list window in code and keeps three things in step: the vector of reports, the
 * reports file, and the one-column table that mirrors the vector. Each add, edit or remove changes
 * the vector, saves it at once through SaveReports(true), then redraws the table with OutReports
 * and refreshes the buttons. Generating runs the selected script on the game copy counted at
 * construction and fills the result pane, which export and copy then read. Closing saves once more
 * through SaveReports(false) and stores the window size.
 */
#include "ravo/output/TFormReport.h"

#include "core/formats/TByteStream.h"
#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "core/text/Cp1251.h"
#include "core/xml/K_XMLNode.h"
#include "platform/FileChooser.h"
#include "platform/MessagePrompter.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/output/ReportTexts.h"
#include "ravo/output/TFormReportEdit.h"
#include "ravo/output/report/ReportLines.h"
#include "ravo/output/report/ReportScript.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Ravo {

namespace {

const QString ReadFailedText = QStringLiteral("Не удалось прочитать файл отчетов:\n%1");
const QString SaveFailedText = QStringLiteral("Не удалось сохранить отчеты в файл:\n%1");
const QString MovedAsideText =
    QStringLiteral("Файл отчетов не читался, поэтому он сохранен под именем\n%1\nа отчеты записаны в новый файл.");
const QString RemoveQuestion = QStringLiteral("Отчет «%1» будет удален.");
const QString RemoveConfirm = QStringLiteral("Удалить отчет?");
const QString ExportFailedText = QStringLiteral("Не удалось записать файл:\n%1");

} // namespace

// The game is counted once, here, so later changes in the main window never reach the reports
// generated. A chooser passed in stays the caller's and must outlive the window.
TFormReport::TFormReport(QWidget *owner, const TRavoServices &services, const QString &configFolder,
                         RavoPlatform::IFileChooser *chooser)
    : TFormTransmitter(owner, services.dialogs.TimerActions()), m_services(services), m_chooser(chooser),
      m_data(services.document.CountedCopy()), m_file(configFolder + TReportsFile::FileName)
{
    if (!m_chooser) {
        // Without a chooser from the caller, the window makes its own and owns it through
        // m_own_chooser, and m_chooser points at it.
        m_own_chooser = std::make_unique<RavoPlatform::TFileDialogChooser>();
        m_chooser = m_own_chooser.get();
    }
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(ReportTexts::Caption);
    resize(800, 520);

    Table = new QTableWidget(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setColumnCount(1);
    Table->horizontalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->verticalHeader()->hide();
    // Rows are RowHeight, 20 pixels, high; both the minimum and the default section size are set
    // to it.
    Table->verticalHeader()->setMinimumSectionSize(RowHeight);
    Table->verticalHeader()->setDefaultSectionSize(RowHeight);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Table->setMinimumWidth(180);
    // currentCellChanged passes the new row first, and the lambda ignores the column and the
    // previous cell.
    connect(Table, &QTableWidget::currentCellChanged, this, [this](int row) { TableSelectCell(row); });
    // A double click on the blank filler row of an empty list does nothing, because
    // SelectedReport() is -1 there.
    connect(Table, &QTableWidget::cellDoubleClicked, this, [this] {
        if (SelectedReport() >= 0)
            EditButtonClick();
    });

    AddButton = MakeToolButton(QStringLiteral("Добавить"), QStyle::SP_FileDialogNewFolder, &TFormReport::AddButtonClick);
    EditButton = MakeToolButton(QStringLiteral("Изменить"), QStyle::SP_FileDialogDetailedView, &TFormReport::EditButtonClick);
    RemoveButton = MakeToolButton(QStringLiteral("Удалить"), QStyle::SP_TrashIcon, &TFormReport::RemoveButtonClick);
    GenerateButton = MakeToolButton(QStringLiteral("Генерировать"), QStyle::SP_MediaPlay, &TFormReport::GenerateButtonClick);

    Result = new QPlainTextEdit(this);
    Result->setObjectName(QStringLiteral("Result"));
    Result->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Result->setLineWrapMode(QPlainTextEdit::NoWrap);
    Result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Export and copy follow the pane's text: any change, including the clear() on a new
    // selection, runs UpdateButtons again.
    connect(Result, &QPlainTextEdit::textChanged, this, &TFormReport::UpdateButtons);

    ExportButton = new QPushButton(QStringLiteral("Сохранить в файл..."), this);
    CopyButton = new QPushButton(QStringLiteral("Копировать"), this);
    OKButton = new QPushButton(QStringLiteral("Закрыть"), this);
    connect(ExportButton, &QPushButton::clicked, this, &TFormReport::ExportButtonClick);
    connect(CopyButton, &QPushButton::clicked, this, &TFormReport::CopyButtonClick);
    // Close rejects the dialog, and that still goes through done(), which saves and stores the
    // size.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *listButtons = new QGridLayout;
    listButtons->addWidget(AddButton, 0, 0);
    listButtons->addWidget(EditButton, 0, 1);
    listButtons->addWidget(RemoveButton, 1, 0);
    listButtons->addWidget(GenerateButton, 1, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(Table, 1);
    left->addLayout(listButtons);
    auto *resultButtons = new QHBoxLayout;
    resultButtons->addWidget(ExportButton);
    resultButtons->addWidget(CopyButton);
    resultButtons->addStretch();
    resultButtons->addWidget(OKButton);
    auto *right = new QVBoxLayout;
    right->addWidget(Result, 1);
    right->addLayout(resultButtons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 0);
    layout->addLayout(right, 1);
    // Never narrower than its buttons need, so that no caption is cut.
    setMinimumSize(layout->minimumSize().expandedTo(QSize(525, 360)));

    // The size is restored before loading, so that any message from the load shows over the sized
    // window.
    m_services.dialogs.RestoreWindowDimensions(this);
    LoadReports();
    OutReports();
    // Row 0 always exists, even for an empty list, because OutReports keeps one blank row.
    Table->setCurrentCell(0, 0);
    UpdateButtons();
}

TFormReport::~TFormReport() = default;

QToolButton *TFormReport::MakeToolButton(const QString &hint, int icon, void (TFormReport::*click)())
{
    auto *button = new QToolButton(this);
    // The icon arrives as an int and is cast back to QStyle::StandardPixmap.
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    button->setText(hint);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, click);
    return button;
}

void TFormReport::LoadReports()
{
    // This is checked before Load, so that when there was no file, the list Load leaves behind is
    // written out at once below.
    const bool existed = QFileInfo::exists(m_file.Path());
    // After a failed load, the message is shown and nothing is saved from here.
    if (!m_file.Load(m_reports)) {
        m_services.dialogs.OutMessage(ReadFailedText.arg(m_file.Path()), ReportTexts::Caption);
        return;
    }
    // The built-in reports go to the file at once, so that the user finds and keeps them there.
    if (!existed)
        SaveReports(true);
}

void TFormReport::SaveReports(bool changed)
{
    // When the file held something unreadable, a plain close (changed false) writes nothing and
    // leaves that file as it is. A real change moves the file aside and writes the list.
    if (m_file.HoldsUnreadable() && !changed)
        return;
    // This is read before Save, so the message below depends on the state the save started from.
    const bool movingAside = m_file.HoldsUnreadable();
    if (!m_file.Save(m_reports)) {
        m_services.dialogs.OutMessage(SaveFailedText.arg(m_file.Path()), ReportTexts::Caption);
        return;
    }
    if (movingAside)
        m_services.dialogs.OutMessage(MovedAsideText.arg(m_file.MovedAside()), ReportTexts::Caption);
}

void TFormReport::OutReports()
{
    // The table always has at least one row: 0 reports give 1 blank row, and 3 give 3. Existing
    // items are reused and missing ones are created, while setRowCount drops the surplus rows.
    Table->setRowCount(std::max<int>(1, int(m_reports.size())));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const QString name = size_t(row) < m_reports.size() ? m_reports[size_t(row)].m_name : QString();
        if (QTableWidgetItem *item = Table->item(row, 0))
            item->setText(name);
        else
            Table->setItem(row, 0, new QTableWidgetItem(name));
    }
}

int TFormReport::SelectedReport() const
{
    const int row = Table->currentRow();
    // Returns -1 both when there is no current row and for the blank filler row of an empty list.
    return row >= 0 && size_t(row) < m_reports.size() ? row : -1;
}

void TFormReport::UpdateButtons()
{
    const bool selected = SelectedReport() >= 0;
    RemoveButton->setEnabled(selected);
    EditButton->setEnabled(selected);
    // Generating also needs GetQT() above zero on the copy counted at open.
    GenerateButton->setEnabled(selected && m_data->GetQT() > 0);
    const bool hasText = !Result->document()->isEmpty();
    ExportButton->setEnabled(hasText);
    CopyButton->setEnabled(hasText);
}

void TFormReport::TableSelectCell(int row)
{
    // Out-of-range rows (the filler row, or -1 when the selection is cleared) leave the pane
    // alone. A real change of report clears it, so output never stands beside another report's
    // name.
    if (row < 0 || size_t(row) >= m_reports.size())
        return;
    Result->clear();
    UpdateButtons();
}

bool TFormReport::RunEditor(int index, report_item &edited)
{
    // The editor gets the whole list so that it can check the new name against the other reports.
    TFormReportEdit editor(this, m_services.dialogs, m_reports);
    editor.init_data(index);
    if (editor.exec() != QDialog::Accepted)
        return false;
    // The name comes back trimmed, and the script comes back joined from the editor's lines.
    edited = {editor.ReportName(), editor.ReportScript()};
    return true;
}

void TFormReport::AddButtonClick()
{
    report_item added;
    if (!RunEditor(-1, added))
        return;
    // The new report is appended at the end. Selecting the new last row then triggers
    // TableSelectCell, which clears the old output.
    m_reports.push_back(added);
    SaveReports(true);
    OutReports();
    Table->setCurrentCell(int(m_reports.size()) - 1, 0);
    UpdateButtons();
}

void TFormReport::EditButtonClick()
{
    const int index = SelectedReport();
    report_item edited;
    if (index < 0 || !RunEditor(index, edited))
        return;
    m_reports[size_t(index)] = edited;
    SaveReports(true);
    // Cleared by hand because the output came from the old script, and the current row does not
    // change, so TableSelectCell would not clear it.
    Result->clear();
    OutReports();
    UpdateButtons();
}

void TFormReport::RemoveButtonClick()
{
    const int index = SelectedReport();
    if (index < 0)
        return;
    const report_item &report = m_reports[size_t(index)];
    // A report whose script is empty once trimmed is removed without asking; otherwise any answer
    // but Yes keeps it.
    if (!TrimmedView(report.m_format).isEmpty()
        && m_services.dialogs.OutDialog(RemoveQuestion.arg(report.m_name) + u'\n' + RemoveConfirm, ReportTexts::Caption,
                                RavoPlatform::TButtons::YesNo) != RavoPlatform::TAnswer::Yes)
        return;
    // The vector shrinks and OutReports redraws from it, so the rows after the removed report move
    // up by one.
    m_reports.erase(m_reports.begin() + index);
    SaveReports(true);
    OutReports();
    UpdateButtons();
}

void TFormReport::GenerateButtonClick()
{
    const int index = SelectedReport();
    if (index < 0)
        return;
    TKelSettings &settings = m_services.dialogs.Settings();
    QString result;
    QString error;
    // The rating kind comes from the document's count settings at the moment of generating, not
    // from the time the window opened. The place mode falls back to 0 when it is unset.
    if (!GenerateReport(*m_data, m_reports[size_t(index)].m_format, m_services.document.CountSettings().ratingKind,
                        result, error,
                        quint8(settings.GetIntParameter(RavoKeys::PlaceMode, 0)))) {
        // On failure only the error text is shown, and the pane keeps its previous output.
        m_services.dialogs.OutMessage(error, ReportTexts::Caption);
        return;
    }
    // The output is split into lines and joined again with \n for the pane.
    Result->setPlainText(SplitLines(result).join(u'\n'));
    UpdateButtons();
    Result->setFocus();
}

void TFormReport::ExportButtonClick()
{
    RavoPlatform::TFileRequest request;
    request.title = ExportButton->text();
    request.filters = {{QStringLiteral("Текстовые файлы (*.txt)"), {QStringLiteral("txt")}},
                       {QStringLiteral("Файлы с разделителями (*.csv)"), {QStringLiteral("csv")}},
                       {QStringLiteral("Все файлы (*.*)"), {}}};
    request.defaultSuffix = QStringLiteral("txt");
    const std::optional<RavoPlatform::TFileChoice> choice = m_chooser->ChooseSaveFile(this, request);
    if (!choice)
        return;
    QString text;
    // Each block of the pane becomes one line ending in CR LF, the last included; for example,
    // lines "a" and "b" give "a\r\nb\r\n".
    for (QTextBlock block = Result->document()->begin(); block.isValid(); block = block.next())
        text += block.text() + QStringLiteral("\r\n");
    QString reason;
    // The file is written as code page 1251 bytes, and a failure message names the file followed
    // by the reason line.
    if (!SaveBytesToFile(choice->fileName, UnicodeToCp1251(text), &reason))
        m_services.dialogs.OutMessage(ExportFailedText.arg(choice->fileName) + ReasonLine(reason), ReportTexts::Caption);
}

void TFormReport::CopyButtonClick()
{
    // selectedText marks line breaks with U+2029, which is turned into \n here. With nothing
    // selected, the whole pane is copied.
    const QString selected = Result->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    QApplication::clipboard()->setText(selected.isEmpty() ? Result->toPlainText() : selected);
}

void TFormReport::done(int result)
{
    // Saves with changed false, so a readable list is written again while an unreadable file is
    // left alone; the size is stored before the base class closes the window.
    SaveReports(false);
    m_services.dialogs.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

void TFormReport::FormHelp()
{
    m_services.dialogs.ShowHelpTopic(ReportTexts::HelpTopic);
}

} // namespace Ravo
