/*
 * Implements the output chooser over five result tables. The constructor keeps the services and a
 * copy of the game, which is used only for the default file name. It also disables the
 * championship item until SetChampionship supplies a championship. Printing goes through the
 * result preview, while the text-file and spreadsheet exports each recount through CountedSource
 * at the moment they write. The index of each button is read as a TResultTableType, so
 * ItemCaptions must follow the order of that enum.
 */
#include "ravo/output/TFormPrint.h"

#include "core/model/RavoWWWUnit.h"
#include "platform/ConfigFolder.h"
#include "platform/FileChooser.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/output/CountedSource.h"
#include "ravo/output/ResultPreview.h"
#include "ravo/output/sheet/ResultSheet.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "ravo/shell/TRavoServices.h"

#include <QDateTime>
#include <QRadioButton>

namespace Ravo {

namespace {

const QString PrintHelpTopic = QStringLiteral("output.html");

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
    // Stays disabled until SetChampionship gets a non-null championship, and goes back to disabled
    // if it is later given null.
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

// The exports take the game as counted now, not the copy taken when the chooser opened: the last
// question or an answer may have changed since (over the bus, say, without a recount).
TTextWriteResult TFormPrint::OutResultFile(const QString &FileName)
{
    const TCountedSource counted = CountedSource(m_services, m_champ);
    return WriteResultTextFile(FileName, SelectedItem(), counted.source);
}

TSheetExport TFormPrint::WriteResultWorkbook()
{
    const TCountedSource counted = CountedSource(m_services, m_champ);
    // The workbook is written into the cache folder, with the current time passed along.
    // HandOverWorkbook and ShowWorkbook each call this, so each export recounts the game.
    return WriteSheetWorkbook(ResultSheetTable(SelectedItem(), counted.source), RavoPlatform::GetCacheFolder(),
                              QDateTime::currentDateTime());
}

bool TFormPrint::OutResultExcel(const TWorkbookNotOpened &notOpened)
{
    return HandOverWorkbook(WriteResultWorkbook(), m_services.urls, notOpened);
}

void TFormPrint::ExcelButtonClick()
{
    ShowWorkbook(WriteResultWorkbook(), m_services.urls, m_services.files);
}

void TFormPrint::PrintButtonClick()
{
    ShowResultPreview(this, m_services, SelectedItem(), m_champ);
    // The chooser closes with accept once the modal preview ends, whether or not anything was
    // printed.
    accept();
}

void TFormPrint::FileButtonClick()
{
    // The suggested name is the championship's name for the championship table when one is set;
    // otherwise it is the game name from the copy taken at construction.
    const QString name = SelectedItem() == rttChampionship && m_champ ? m_champ->ChampName() : m_data->GetGameName();
    const std::optional<RavoPlatform::TFileChoice> choice = m_services.files.ChooseSaveFile(this, TextFileRequest(name));
    // The chooser closes only when a file was chosen and ReportTextWrite returns true. A cancelled
    // dialog or a false result leaves it open for another try.
    if (choice && ReportTextWrite(OutResultFile(choice->fileName), choice->fileName))
        accept();
}

void TFormPrint::FormHelp()
{
    m_services.dialogs.ShowHelpTopic(PrintHelpTopic);
}

} // namespace Ravo
