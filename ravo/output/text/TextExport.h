#pragma once

// The text export of the result tables: 80 columns of Windows-1251 text with CR LF line ends,
// built in memory and written all or nothing.

#include "ravo/output/text/TResultTableType.h"
#include "textfile/TextFrame.h"

#include <QByteArray>
#include <QString>

class TWWWGameData;

namespace Ravo {

class IChampionshipResults;

struct TTextExportSource
{
    // Tables 0 to 3: a counted game with the counting settings it was counted with and the last
    // counted question.
    const TWWWGameData *game = nullptr;
    quint8 placeMode = 0;
    quint8 ratingType = 0;
    quint16 qres = 0;
    // Table 4.
    const IChampionshipResults *championship = nullptr;
};

// The text of the file, every line ended by CR LF; empty when the table's source is missing.
QString ResultText(TResultTableType type, const TTextExportSource &source);

// A failed write leaves an existing file as it was.
TTextWriteResult WriteResultTextFile(const QString &fileName, TResultTableType type, const TTextExportSource &source);

} // namespace Ravo
