/*
 * Lays out and draws the printed pages of one of five result tables. CountPages has to run before
 * any DrawPage. It records the orientation and loads the question ratings. For the tour table it
 * sorts the teams into place order. For the taken-question table it builds one entry per question,
 * counts each team's taken questions and splits the lists into page starts. DrawPage draws the
 * frame and the shared texts, then hands the page to one drawing method per table type, which
 * reads only those cached members. Page numbers are 1-based.
 */
#include "ravo/output/pages/ResultPages.h"

#include "core/model/RavoWWWUnit.h"
#include "ravo/output/text/IChampionshipResults.h"
#include "textfile/PlaceOrder.h"

#include <array>

namespace Ravo {

using namespace PageTexts;

namespace {

const QString RightHeading = QStringLiteral("Ravo");
// Indexed by the table type in DrawPage, so the order of these titles must follow the order of the
// TResultTableType values.
const std::array<QString, ResultTableTypeCount> Titles = {
    QStringLiteral("Результаты тура"),
    QStringLiteral("Итоговая таблица"),
    QStringLiteral("Взятые вопросы"),
    QStringLiteral("Рейтинги вопросов"),
    QStringLiteral("Результаты чемпионата"),
};
const QString ScoreHeading = QStringLiteral("Результат");
const QString TakenHeading = QStringLiteral("Взятые вопросы (рейтинг)");
const QString QuestionHeading = QStringLiteral("Вопрос");
const QString RatingHeading = QStringLiteral("Рейтинг");
const QString GamesHeading = QStringLiteral("Игры");
const QString PointsHeading = QStringLiteral("Очки");
const QString NothingTaken = QStringLiteral("-");
const QString EntrySeparator = QStringLiteral(", ");

using TColumn = TPageColumn;

QString Number(qint64 value)
{
    return QString::number(value);
}

} // namespace

TResultPages::TResultPages(TResultTableType type, const TTextExportSource &source, int champGames)
    : m_type(type), m_in(source), m_champ_games(champGames)
{
}

int TResultPages::TeamCount() const
{
    // Without a game the count is zero, so every loop over teams runs empty and the game is never
    // dereferenced.
    return m_in.game ? m_in.game->GetQT() : 0;
}

const TWWWTeamData *TResultPages::Team(int index) const
{
    // Has no null check of its own; callers pass only indices below TeamCount(), which is zero
    // without a game.
    return m_in.game->WWWTeam(quint16(index));
}

int TResultPages::NumbersPerLine() const
{
    // In ratingType 2 the entries carry no "(rating)", so twice as many fit on a line. For
    // example, portrait gives 9 entries per line, or 18 in ratingType 2.
    return (m_landscape ? 14 : 9) * (m_in.ratingType == 2 ? 2 : 1);
}

int TResultPages::TakenLines(int team) const
{
    // A team with nothing taken still needs one line for its dash; otherwise this is the ceiling
    // of taken over entries per line. For example, 20 taken at 9 per line gives (20-1)/9+1 = 3
    // lines.
    return m_taken[size_t(team)] == 0 ? 1 : (m_taken[size_t(team)] - 1) / NumbersPerLine() + 1;
}

// A page takes teams while it has fewer lines than rows; the team that fills it ends it, even
// when its lines run past the last row, as far as the frame has room. A team with more lines
// than that goes on at the top of the next page.
void TResultPages::SplitTakenLists()
{
    m_page_starts.clear();
    const int rows = RowsPerPage(m_landscape);
    const int room = rows + SpareRows;
    int lines = 0;
    for (int i = 0; i < TeamCount(); ++i) {
        for (int from = 0; from < TakenLines(i);) {
            if (lines == 0)
                m_page_starts.push_back({i, from});
            // With 47 rows the room is 48. At 45 lines a 3-line team fits whole (min(3, 3)),
            // reaches 48 and closes the page. A 5-line team at 45 puts 3 lines here, and the outer
            // loop then opens the next page at {team, 3} with the other 2.
            const int taken = std::min(TakenLines(i) - from, room - lines);
            from += taken;
            lines += taken;
            if (lines >= rows)
                lines = 0;
        }
    }
}

int TResultPages::CountPages(bool landscape)
{
    // Stored because DrawPage and the drawing methods take rows and columns from it, so they must
    // use the same orientation as this count.
    m_landscape = landscape;
    const int rows = RowsPerPage(landscape);
    const int questions = m_in.game ? m_in.game->GetQQ() : 0;
    if (m_in.game)
        m_ratings = m_in.game->QuestRatings(m_in.ratingType);
    switch (m_type) {
    case rttTourResults:
        if (m_in.game)
            m_place_order = TeamsInPlaceOrder(*m_in.game, &TWWWGameData::WWWTeam);
        // Ceiling division that yields at least one page: with no teams, (0-1)/47 truncates to 0,
        // giving one page of headings only.
        return (TeamCount() - 1) / rows + 1;
    case rttPlusMinus:
        return SignTablePages(rows, TeamCount(), questions, SignColumns(landscape));
    case rttTakenQuestions:
        m_entries.clear();
        for (int q = 0; q < questions; ++q)
            m_entries.push_back(Number(q + 1)
                                + (m_in.ratingType == 2 ? QString() : QLatin1Char('(') + Number(m_ratings[size_t(q)]) + QLatin1Char(')'))
                                + EntrySeparator);
        m_taken.resize(size_t(TeamCount()));
        for (int i = 0; i < TeamCount(); ++i)
            m_taken[size_t(i)] = m_in.game->TeamQuest(i);
        SplitTakenLists();
        // One page per recorded start, so no teams means no pages for this table.
        return int(m_page_starts.size());
    case rttQuestionRatings:
        // Questions are laid out in 6 or 4 columns of full rows. For example, 200 questions in
        // portrait hold 188 per page and give 2 pages.
        return (questions - 1) / (rows * (landscape ? 6 : 4)) + 1;
    case rttChampionship:
        return ((m_in.championship ? int(m_in.championship->Results().size()) : 0) - 1) / rows + 1;
    }
    return 0;
}

void TResultPages::DrawPage(IPageCanvas &canvas, const TPageMetrics &metrics, int page, int pageCount)
{
    TPage drawn{canvas, TPageFrame(metrics), page, RowsPerPage(m_landscape)};
    TPageTexts texts;
    texts.RightHeading = RightHeading;
    texts.Title = Titles[m_type];
    if (m_type == rttChampionship)
        texts.Name = m_in.championship ? m_in.championship->ChampName() : QString();
    else
        texts.Name = m_in.game ? m_in.game->GetCurGameName() : QString();
    if (pageCount > 1)
        texts.PageLabel = PageLabel.arg(page);
    drawn.Frame.Draw(canvas, texts);
    switch (m_type) {
    case rttTourResults:
        DrawTourResults(drawn);
        break;
    case rttPlusMinus:
        DrawPlusMinus(drawn);
        break;
    case rttTakenQuestions:
        DrawTakenQuestions(drawn);
        break;
    case rttQuestionRatings:
        DrawQuestionRatings(drawn);
        break;
    case rttChampionship:
        DrawChampionship(drawn);
        break;
    }
}

void TResultPages::DrawTourResults(TPage &page) const
{
    const TPageFrame &f = page.Frame;
    std::vector<TColumn> columns = {
        {PlaceHeading, f.TableLeft(), f.X(7), f.X(1), Figures},
        {TeamHeading, f.X(8), f.X(34), f.X(8), Names},
        {TownHeading, f.X(35), f.X(54), f.X(35), Names},
        {CaptainHeading, f.X(55), f.X(84), f.X(55), Names},
        {ScoreHeading, f.X(85), f.TableRight(), f.X(85), Figures},
    };
    const int end = page.End(int(m_place_order.size()));
    std::vector<QString> places;
    // All place texts of the page are collected first, so Widen sees every one of them before the
    // headings and rows are drawn.
    for (int i = page.First(); i < end; ++i)
        places.push_back(m_place_order[size_t(i)]->GetPlace(m_in.placeMode) + QLatin1Char('.'));
    page.Band();
    page.Widen(columns, 0, 1, places);
    page.Headings(columns);
    for (int i = page.First(); i < end; ++i) {
        const TWWWTeamData &team = *m_place_order[size_t(i)];
        // Rows are numbered from 1 within the page, whatever the team's index in the place order.
        const int row = i - page.First() + 1;
        page.Row(row, columns,
                 {places[size_t(i - page.First())], team.Team, team.Town, team.Capt,
                  Number(team.Score) + QStringLiteral(" / ") + Number(team.SumRating)});
        // Separator lines go only between rows, never below the page's last one.
        if (i + 1 < end)
            f.LineBelow(page.Canvas, row);
    }
}

void TResultPages::DrawPlusMinus(TPage &page) const
{
    const TPageFrame &f = page.Frame;
    const int questions = m_in.game ? m_in.game->GetQQ() : 0;
    const TSignTable table(page, SignColumns(m_landscape), questions);
    std::vector<TColumn> columns = {
        {NumberHeading, f.TableLeft(), table.Xf(7), table.Xf(1), Figures},
        {TeamHeading, table.Xf(8), table.Xf(44), table.Xf(8)},
        {ScoreHeading, table.Xf(45), table.Xf(57), table.Xf(45), Figures},
        // The place cell ends before the first question column, a gap short of the signs.
        {PlaceHeading, table.Xf(58), table.PlaceRight(), table.Xf(58), Figures},
    };
    // The sign table fixes the first question, the number of question columns and the range of
    // teams on this page.
    const int first = table.First();
    const int shown = table.Shown();
    const int start = table.TeamStart();
    const int end = table.TeamEnd(TeamCount());
    std::vector<QString> places;
    for (int i = start; i < end; ++i)
        places.push_back(Team(i)->GetPlace(m_in.placeMode));
    page.Band();
    page.Widen(columns, 3, 1, places);
    table.DrawNumbers(page);
    page.Headings(columns);

    // The widest table: its column positions and signs are worked out once per page.
    std::vector<int> signX(static_cast<size_t>(shown));
    // Sign positions depend only on the column, so they are computed once rather than once per
    // team.
    for (int j = 1; j <= shown; ++j)
        signX[size_t(j - 1)] = table.Xc(j);
    const QString plus = QStringLiteral("+");
    const QString minus = QStringLiteral("-");
    for (int i = start; i < end; ++i) {
        const TWWWTeamData &team = *Team(i);
        const int row = i - start + 1;
        page.Row(row, columns,
                 {Number(team.NTeam), page.TeamWithTown(columns[1], team.Team, team.Town),
                  Number(team.Score) + QLatin1Char('/') + Number(team.SumRating), places[size_t(i - start)]});
        const int y = f.RowY(row);
        for (int j = 0; j < shown; ++j)
            page.Canvas.TextOut(signX[size_t(j)], y, team.GetQuest(quint16(first + j)) ? plus : minus);
        if (i + 1 < end)
            f.LineBelow(page.Canvas, row);
    }
}

void TResultPages::DrawTakenQuestions(TPage &page) const
{
    const TPageFrame &f = page.Frame;
    const std::vector<TColumn> columns = {
        {NumberHeading, f.TableLeft(), f.X(7), f.X(1), Figures},
        {TeamHeading, f.X(8), f.X(34), f.X(8)},
    };
    const int listX = f.X(35);
    page.Band();
    page.Canvas.TextOut(listX, f.BandTextY(), TakenHeading);
    page.Headings(columns);
    // A page with no recorded start gets only its band and headings.
    if (page.Number < 1 || page.Number > int(m_page_starts.size()))
        return;
    const TTakenStart start = m_page_starts[size_t(page.Number - 1)];
    const TTakenStart end = page.Number < int(m_page_starts.size()) ? m_page_starts[size_t(page.Number)]
                                                                     : TTakenStart{TeamCount(), 0};
    // The lists are drawn once they are all known, in one size that keeps them inside the frame.
    std::vector<std::pair<int, QString>> lines;
    int row = 0;
    // The team split by the next page's start is also drawn here when its first lines belong to
    // this page, that is, when end.Line is above 0.
    for (int i = start.Team; i < end.Team || (i == end.Team && end.Line > 0); ++i) {
        const TWWWTeamData &team = *Team(i);
        ++row;
        if (i > start.Team)
            f.LineAbove(page.Canvas, row);
        page.Row(row, columns, {Number(team.NTeam) + QLatin1Char('.'), page.TeamWithTown(columns[1], team.Team, team.Town)});
        const QStringList list = TakenList(team, m_taken[size_t(i)]);
        const int from = i == start.Team ? start.Line : 0;
        const int to = i == end.Team ? end.Line : int(list.size());
        for (int k = from; k < to; ++k)
            lines.emplace_back(row + k - from, list[k]);
        // Moves row to the team's last line so the next team starts below it. For example, a
        // 3-line team at row 1 fills rows 1 to 3 and the next team lands on row 4.
        row += to - from - 1;
    }
    DrawLines(page, listX, lines);
}

// The lines of a team's list: numbers with their ratings, the last without its separator.
QStringList TResultPages::TakenList(const TWWWTeamData &team, int taken) const
{
    if (taken == 0)
        return {NothingTaken};
    QStringList lines;
    QString line;
    int onLine = 0;
    int written = 0;
    // Stops as soon as every taken question has been written, so the loop does not scan the
    // remaining questions.
    for (int q = 0; q < int(m_entries.size()) && written < taken; ++q) {
        if (!team.GetQuest(quint16(q)))
            continue;
        line += m_entries[size_t(q)];
        ++written;
        // Keeps adding to the line until it holds NumbersPerLine entries or the last taken one.
        if (++onLine < NumbersPerLine() && written < taken)
            continue;
        if (written == taken)
            line.chop(EntrySeparator.size());
        lines << line;
        line.clear();
        onLine = 0;
    }
    return lines;
}

void TResultPages::DrawLines(TPage &page, int x, const std::vector<std::pair<int, QString>> &lines) const
{
    const QString *widest = nullptr;
    int widestWidth = 0;
    for (const auto &[row, text] : lines) {
        const int width = page.Canvas.TextWidth(text);
        // The widest text is found once, so a single font height can be chosen that keeps every
        // line inside the frame.
        if (!widest || width > widestWidth) {
            widest = &text;
            widestWidth = width;
        }
    }
    // No lines means nothing to draw and the font is left untouched.
    if (!widest)
        return;
    const TCanvasFont font = page.Canvas.Font();
    TCanvasFont fitted = font;
    fitted.Height = HeightToFit(page.Canvas, page.Frame.TableRight() - x, *widest);
    // The offset returned here is added to every row's y, so all lines share the fitted font's
    // baseline shift.
    const int drop = SetFontOnBaseLine(page.Canvas, fitted, 0);
    for (const auto &[row, text] : lines)
        page.Canvas.TextOut(x, page.Frame.RowY(row) + drop, text);
    // Restores the font so later drawing on the page is not shrunk.
    page.Canvas.SetFont(font);
}

void TResultPages::DrawQuestionRatings(TPage &page) const
{
    const TPageFrame &f = page.Frame;
    const int columns = m_landscape ? 6 : 4;
    const int rows = page.RowsPerPage;
    const int questions = int(m_ratings.size());
    const qint64 w = f.W();
    // Around the centre of column c: where the numbers end, where the ratings begin, the line.
    const auto numbersEnd = [&](int c) { return f.TableLeft() + int(RoundRatio(w * ((2 * c - 1) * 100 - 2 * columns), 200 * columns)); };
    const auto ratingsStart = [&](int c) { return f.TableLeft() + int(RoundRatio(w * ((2 * c - 1) * 100 + 2 * columns), 200 * columns)); };
    // The number of questions that come before column c. For example, on page 2 with 4 columns of
    // 47 rows, column 1 starts after 188 questions.
    const auto base = [&](int c) { return (columns * (page.Number - 1) + c - 1) * rows; };
    page.Band();
    // Only columns that hold at least one question get headings, and later a dividing line.
    for (int c = 1; c <= columns && questions > base(c); ++c) {
        page.Canvas.TextOut(numbersEnd(c) - page.Canvas.TextWidth(QuestionHeading), f.BandTextY(), QuestionHeading);
        page.Canvas.TextOut(ratingsStart(c), f.BandTextY(), RatingHeading);
    }
    f.EndBand(page.Canvas);
    for (int c = 1; c <= columns && questions > base(c); ++c) {
        const int x = f.TableLeft() + int(RoundRatio(w * (2 * c - 1), 2 * columns));
        page.Canvas.Line(x, f.Top() + int(RoundRatio(qint64(f.FC()) * 5, 2)), x, f.FrameBottom());
        const int count = std::min(rows, questions - base(c));
        for (int k = 1; k <= count; ++k) {
            const int question = base(c) + k;
            const QString number = Number(question);
            // Question k of the column goes on row k+1; its rating is looked up at the 0-based
            // index.
            page.Canvas.TextOut(numbersEnd(c) - page.Canvas.TextWidth(number), f.RowY(k + 1), number);
            page.Canvas.TextOut(ratingsStart(c), f.RowY(k + 1), Number(m_ratings[size_t(question - 1)]));
        }
    }
}

void TResultPages::DrawChampionship(TPage &page) const
{
    const TPageFrame &f = page.Frame;
    // Without a championship the table is drawn by points, with no rows.
    const bool byScore = m_in.championship && m_in.championship->CountByScore();
    std::vector<TColumn> columns = {
        {PlaceHeading, f.TableLeft(), f.X(7), f.X(1), Figures},
        {TeamHeading, f.X(8), f.X(44), f.X(8), Names},
        {TownHeading, f.X(45), f.X(64), f.X(45), Names},
        {GamesHeading, f.X(65), f.X(84), f.X(65), Figures},
        {byScore ? ScoreHeading : PointsHeading, f.X(85), f.TableRight(), f.X(85), Figures},
    };
    // A static empty list, so the reference below stays valid when there is no championship.
    static const std::vector<TeamResType> None;
    const std::vector<TeamResType> &results = m_in.championship ? m_in.championship->Results() : None;
    const int end = page.End(int(results.size()));
    std::vector<QString> places;
    for (int i = page.First(); i < end; ++i)
        places.push_back(Number(results[size_t(i)].Place) + QLatin1Char('.'));
    page.Band(f.L() + f.Metrics().FHTitle / 10, f.Metrics().PWidth - f.L() - 4);
    page.Widen(columns, 0, 1, places);
    page.Headings(columns);
    for (int i = page.First(); i < end; ++i) {
        const TeamResType &res = results[size_t(i)];
        const int row = i - page.First() + 1;
        // When scores are counted and a team played more games than are counted, both numbers are
        // shown. For example, 5 counted of 7 played gives "5(7)".
        const QString games = byScore && m_champ_games < res.QGames
                                  ? Number(m_champ_games) + QLatin1Char('(') + Number(res.QGames) + QLatin1Char(')')
                                  : Number(res.QGames);
        page.Row(row, columns,
                 {places[size_t(i - page.First())], res.Team, res.Town, games,
                  byScore ? Number(res.Quest) + QStringLiteral(" / ") + Number(res.Rat) : Number(res.Points)});
        if (i + 1 < end)
            f.LineBelow(page.Canvas, row);
    }
}

} // namespace Ravo
