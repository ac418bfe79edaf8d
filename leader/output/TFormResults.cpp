/*
 * Shows a board of results from a private game copy that is counted by the kind ShownCountKind
 * fixed at construction. Each CountRows call counts the copy again with the current settings and
 * sorts the rows by place. The kind text is added to the title's name rather than set as a
 * separate field. ReleaseGame drops the copy.
 */
#include "TFormResults.h"

#include "LeaderRanking.h"
#include "RavoFLUnit.h"
#include "SharedSettingsKeys.h"
#include "TKelSettings.h"
#include "TLeaderDocument.h"
#include "TLeaderServices.h"

#include <array>

namespace Leader {

namespace {

const std::array<QString, 3> KindTexts = {
    QStringLiteral(" — зачёт команд"),
    QStringLiteral(" — зачёт лидеров"),
    QStringLiteral(" — команды и лидеры"),
};

} // namespace

TFormResults::TFormResults(QWidget *owner, const TLeaderServices &services, int tab)
    : TBoardWindow(owner, services.dialogs), m_data(services.document.GameCopy()), m_kind(ShownCountKind(*m_data, tab))
{
}

TFormResults::~TFormResults() = default;

std::vector<ProgrType> TFormResults::CountRows()
{
    TKelSettings &settings = m_services.Settings();
    // Counting again on every call lets changed settings show on the next refresh.
    m_data->CountResult(m_kind, settings.GetBoolParameter(RavoKeys::HiRating));
    std::vector<ProgrType> rows = ViewRows(*m_data, quint8(settings.GetIntParameter(RavoKeys::PlaceMode)));
    SortByPlace(rows);
    return rows;
}

BoardTitle TFormResults::Title() const
{
    BoardTitle title;
    title.Date = m_data->DateAsStr();
    // The kind text is added only with leaders; m_kind stays between 0 and 2, the valid indices of
    // KindTexts.
    title.Name = m_data->GetCurGameName() + (m_data->IsLeaderOn() ? KindTexts[size_t(m_kind)] : QString());
    return title;
}

BoardColumns TFormResults::Columns() const
{
    TKelSettings &settings = m_services.Settings();
    // The two city options come from the settings; the first and last flags are always false here.
    BoardColumns columns = MakeBoardColumns(false, settings.GetBoolParameter(RavoKeys::FSOutputCity),
                                            settings.GetBoolParameter(RavoKeys::FSSeparateCity), false);
    columns.ScoreCaption = QStringLiteral("Очки");
    return columns;
}

QString TFormResults::Footer() const
{
    return QStringLiteral("Ravo Лидер — результаты игры");
}

void TFormResults::ReleaseGame()
{
    m_data.reset();
}

} // namespace Leader
