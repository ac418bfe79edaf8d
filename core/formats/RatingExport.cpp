/*
 * Exports a classic game's answers for the rating. RatingExportProblem decides whether the game
 * qualifies, and BuildRatingCsv lays out the lines. SaveRatingCsv refuses any game with a problem,
 * encodes each line to Windows-1251 with a CR LF ending and writes the bytes in one call.
 */
#include "core/formats/RatingExport.h"

#include "core/formats/TByteStream.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoConstants.h"
#include "core/model/RavoWWWUnit.h"
#include "core/text/Cp1251.h"


namespace {

// A field that would break the line into other columns or lines, or change on the way to
// Windows-1251, corrupts every later import of the file.
bool IsSafeField(const QString &field)
{
    return !field.contains(u';') && !field.contains(u'\n') && !field.contains(u'\r')
        && IsCp1251Representable(field);
}

// Zero or one tour always counts as equal.
bool ToursOfEqualLength(const TWWWGameData &game)
{
    for (quint16 t = 1; t < game.GetToursCount(); ++t) {
        if (game.GetTourQQ(t) != game.GetTourQQ(0))
            return false;
    }
    return true;
}

quint16 FirstTourLength(const TWWWGameData &game)
{
    // With no tours this is 0, so the header keeps only its fixed columns and no team line
    // follows.
    return game.GetToursCount() > 0 ? game.GetTourQQ(0) : 0;
}

// Columns: id, name, town, the tour number from 1, then a 0 or 1 for each question of the tour.
// Question indices continue across tours: with tours of 12 questions, tour index 2 covers game
// questions 24 to 35 and prints tour 3.
QString TeamLine(const TWWWGameData &game, const TWWWTeamData &team, quint16 tour)
{
    QString line = QStringList{team.m_id, team.Team, team.Town, QString::number(tour + 1)}.join(u';');
    // With tours of unequal length (refused by RatingExportProblem) the index may run past the game.
    const qint64 first = qint64(tour) * FirstTourLength(game);
    for (quint16 q = 0; q < game.GetTourQQ(tour); ++q) {
        const qint64 index = first + q;
        const bool taken = index < game.GetQQAll() && team.GetQuestAll(quint16(index));
        line += taken ? QLatin1String(";1") : QLatin1String(";0");
    }
    return line;
}

} // namespace

QString RatingExportProblem(const TWWWGameData &game)
{
    if (!ToursOfEqualLength(game))
        return QStringLiteral("Для экспорта для рейтинга все туры должны быть одной длины.");
    // Teams are checked in order and the message names only the first team that fails; a missing
    // id is reported before unsafe characters.
    for (quint16 i = 0; i < game.GetQTAll(); ++i) {
        const TTeamData *team = game.GetTeamDataAll(i);
        if (team->m_id.isEmpty())
            return QStringLiteral("Для экспорта для рейтинга нужен ID каждой команды, "
                                  "а у команды «%1» его нет.")
                .arg(team->Team);
        if (!IsSafeField(team->m_id) || !IsSafeField(team->Team) || !IsSafeField(team->Town))
            return QStringLiteral("В ID, названии или городе команды «%1» есть точка с запятой, "
                                  "перевод строки или знак, которого нет в кодировке Windows-1251. "
                                  "Экспорт для рейтинга невозможен.")
                .arg(team->Team);
    }
    return {};
}

QStringList TWWWGameData::BuildRatingCsv() const
{
    QString header = RavoConstants::kRatingCsvHeader;
    for (quint16 k = 1; k <= FirstTourLength(*this); ++k)
        header += u';' + QString::number(k);
    QStringList lines{header, QString()};
    // Lines run tour by tour, each tour listing every team in index order.
    for (quint16 t = 0; t < GetToursCount(); ++t) {
        for (quint16 i = 0; i < GetQTAll(); ++i)
            lines.append(TeamLine(*this, *WWWTeamAll(i), t));
    }
    return lines;
}

bool SaveRatingCsv(const TWWWGameData &game, const QString &file_name, QString *reason)
{
    // A refused game returns false without setting reason; the message for the user comes from
    // RatingExportProblem.
    if (!RatingExportProblem(game).isEmpty())
        return false;
    QByteArray bytes;
    for (const QString &line : game.BuildRatingCsv())
        bytes += UnicodeToCp1251(line) + "\r\n";
    return SaveBytesToFile(file_name, bytes, reason);
}
