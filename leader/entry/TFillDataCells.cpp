/*
 * Describes the entry grid from a game, a team position and the choice of team or leader. There is
 * one header column and one column per theme. There are seven rows: a header, five questions and
 * the whole theme. A default object has -1 themes, which gives no columns and no rows. Answer
 * cells read through AnswerSet, which bounds-checks team and column first.
 */
#include "leader/entry/TFillDataCells.h"

#include "core/model/RavoFLUnit.h"

namespace Leader {

namespace {

const QString CornerCaption = QStringLiteral("Вопрос");
const QString CoeffOpen = QStringLiteral(" (x");
const QString PointsSuffix = QStringLiteral(" очков");
const QString WholeThemeCaption = QStringLiteral("Вся тема");

} // namespace

// The thirds map left to right onto "+", "-" and "0"; anything else is no answer.
qint8 AnswerOfThird(int third)
{
    switch (third) {
    case 0:
        return kAnswerRight;
    case 1:
        return kAnswerWrong;
    case 2:
        return kAnswerNone;
    default:
        return TFillDataCells::NoAnswer;
    }
}

TFillDataCells::TFillDataCells(const TFLGameData &game, int team, bool leader)
    : m_game(&game), m_team(team), m_leader(leader), m_themes(game.GetThemeCount())
{
}

int TFillDataCells::ColumnWidth(int col) const
{
    return col == 0 ? FirstColumnWidth : ThemeColumnWidth;
}

bool TFillDataCells::IsInfo(QPoint cell) const
{
    return Contains(cell) && (cell.x() == 0 || cell.y() == 0);
}

QString TFillDataCells::CellText(QPoint cell) const
{
    if (!IsInfo(cell))
        return QString();
    if (cell.y() == 0) {
        if (cell.x() == 0)
            return CornerCaption;
        const TFLThemeData *theme = m_game->GetThemeByIndex(quint16(cell.x() - 1));
        // Column 2, for a theme with coefficient 3, reads "2 (x3) " followed by the theme's name.
        return QString::number(cell.x()) + CoeffOpen + QString::number(theme->Coeff) + QStringLiteral(") ")
               + theme->Name;
    }
    if (cell.y() == WholeThemeRow)
        return WholeThemeCaption;
    // Question rows are labelled by their worth: row 3 shows "30 очков".
    return QString::number(cell.y() * 10) + PointsSuffix;
}

TFLThemeQuest *TFillDataCells::AnswerSet(const TFLGameData &game, int team, bool leader, int col)
{
    // The team is checked against every team of the game, not only those in view. Columns 1 to the
    // theme count map to themes 0 upward.
    if (team < 0 || team >= game.GetQTAll() || col < 1 || col > game.GetThemeCount())
        return nullptr;
    TFLTeamData *data = game.FLTeamAll(quint16(team));
    const quint16 theme = quint16(col - 1);
    return leader ? data->GetLeaderTheme(theme) : data->GetTeamTheme(theme);
}

bool TFillDataCells::HasTeam() const
{
    return m_game && m_team >= 0 && m_team < m_game->GetQTAll();
}

qint8 TFillDataCells::Answer(QPoint cell) const
{
    if (!m_game || !Contains(cell) || IsInfo(cell))
        return NoAnswer;
    const TFLThemeQuest *set = AnswerSet(*m_game, m_team, m_leader, cell.x());
    if (!set)
        return NoAnswer;
    // Rows 1 to 5 are questions 0 to 4.
    return cell.y() == WholeThemeRow ? set->QuestAll() : set->Quest[cell.y() - 1];
}

} // namespace Leader
