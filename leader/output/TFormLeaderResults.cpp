/*
 * Shows a board of the leader game's results, worked out on a private copy taken when the window
 * is made. The counting kind is fixed at that moment by ShownCountKind. Each CountRows call counts
 * the copy again with the current high-rating setting, builds the rows with the place mode and
 * sorts them by place. ReleaseGame drops the copy.
 */
#include "leader/output/TFormLeaderResults.h"

#include "core/model/RavoFLUnit.h"
#include "core/settings/TKelSettings.h"
#include "gui/frame/SharedSettingsKeys.h"
#include "leader/document/TLeaderDocument.h"
#include "leader/entry/TLeaderServices.h"
#include "leader/output/text/LeaderRanking.h"

#include <array>

namespace Leader {

namespace {

const std::array<QString, 3> KindTexts = {
    QStringLiteral(" — зачёт команд"),
    QStringLiteral(" — зачёт лидеров"),
    QStringLiteral(" — команды и лидеры"),
};

} // namespace

TFormLeaderResults::TFormLeaderResults(QWidget *owner, const TLeaderServices &services, int tab)
    : TBoardWindow(owner, services.dialogs), m_data(services.document.GameCopy()), m_kind(ShownCountKind(*m_data, tab))
{
}

TFormLeaderResults::~TFormLeaderResults() = default;

std::vector<ProgrType> TFormLeaderResults::CountRows()
{
    TKelSettings &settings = m_services.Settings();
    // Counting again on every call lets changed settings show on the next refresh.
    m_data->CountResult(m_kind, settings.GetBoolParameter(RavoKeys::HiRating));
    std::vector<ProgrType> rows = ViewRows(*m_data, quint8(settings.GetIntParameter(RavoKeys::PlaceMode)));
    SortByPlace(rows);
    return rows;
}

BoardTitle TFormLeaderResults::Title() const
{
    BoardTitle title;
    title.Date = m_data->DateAsStr();
    title.Name = m_data->GetCurGameName();
    if (m_data->IsLeaderOn())
        title.Kind = KindTexts[size_t(m_kind)];
    return title;
}

BoardColumns TFormLeaderResults::Columns() const
{
    TKelSettings &settings = m_services.Settings();
    // The two city options come from the settings; the first and last flags are always false here.
    BoardColumns columns = MakeBoardColumns(false, settings.GetBoolParameter(RavoKeys::FSOutputCity),
                                            settings.GetBoolParameter(RavoKeys::FSSeparateCity), false);
    columns.ScoreCaption = QStringLiteral("Очки");
    return columns;
}

QString TFormLeaderResults::Footer() const
{
    return QStringLiteral("Ravo Лидер — результаты игры");
}

void TFormLeaderResults::ReleaseGame()
{
    m_data.reset();
}

} // namespace Leader
