#include "leader/output/TFormLeaderPrint.h"

#include "core/model/RavoFLUnit.h"
#include "core/settings/TKelSettings.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "gui/print/PreviewPrinter.h"
#include "gui/print/TFormPreview.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/entry/TLeaderServices.h"
#include "leader/output/LeaderPages.h"
#include "leader/output/LeaderSheet.h"
#include "leader/output/text/LeaderRanking.h"
#include "platform/ConfigFolder.h"
#include "platform/FileChooser.h"
#include "platform/PagePrinter.h"

#include <QDateTime>
#include <QRadioButton>
#include <QToolButton>

namespace Leader {

namespace {

const QStringList ItemCaptions = {
    QStringLiteral("Результаты игры"),
    QStringLiteral("Сверка команд (+/-/0)"),
    QStringLiteral("Сверка лидеров (+/-/0)"),
};

} // namespace

TFormLeaderPrint::TFormLeaderPrint(QWidget *owner, const TLeaderServices &services, const TLeaderOutputEnv &env)
    : TOutputChooser(owner, services.dialogs, ItemCaptions, QSize(310, 229)), m_services(services), m_env(env),
      m_data(services.document.GameCopy())
{
    InfoItems[lokLeaderCheck]->setEnabled(m_data->IsLeaderOn());
}

TFormLeaderPrint::~TFormLeaderPrint() = default;

void TFormLeaderPrint::ItemChosen(int item)
{
    ExcelButton->setEnabled(item == lokResults);
}

quint8 TFormLeaderPrint::PlaceMode() const
{
    return quint8(m_services.dialogs.Settings().GetIntParameter(RavoKeys::PlaceMode));
}

bool TFormLeaderPrint::HiRating() const
{
    return m_services.dialogs.Settings().GetBoolParameter(RavoKeys::HiRating);
}

void TFormLeaderPrint::RunMainCount()
{
    if (m_env.runCount)
        m_env.runCount();
}

// The text export ranks a copy of its own by team and leader together, so that the chooser's
// copy keeps the places of the tab shown for the workbook.
TTextWriteResult TFormLeaderPrint::OutResultFile(const QString &FileName)
{
    RunMainCount();
    const std::unique_ptr<TFLGameData> ranked = m_data->GetFLCopy();
    return WriteLeaderTextFile(FileName, SelectedItem(), *ranked, PlaceMode(), HiRating());
}

// The preview gets a copy of its own, counted as the printed outputs rank it.
void TFormLeaderPrint::PrintButtonClick()
{
    const std::unique_ptr<TFLGameData> data = m_services.document.GameCopy();
    CountForPrinting(*data, HiRating());
    TLeaderPages pages(SelectedItem(), *data, PlaceMode());
    const auto printer = CreatePreviewPrinter(this, *m_env.chooser, data->GetGameName(), true);
    {
        TFormPreview preview(this, m_services.dialogs, *m_env.chooser, pages, *printer, QString());
        preview.exec();
    }
    accept();
}

void TFormLeaderPrint::ExcelButtonClick()
{
    if (SelectedItem() != lokResults)
        return;
    // The workbook follows the tab the main window showed: the copy as the main window counted it.
    RunMainCount();
    ShowWorkbook(WriteSheetWorkbook(LeaderSheetTable(*m_data, PlaceMode()), RavoPlatform::GetCacheFolder(),
                                    QDateTime::currentDateTime()),
                 *m_env.opener, *m_env.chooser);
}

void TFormLeaderPrint::FileButtonClick()
{
    const auto choice = m_env.chooser->ChooseSaveFile(this, TextFileRequest(m_data->GetGameName()));
    if (choice && ReportTextWrite(OutResultFile(choice->fileName), choice->fileName))
        accept();
}

} // namespace Leader
