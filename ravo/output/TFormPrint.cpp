#include "TFormPrint.h"

#include "ConfigFolder.h"
#include "FileChooser.h"
#include "IChampionshipResults.h"
#include "IRavoMainServices.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "ResultPreview.h"
#include "ResultSheet.h"
#include "TKelSettings.h"
#include "UrlOpener.h"

#include <QButtonGroup>
#include <QDateTime>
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

const QString HelpTopic = QStringLiteral("output.html");
const QString SaveTitle = QStringLiteral("Сохранение результатов в текстовом файле");
const QString WriteFailedText = QStringLiteral("Не удалось записать файл \"%1\".\nПроверьте, что папка существует и доступна для записи.");
const QString WriteFailedCaption = QStringLiteral("Ошибка записи");
const QString ReplacedText = QStringLiteral("Файл \"%1\" записан, но некоторые символы не могут быть записаны в кодировке Windows-1251 и заменены знаком \"?\".");
const QString ReplacedCaption = QStringLiteral("Предупреждение");
const QString ExcelFailedCaption = QStringLiteral("Ошибка экспорта в Excel");
const QString NotOpenedText = QStringLiteral("Книга Excel записана в файл \"%1\", но открыть ее не удалось: "
                                             "не найдена программа для файлов .xlsx. Откройте файл сами.");
const QString NotOpenedCaption = QStringLiteral("Экспорт в Excel");

const std::array<QString, ResultTableTypeCount> ItemCaptions = {
    QStringLiteral("Результаты тура"),
    QStringLiteral("Итоговая таблица (+/-)"),
    QStringLiteral("Список взятых вопросов"),
    QStringLiteral("Таблица рейтингов вопросов"),
    QStringLiteral("Результаты чемпионата"),
};

// The window keeps at least its classic size; larger fonts make it grow, never cut its texts.
constexpr QSize ClientSize(309, 274);

} // namespace

TFormPrint::TFormPrint(QWidget *owner, IRavoMainServices &services)
    : TFormTransmitter(owner, &services), m_services(services), m_data(services.GetDataCopy())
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
    connect(PrintButton, &QToolButton::clicked, this, &TFormPrint::PrintButtonClick);
    connect(ExcelButton, &QToolButton::clicked, this, &TFormPrint::ExcelButtonClick);
    connect(FileButton, &QToolButton::clicked, this, &TFormPrint::FileButtonClick);

    ChooseInfoType = new QGroupBox(QStringLiteral(" Тип информации "), this);
    ChooseInfoType->setObjectName(QStringLiteral("ChooseInfoType"));
    m_items = new QButtonGroup(this);
    auto *items = new QVBoxLayout(ChooseInfoType);
    for (int i = 0; i < ResultTableTypeCount; ++i) {
        InfoItems[i] = new QRadioButton(ItemCaptions[i], ChooseInfoType);
        m_items->addButton(InfoItems[i], i);
        items->addWidget(InfoItems[i]);
    }
    InfoItems[rttTourResults]->setChecked(true);
    InfoItems[rttChampionship]->setEnabled(false);

    OKButton = new QPushButton(QStringLiteral("Закрыть"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &TFormPrint::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolBar);
    layout->addWidget(ChooseInfoType, 1);
    layout->addLayout(bottom);
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), ClientSize.width()), std::max(hint.height(), ClientSize.height()));
}

TFormPrint::~TFormPrint() = default;

QToolButton *TFormPrint::AddButton(const QString &text, const QString &hint, const QString &name)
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

void TFormPrint::SetItemEnabled(TResultTableType type, bool on)
{
    InfoItems[type]->setEnabled(on);
}

void TFormPrint::SetChampionship(const IChampionshipResults *champ)
{
    m_champ = champ;
    SetItemEnabled(rttChampionship, champ != nullptr);
}

void TFormPrint::SelectItem(TResultTableType type)
{
    InfoItems[type]->setChecked(true);
}

TResultTableType TFormPrint::SelectedItem() const
{
    return TResultTableType(std::max(0, m_items->checkedId()));
}

// The main window's game is counted and redrawn; the exports keep to the chooser's own copy.
TTextExportSource TFormPrint::CountedSource()
{
    m_services.RunCountAction();
    TKelSettings &settings = m_services.Settings();
    TTextExportSource source;
    source.game = m_data.get();
    source.placeMode = quint8(settings.GetIntParameter(RavoKeys::PlaceMode));
    source.ratingType = quint8(settings.GetIntParameter(RavoKeys::RatingType));
    source.qres = m_services.GetQRes();
    source.championship = m_champ;
    return source;
}

TTextWriteResult TFormPrint::OutResultFile(const QString &FileName)
{
    return WriteResultTextFile(FileName, SelectedItem(), CountedSource());
}

// The workbook is written whole into the cache folder and handed to the desktop's spreadsheet
// program; the user saves it where he wants from there.
bool TFormPrint::OutResultExcel()
{
    const TSheetExport written = WriteSheetWorkbook(ResultSheetTable(SelectedItem(), CountedSource()),
                                                    RavoPlatform::GetCacheFolder(), QDateTime::currentDateTime());
    if (written.Path.isEmpty()) {
        m_services.OutMessage(written.Error, ExcelFailedCaption);
        return false;
    }
    if (!m_services.UrlOpener().OpenUrl(QUrl::fromLocalFile(written.Path)))
        m_services.OutMessage(NotOpenedText.arg(QDir::toNativeSeparators(written.Path)), NotOpenedCaption);
    return true;
}

void TFormPrint::ExcelButtonClick()
{
    if (OutResultExcel())
        accept();
}

void TFormPrint::PrintButtonClick()
{
    ShowResultPreview(this, m_services, SelectedItem(), m_champ);
    accept();
}

void TFormPrint::FileButtonClick()
{
    RavoPlatform::TFileRequest request;
    request.title = SaveTitle;
    request.filters = {{QStringLiteral("Текстовые файлы"), {QStringLiteral("txt")}}};
    request.defaultSuffix = QStringLiteral("txt");
    const QString name = SelectedItem() == rttChampionship && m_champ ? m_champ->ChampName() : m_data->GetGameName();
    // A slash in the name would offer another folder.
    request.fileName = name.isEmpty() ? QString() : QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".txt");
    const std::optional<RavoPlatform::TFileChoice> choice = m_services.FileChooser().ChooseSaveFile(this, request);
    if (!choice)
        return;
    switch (OutResultFile(choice->fileName)) {
    case TTextWriteResult::Failed:
        m_services.OutMessage(WriteFailedText.arg(choice->fileName), WriteFailedCaption);
        return;
    case TTextWriteResult::WrittenWithReplacements:
        m_services.OutMessage(ReplacedText.arg(choice->fileName), ReplacedCaption);
        break;
    case TTextWriteResult::Written:
        break;
    }
    accept();
}

void TFormPrint::FormHelp()
{
    m_services.ShowHelpTopic(HelpTopic);
}
