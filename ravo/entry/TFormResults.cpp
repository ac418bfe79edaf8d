/*
 * Supplies the board window with the classic game's rows, title and column choices. A copy of the
 * game is taken at construction and counted each time rows are requested. The count uses the
 * document's count settings, the place mode from the user settings and the question number given
 * by the main window. ReleaseGame drops the copy, and CountRows and Title dereference it, so they
 * must not run after it.
 */
#include "ravo/entry/TFormResults.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/entry/rules/BoardCounting.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

namespace Ravo {

namespace {

// The board counts as the main window does, to the question it was opened at.
TBoardCounting BoardCountingOf(const TRavoDocument &document, quint16 qres, const TKelSettings &settings)
{
    // Rating kind, high-rating flag and rating sort come from the document, while the place mode
    // comes from the user settings.
    const TRavoDocument::TCountSettings &count = document.CountSettings();
    TBoardCounting counting;
    counting.QRes = qres;
    counting.RatingType = count.ratingKind;
    counting.HiRating = count.hiRating;
    counting.SortByRating = count.sortByRating;
    counting.PlaceMode = quint8(settings.GetIntParameter(RavoKeys::PlaceMode));
    return counting;
}

const QString HelpResultsTopic = QStringLiteral("results.html");
const QString QuestionCaption = QStringLiteral("Результаты после вопроса № ");

} // namespace

TFormResults::TFormResults(QWidget *owner, const TRavoServices &services, quint16 qres)
    : TBoardWindow(owner, services.dialogs), m_ravo(services), m_qres(qres), m_data(services.document.GameCopy())
{
}

TFormResults::~TFormResults() = default;

std::vector<ProgrType> TFormResults::CountRows()
{
    return CountBoardRows(*m_data, BoardCountingOf(m_ravo.document, m_qres, m_ravo.dialogs.Settings()));
}

BoardTitle TFormResults::Title() const
{
    BoardTitle title;
    title.Date = m_data->DateAsStr();
    // The caption shows the number CountedQuestion derives from the copy and qres, not qres as
    // passed.
    title.Question = QuestionCaption + QString::number(CountedQuestion(*m_data, m_qres));
    title.Name = m_data->GetCurGameName();
    return title;
}

BoardColumns TFormResults::Columns() const
{
    TKelSettings &settings = m_ravo.dialogs.Settings();
    // The last flag is true for every rating type setting except 2.
    return MakeBoardColumns(settings.GetBoolParameter(RavoKeys::FSPlaceChange), settings.GetBoolParameter(RavoKeys::FSOutputCity),
                            settings.GetBoolParameter(RavoKeys::FSSeparateCity), settings.GetIntParameter(RavoKeys::RatingType) != 2);
}

bool TFormResults::GroupColors() const
{
    return m_ravo.dialogs.Settings().GetBoolParameter(RavoKeys::FSGroupQuest);
}

void TFormResults::ReleaseGame()
{
    // After this the copy is gone, and any later CountRows or Title would dereference a null
    // pointer.
    m_data.reset();
}

void TFormResults::FormHelp()
{
    m_ravo.dialogs.ShowHelpTopic(HelpResultsTopic);
}

} // namespace Ravo
