#pragma once

// The found games as the games list's table shows them. The texts are made for the rows on the
// screen only, so that a list of tens of thousands of games fills at once.

#include "core/net/TGameRecord.h"

#include <QAbstractTableModel>

#include <vector>

namespace Ravo {

class TGamesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The games stay the list window's; the table only reads them.
    explicit TGamesTableModel(const std::vector<TGameRecord> &games, QObject *parent = nullptr);

    // The games changed (a search, a sort, a removal, a change of access): the table reads them
    // anew, the header of sortColumn marked with the direction.
    void Reset(int sortColumn, bool ascending);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<TGameRecord> &m_games;
    int m_sort_column = ColDate;
    bool m_ascending = false;
};

} // namespace Ravo
