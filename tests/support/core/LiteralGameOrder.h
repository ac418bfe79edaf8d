#pragma once

// The games list's order written out as it was first defined: the comparison of two games column
// by column, and an exchange of whole neighbouring games pass by pass. Slow on purpose: it is the
// reference the differential test and the benchmark measure SortGames against. Header-only so that
// the benchmarks can use it without the test libraries.

#include "core/net/TGameRecord.h"

#include <utility>
#include <vector>

namespace LiteralGameOrder {

// Both texts upper-cased in the ASCII range only, compared by UTF-16 code units.
inline bool TextLess(const QString &a, const QString &b)
{
    const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        const char16_t x = upper(a[i].unicode());
        const char16_t y = upper(b[i].unicode());
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

inline bool Less(const TGameRecord &a, const TGameRecord &b, int column)
{
    switch (column) {
    case ColDate:
        return a.date < b.date;
    case ColCity:
        return TextLess(a.city, b.city);
    case ColGroup:
        return TextLess(a.group_name, b.group_name);
    case ColName:
        return TextLess(a.name, b.name);
    case ColPresenter:
        return TextLess(a.presenter, b.presenter);
    case ColTeams:
        return a.qt < b.qt;
    case ColQuestions:
        return a.qq < b.qq;
    case ColUpdated:
        return a.updated < b.updated;
    case ColOwner:
        return TextLess(a.owner, b.owner);
    case ColAccess:
        return a.pub && !b.pub;
    default:
        return false;
    }
}

// True: a, the earlier game, and b change places.
inline bool Exchange(const TGameRecord &a, const TGameRecord &b, int column, bool ascending)
{
    return Less(a, b, column) != ascending;
}

inline void SortGames(std::vector<TGameRecord> &games, int column, bool ascending)
{
    const size_t n = games.size();
    for (size_t k = n == 0 ? 0 : n - 1; k >= 1; --k)
        for (size_t j = k; j < n; ++j)
            if (Exchange(games[j - 1], games[j], column, ascending))
                std::swap(games[j - 1], games[j]);
}

} // namespace LiteralGameOrder
