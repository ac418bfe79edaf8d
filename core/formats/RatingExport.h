#pragma once

// The rating export (*.csv): one line per team and tour with the answer flags, in the layout the
// rating body's site and Ravo's own question-table import read. Windows-1251, CR LF line ends,
// lines from TWWWGameData::BuildRatingCsv.

#include <QString>
#include <QStringList>

class TWWWGameData;

// Why the game cannot be exported (a message for the user); empty when it can. A team needs an
// id, all tours the same length, and the ids, names and towns must not shift the columns.
QString RatingExportProblem(const TWWWGameData &game);

// All or nothing; False when the game cannot be exported or the file was not written.
bool SaveRatingCsv(const TWWWGameData &game, const QString &file_name, QString *reason = nullptr);
