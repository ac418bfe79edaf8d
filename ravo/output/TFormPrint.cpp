#include "ravo/output/TFormPrint.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "platform/ConfigFolder.h"
#include "platform/FileChooser.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/output/ResultPreview.h"
#include "ravo/output/sheet/ResultSheet.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

#include <QDateTime>
#include <QRadioButton>

namespace Ravo {

namespace {

const QString HelpTopic = QStringLiteral("output.html");

const QStringList ItemCaptions = {
    QStringLiteral("Результаты тура"),
    QStringLiteral("Итоговая таблица (+/-)"),
    QStringLiteral("Список взятых вопросов"),
    QStringLiteral("Таблица рейтингов вопросов"),
    QStringLiteral("Результаты чемпионата"),
};

} // namespace

TFormPrint::TFormPrint(QWidget *owner, const TRavoServices &services)
    : TOutputChooser(owner, services.dialogs, ItemCaptions, QSize(309, 274)),
      m_services(services), m_data(services.document.GameCopy())
{
    InfoItems[rttChampionship]->setEnabled(false);
}

TFormPrint::~TFormPrint() = default;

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
    return TResultTableType(SelectedIndex());
}

// The main window's game is counted and redrawn, and the exports take their copy of it as counted
// now: the copy taken when the chooser opened was counted up to another last question when that
// has changed since (over the bus, without a recount).
TTextExportSource TFormPrint::CountedSource()
{
    m_services.count.trigger();
    m_data = m_services.document.GameCopy();
    TKelSettings &settings = m_services.dialogs.Settings();
    TTextExportSource source;
    source.game = m_data.get();
    source.placeMode = quint8(settings.GetIntParameter(RavoKeys::PlaceMode));
    source.ratingType = quint8(settings.GetIntParameter(RavoKeys::RatingType));
    source.qres = m_services.document.LastQuestion();
    source.championship = m_champ;
    return source;
}

TTextWriteResult TFormPrint::OutResultFile(const QString &FileName)
{
    return WriteResultTextFile(FileName, SelectedItem(), CountedSource());
}

bool TFormPrint::OutResultExcel(const TWorkbookNotOpened &notOpened)
{
    return HandOverWorkbook(WriteSheetWorkbook(ResultSheetTable(SelectedItem(), CountedSource()), RavoPlatform::GetCacheFolder(),
                                               QDateTime::currentDateTime()),
                            m_services.urls, notOpened);
}

void TFormPrint::ExcelButtonClick()
{
    if (OutResultExcel(TellWhereTheWorkbookLies()))
        accept();
}

void TFormPrint::PrintButtonClick()
{
    ShowResultPreview(this, m_services, SelectedItem(), m_champ);
    accept();
}

void TFormPrint::FileButtonClick()
{
    const QString name = SelectedItem() == rttChampionship && m_champ ? m_champ->ChampName() : m_data->GetGameName();
    const std::optional<RavoPlatform::TFileChoice> choice = m_services.files.ChooseSaveFile(this, TextFileRequest(name));
    if (choice && ReportTextWrite(OutResultFile(choice->fileName), choice->fileName))
        accept();
}

void TFormPrint::FormHelp()
{
    m_services.dialogs.ShowHelpTopic(HelpTopic);
}

} // namespace Ravo
