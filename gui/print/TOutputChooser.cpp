/*
 * A fixed-size dialog that offers printing, spreadsheet export and text-file saving for one of
 * several kinds of information, chosen by a radio list. TextFileRequest and ReportTextWrite build
 * the save request and turn a text write's outcome into messages. HandOverWorkbook and
 * ShowWorkbook pass a written workbook to the desktop's opener. ShowWorkbook puts the window into
 * an opening state, with the output buttons disabled and a waiting line shown, until the opener
 * answers. Success then accepts the window and failure offers to save a copy. done clears that
 * state, so an answer that arrives after closing only gets a message.
 */
#include "gui/print/TOutputChooser.h"

#include "core/formats/FileWriter.h"
#include "core/formats/GameFileName.h"
#include "core/formats/RegularFile.h"
#include "gui/frame/IDialogServices.h"
#include "gui/print/SheetLayout.h"
#include "platform/FileChooser.h"
#include "platform/UrlOpener.h"
#include "textfile/TextFrame.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString SaveTitle = QStringLiteral("Сохранение результатов в текстовом файле");
const QString ChooserWriteFailedText = QStringLiteral("Не удалось записать файл \"%1\".\nПроверьте, что папка существует и доступна для записи.");
const QString WriteFailedCaption = QStringLiteral("Ошибка записи");
const QString ReplacedText = QStringLiteral("Файл \"%1\" записан, но некоторые символы не могут быть записаны в кодировке Windows-1251 и заменены знаком \"?\".");
const QString ReplacedCaption = QStringLiteral("Предупреждение");
const QString ExcelFailedCaption = QStringLiteral("Ошибка экспорта в Excel");
const QString NotOpenedText = QStringLiteral("Книга Excel записана в файл \"%1\", но открыть ее не удалось: "
                                             "не найдена программа для файлов .xlsx.");
const QString NotOpenedCaption = QStringLiteral("Экспорт в Excel");
const QString OpeningText = QStringLiteral("Книга Excel открывается, подождите…");
const QString CopyQuestion = QStringLiteral("\n\nСохранить копию книги в другом месте?");
const QString CopyTitle = QStringLiteral("Сохранение копии книги Excel");
const QString CopyFailedText = QStringLiteral("Не удалось сохранить копию книги в файл \"%1\".");
// Far more than a sheet's largest table takes.
constexpr qint64 MostWorkbookBytes = qint64(256) << 20;

} // namespace

TOutputChooser::TOutputChooser(QWidget *owner, IDialogServices &services, const QStringList &items, QSize clientSize)
    : TFormTransmitter(owner, services.TimerActions()), m_dialogs(services)
{
    setWindowTitle(QStringLiteral("Вывод информации"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_outputs = new QWidget(this);
    auto *toolBar = new QHBoxLayout(m_outputs);
    toolBar->setContentsMargins(0, 0, 0, 0);
    PrintButton = AddButton(QStringLiteral("Печать"), QStringLiteral("Вывод результатов на принтер."),
                            QStringLiteral("PrintButton"));
    ExcelButton = AddButton(QStringLiteral("Экспорт в Excel"), QStringLiteral("Экспорт результатов в MS Excel."),
                            QStringLiteral("ExcelButton"));
    FileButton = AddButton(QStringLiteral("Сохранить в текстовом файле"),
                           QStringLiteral("Сохранение результатов в текстовом файле."), QStringLiteral("FileButton"));
    PrintButton->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    ExcelButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    FileButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (QToolButton *button : {PrintButton, ExcelButton, FileButton})
        toolBar->addWidget(button);
    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintButtonClick(); });
    connect(ExcelButton, &QToolButton::clicked, this, [this] { ExcelButtonClick(); });
    connect(FileButton, &QToolButton::clicked, this, [this] { FileButtonClick(); });

    ChooseInfoType = new QGroupBox(QStringLiteral(" Тип информации "), this);
    ChooseInfoType->setObjectName(QStringLiteral("ChooseInfoType"));
    m_items = new QButtonGroup(this);
    auto *list = new QVBoxLayout(ChooseInfoType);
    for (int i = 0; i < items.size(); ++i) {
        InfoItems.push_back(new QRadioButton(items[i], ChooseInfoType));
        // Each button's id is its index in items, so checkedId maps straight back to the chosen
        // item.
        m_items->addButton(InfoItems.back(), i);
        list->addWidget(InfoItems.back());
    }
    if (!InfoItems.empty())
        InfoItems.front()->setChecked(true);
    // ItemChosen receives that index.
    connect(m_items, &QButtonGroup::idClicked, this, [this](int id) { ItemChosen(id); });

    OKButton = new QPushButton(QStringLiteral("Закрыть"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // The button is kept from becoming the auto-default button when it takes focus.
    OKButton->setAutoDefault(false);
    // Closing goes through done, which also leaves the opening state.
    connect(OKButton, &QPushButton::clicked, this, &TOutputChooser::reject);
    OpeningLine = new QLabel(OpeningText, this);
    OpeningLine->setObjectName(QStringLiteral("OpeningLine"));
    OpeningLine->setWordWrap(true);
    // The waiting line is shown only while a workbook is being opened; see SetOpening.
    OpeningLine->hide();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(OpeningLine, 1);
    bottom->addWidget(OKButton, 0, Qt::AlignRight);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_outputs);
    layout->addWidget(ChooseInfoType, 1);
    layout->addLayout(bottom);
    // The window keeps at least its classic size; larger fonts make it grow, never cut its texts.
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), clientSize.width()), std::max(hint.height(), clientSize.height()));
}

