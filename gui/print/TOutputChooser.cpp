#include "gui/print/TOutputChooser.h"

#include "core/formats/FileWriter.h"
#include "core/formats/GameFileName.h"
#include "gui/frame/IDialogServices.h"
#include "gui/print/SheetLayout.h"
#include "platform/FileChooser.h"
#include "platform/UrlOpener.h"
#include "textfile/TextFrame.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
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

} // namespace

TOutputChooser::TOutputChooser(QWidget *owner, IDialogServices &services, const QStringList &items, QSize clientSize)
    : TFormTransmitter(owner, services.TimerActions()), m_dialogs(services)
{
    setWindowTitle(QStringLiteral("Вывод информации"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *toolBar = new QHBoxLayout;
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
        m_items->addButton(InfoItems.back(), i);
        list->addWidget(InfoItems.back());
    }
    if (!InfoItems.empty())
        InfoItems.front()->setChecked(true);
    connect(m_items, &QButtonGroup::idClicked, this, [this](int id) { ItemChosen(id); });

    OKButton = new QPushButton(QStringLiteral("Закрыть"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TOutputChooser::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolBar);
    layout->addWidget(ChooseInfoType, 1);
    layout->addLayout(bottom);
    // The window keeps at least its classic size; larger fonts make it grow, never cut its texts.
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), clientSize.width()), std::max(hint.height(), clientSize.height()));
}

QToolButton *TOutputChooser::AddButton(const QString &text, const QString &hint, const QString &name)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    // The long captions take two lines, as on a ribbon's large buttons.
    const qsizetype space = text.indexOf(QLatin1Char(' '), text.size() / 3);
    button->setText(space < 0 ? text : text.left(space) + QLatin1Char('\n') + text.mid(space + 1));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAccessibleName(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return button;
}

int TOutputChooser::SelectedIndex() const
{
    return std::max(0, m_items->checkedId());
}

RavoPlatform::TFileRequest TOutputChooser::TextFileRequest(const QString &name)
{
    RavoPlatform::TFileRequest request;
    request.title = SaveTitle;
    request.filters = {{QStringLiteral("Текстовые файлы"), {QStringLiteral("txt")}}};
    request.defaultSuffix = QStringLiteral("txt");
    request.fileName = name.isEmpty() ? QString() : GameFileNameStem(name, QStringLiteral("Ravo"), 4) + QStringLiteral(".txt");
    return request;
}

bool TOutputChooser::ReportTextWrite(const TTextWriteResult &result, const QString &fileName)
{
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
    return false;
}

// The workbook is written whole into the cache folder and handed to the desktop's spreadsheet
// program; the user saves it where he wants from there.
bool TOutputChooser::HandOverWorkbook(const TSheetExport &written, RavoPlatform::IUrlOpener &opener,
                                      const TWorkbookNotOpened &notOpened)
{
    if (written.Path.isEmpty()) {
        m_dialogs.OutMessage(written.Error, ExcelFailedCaption);
        return false;
    }
    opener.OpenUrl(QUrl::fromLocalFile(written.Path), [notOpened, workbook = written.Path] { notOpened(workbook); });
    return true;
}

QString TOutputChooser::WorkbookNotOpenedText(const QString &workbook)
{
    return NotOpenedText.arg(QDir::toNativeSeparators(workbook));
}

TWorkbookNotOpened TOutputChooser::TellWhereTheWorkbookLies() const
{
    return [&dialogs = m_dialogs](const QString &workbook) {
        dialogs.OutMessage(WorkbookNotOpenedText(workbook), NotOpenedCaption);
    };
}
