/*
 * Carries out digit entry's rules as free functions on the game: the opening question found from
 * the answers taken, typed numbers brought into range, the effect of Enter, the cell grid, fitting
 * the font, and turning over single answers or whole lines. The grid functions share one
 * TCellGrid: CellGrid sizes it from the count and the picture, then ItemAt and CellRect read the
 * same cell sizes, so both must get the grid made for that picture.
 */
#include "ravo/entry/rules/DigitRules.h"

#include "core/model/RavoWWWUnit.h"

#include <algorithm>

namespace Ravo {

namespace DigitRules {

int StartQuestion(const TWWWGameData &game)
{
    // Each team is read from the tour's end down to the last question taken so far, so that a
    // tour whose last question is taken costs little more than one look per team. Answers are
    // read by absolute question: the tour's start is looked up once, not per answer.
    const int questions = game.GetQQ();
    const int start = game.GetStartQuest();
    int last = -1;
    // Once the tour's last question is found taken, no later one exists, so the remaining teams
    // are skipped.
    for (quint16 t = 0; t < game.GetQT() && last + 1 < questions; ++t) {
        const TWWWTeamData *team = game.WWWTeam(t);
        for (int q = questions - 1; q > last; --q) {
            if (team->GetQuestAll(quint16(start + q))) {
                last = q;
                break;
            }
        }
    }
    // last is a 0-based index. With 36 questions and question 21 (index 20) the last taken, this
    // gives 22. With index 35 taken, or nothing taken (last -1), it gives 1.
    return last >= 0 && last + 1 < questions ? last + 2 : 1;
}

int DigitsFor(int count)
{
    // A count of 0 still needs one digit; a count of 120 needs 3.
    return int(QString::number(std::max(count, 1)).size());
}

bool AcceptsKeyChar(QChar c)
{
    return c == QChar(u'\b') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

TEntered EnterQuestion(int typed, int count)
{
    // With count 36, typed 0 gives 1 and typed 50 gives 36, both corrected. A count of 0 acts as
    // 1.
    const int value = std::clamp(typed, 1, std::max(count, 1));
    return {value, value != typed};
}

int PositionOfNumber(const TGameData &game, int nteam)
{
    for (quint16 t = 0; t < game.GetQT(); ++t) {
        // When two view teams share a number, the first in view order is returned.
        if (game.GetTeamData(t)->NTeam == nteam)
            return t + 1;
    }
    return 0;
}

TEntered EnterTeam(int typed, const TGameData &game)
{
    const int position = PositionOfNumber(game, typed);
    return position == 0 ? TEntered{1, true} : TEntered{position, false};
}

TEnterEffect EnterEffect(TPage page, TField field, bool corrected)
{
    if (corrected)
        return TEnterEffect::None;
    // On the questions page the question field moves the page's own axis, so it redraws, and the
    // team field toggles. On the teams page it is the other way round.
    const bool ownAxis = (page == TPage::Questions) == (field == TField::Question);
    return ownAxis ? TEnterEffect::Redraw : TEnterEffect::Toggle;
}

TCellGrid CellGrid(int count, QSize picture)
{
    TCellGrid grid;
    grid.count = std::max(count, 0);
    // A count of 25 gives 3 rows. A count of 0 still gets one row, so the height division below
    // never divides by zero.
    grid.rows = grid.count == 0 ? 1 : (grid.count - 1) / Columns + 1;
    // Integer division leaves the pixels left over at the right and bottom outside every cell.
    grid.cellWidth = std::max(picture.width(), 0) / Columns;
    grid.cellHeight = std::max(picture.height(), 0) / grid.rows;
    return grid;
}

int ItemAt(const TCellGrid &grid, QPoint pos, QSize picture)
{
    if (!grid.HasCells() || pos.x() < 0 || pos.y() < 0 || pos.x() >= picture.width() || pos.y() >= picture.height())
        return 0;
    // The column is 1-based and the row 0-based. A point in the leftover strip at the right gives
    // column 11, which is rejected below.
    const int column = pos.x() / grid.cellWidth + 1;
    const int row = pos.y() / grid.cellHeight;
    if (column > Columns)
        return 0;
    // Row 2, column 5 is item 25. A cell on the last row past count gives 0.
    const qint64 item = qint64(row) * Columns + column;
    return item <= grid.count ? int(item) : 0;
}

QRect CellRect(const TCellGrid &grid, int item)
{
    // The inverse of ItemAt: item 25 lies in column index 4 of row 2.
    const int column = (item - 1) % Columns;
    const int row = (item - 1) / Columns;
    return {column * grid.cellWidth, row * grid.cellHeight, grid.cellWidth, grid.cellHeight};
}

int FitFontSize(const std::function<QSize(int size, const QString &text)> &measure, const QString &sample,
                QSize cell)
{
    const QString letter = QStringLiteral("O");
    const QString pair = QStringLiteral("OO");
    const auto fits = [&](int size) {
        return measure(size, sample).width() <= cell.width() && measure(size, letter).height() <= cell.height()
               && measure(size, pair).width() < 40;
    };
    int size = 1;
    // Counts up from 1 and stops at the first size that fails. The result is 1 even when size 1
    // itself does not fit.
    while (size < MaxFontSize && fits(size + 1))
        ++size;
    return size;
}

QString TeamCaption(const TTeamData &team)
{
    // A town shorter than two letters shows whole.
    return team.Team + QLatin1Char('(') + team.Town.left(2) + QLatin1Char(')');
}

bool ToggleAnswer(TWWWGameData &game, int team, int question)
{
    // Team and question are 1-based here; the game's indices below are 0-based.
    if (team < 1 || team > game.GetQT() || question < 1 || question > game.GetQQ())
        return false;
    TWWWTeamData *data = game.WWWTeam(quint16(team - 1));
    const quint16 index = quint16(question - 1);
    data->SetQuest(index, !data->GetQuest(index));
    return true;
}

void ApplyLine(TWWWGameData &game, TPage page, int question, int team, TQuestionAction action)
{
    // Each page reads only its own argument: the team is ignored on the questions page and the
    // question on the teams page.
    if (page == TPage::Questions) {
        if (question >= 1 && question <= game.GetQQ())
            SetQuestionForView(game, quint16(question - 1), action);
        return;
    }
    if (team < 1 || team > game.GetQT())
        return;
    TWWWTeamData *data = game.WWWTeam(quint16(team - 1));
    for (quint16 q = 0; q < game.GetQQ(); ++q)
        data->SetQuest(q, NewAnswer(action, data->GetQuest(q)));
}

} // namespace DigitRules

} // namespace Ravo