QToolButton *TOutputChooser::AddButton(const QString &text, const QString &hint, const QString &name)
{
    auto *button = new QToolButton(m_outputs);
    button->setObjectName(name);
    // The long captions take two lines, as on a ribbon's large buttons.
    const qsizetype space = text.indexOf(QLatin1Char(' '), text.size() / 3);
    button->setText(space < 0 ? text : text.left(space) + QLatin1Char('\n') + text.mid(space + 1));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // The accessible name keeps the unsplit caption.
    button->setAccessibleName(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return button;
}

int TOutputChooser::SelectedIndex() const
{
    // checkedId is -1 when no button is checked, as with an empty list, and that becomes index 0.
    return std::max(0, m_items->checkedId());
}

RavoPlatform::TFileRequest TOutputChooser::TextFileRequest(const QString &name)
{
    RavoPlatform::TFileRequest request;
    request.title = SaveTitle;
    request.filters = {{QStringLiteral("Текстовые файлы"), {QStringLiteral("txt")}}};
    request.defaultSuffix = QStringLiteral("txt");
    // An empty name suggests no file name; otherwise the suggestion is the game file stem with a
    // ".txt" extension.
    request.fileName = name.isEmpty() ? QString() : GameFileNameStem(name, QStringLiteral("Ravo"), 4) + QStringLiteral(".txt");
    return request;
}

bool TOutputChooser::ReportTextWrite(const TTextWriteResult &result, const QString &fileName)
{
    // The return value says whether the file was written, so a write with replaced characters
    // still counts as success after its warning.
    switch (result.kind) {
    case TTextWriteResult::Failed:
        m_dialogs.OutMessage(ChooserWriteFailedText.arg(fileName) + ReasonLine(result.reason), WriteFailedCaption);
        return false;
    case TTextWriteResult::WrittenWithReplacements:
        m_dialogs.OutMessage(ReplacedText.arg(fileName), ReplacedCaption);
        return true;
    case TTextWriteResult::Written:
        return true;
    }
    // This is reached only for a kind outside the listed values, which counts as a failure.
    return false;
}

// The workbook is written whole into the cache folder and handed to the desktop's spreadsheet
// program; the user saves it where he wants from there.
bool TOutputChooser::HandOverWorkbook(const TSheetExport &written, RavoPlatform::IUrlOpener &opener,
                                      const TWorkbookNotOpened &notOpened)
{
    // An empty path means the export wrote nothing, and its Error is shown instead.
    if (written.Path.isEmpty()) {
        m_dialogs.OutMessage(written.Error, ExcelFailedCaption);
        return false;
    }
    // The path and callback are copied into the lambda because the opener may call it later. A
    // true return means the workbook was handed over, not that it opened.
    opener.OpenUrl(QUrl::fromLocalFile(written.Path), [notOpened, workbook = written.Path] { notOpened(workbook); });
    return true;
}

void TOutputChooser::ShowWorkbook(const TSheetExport &written, RavoPlatform::IUrlOpener &opener,
                                  RavoPlatform::IFileChooser &files)
{
    if (written.Path.isEmpty()) {
        m_dialogs.OutMessage(written.Error, ExcelFailedCaption);
        return;
    }
    SetOpening(true);
    // The answer may come after the window has closed, or gone: it then reaches the person at the
    // main window.
    const QPointer<TOutputChooser> self(this);
    // Both answers check m_opening, because done clears it; an answer after closing or deletion is
    // never handled as if the window were still waiting.
    opener.OpenUrlWatched(
        QUrl::fromLocalFile(written.Path),
        [self, &files, tellLate = TellWhereTheWorkbookLies(), workbook = written.Path] {
            // A failure while still waiting offers a copy. Otherwise the fallback that was
            // captured reports the path, and it needs no live window.
            if (self && self->m_opening)
                self->WorkbookNotOpened(workbook, files);
            else
                tellLate(workbook);
        },
        [self] {
            // Success while waiting closes the window as accepted; once the window is closed,
            // success needs nothing more.
            if (self && self->m_opening)
                self->accept();
        });
}

void TOutputChooser::done(int result)
{
    // This is cleared before closing, so any later answer from the opener counts as late.
    SetOpening(false);
    TFormTransmitter::done(result);
}

void TOutputChooser::SetOpening(bool opening)
{
    m_opening = opening;
    // The output buttons are disabled while waiting so a second output cannot start; the
    // information list stays usable.
    m_outputs->setEnabled(!opening);
    OpeningLine->setVisible(opening);
}

void TOutputChooser::WorkbookNotOpened(const QString &workbook, RavoPlatform::IFileChooser &files)
{
    // The opening state ends before the question, so the buttons work again whatever the answer.
    SetOpening(false);
    if (m_dialogs.OutDialog(WorkbookNotOpenedText(workbook) + CopyQuestion, NotOpenedCaption,
                            RavoPlatform::TButtons::YesNo)
        == RavoPlatform::TAnswer::Yes)
        SaveWorkbookCopy(workbook, files);
}

void TOutputChooser::SaveWorkbookCopy(const QString &workbook, RavoPlatform::IFileChooser &files)
{
    RavoPlatform::TFileRequest request;
    request.title = CopyTitle;
    request.filters = {{QStringLiteral("Книги Excel"), {QStringLiteral("xlsx")}}};
    request.defaultSuffix = QStringLiteral("xlsx");
    // The copy is offered under the cached workbook's own file name.
    request.fileName = QFileInfo(workbook).fileName();
    const std::optional<RavoPlatform::TFileChoice> choice = files.ChooseSaveFile(this, request);
    if (!choice)
        return;
    QByteArray bytes;
    // The cached workbook is read whole, up to MostWorkbookBytes. The reason starts empty after a
    // good read, and SaveBytesToFile fills it if the write fails.
    const TFileRead read = ReadRegularFile(workbook, MostWorkbookBytes, bytes);
    QString reason = read == TFileRead::Read ? QString() : FileReadReason(read);
    if (read == TFileRead::Read && SaveBytesToFile(choice->fileName, bytes, &reason))
        return;
    m_dialogs.OutMessage(CopyFailedText.arg(choice->fileName) + ReasonLine(reason), WriteFailedCaption);
}

// The workbook by the path it really has: the cache folder may be reached through a link.
QString TOutputChooser::WorkbookNotOpenedText(const QString &workbook)
{
    const QString real = QFileInfo(workbook).canonicalFilePath();
    // canonicalFilePath is empty when the file cannot be found, and the path as given is shown
    // then.
    return NotOpenedText.arg(QDir::toNativeSeparators(real.isEmpty() ? workbook : real));
}

TWorkbookNotOpened TOutputChooser::TellWhereTheWorkbookLies() const
{
    // The lambda binds to the services object that m_dialogs refers to, not to this dialog, so it
    // still works after the window is gone.
    return [&dialogs = m_dialogs](const QString &workbook) {
        dialogs.OutMessage(WorkbookNotOpenedText(workbook), NotOpenedCaption);
    };
}
