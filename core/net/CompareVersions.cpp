#include "core/net/CompareVersions.h"

#include <QStringView>

namespace {

constexpr int kVersionParts = 4;

// The next part of rest, taken off it: the text before its first "." for the leading parts,
// the whole remaining text for the last one. Nothing when a leading part has no ".".
bool TakeVersionPart(QStringView &rest, bool last, int &value)
{
    QStringView part = rest;
    if (!last) {
        const qsizetype dot = rest.indexOf(u'.');
        if (dot < 0)
            return false;
        part = rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    bool ok = false;
    value = part.toInt(&ok, 10);
    return ok;
}

} // namespace

int CompareVersions(const QString &own, const QString &other)
{
    QStringView ownRest(own);
    QStringView otherRest(other);
    for (int i = 0; i < kVersionParts; ++i) {
        const bool last = i == kVersionParts - 1;
        int ownPart = 0;
        int otherPart = 0;
        if (!TakeVersionPart(ownRest, last, ownPart) || !TakeVersionPart(otherRest, last, otherPart))
            return 0;
        if (ownPart != otherPart)
            return ownPart > otherPart ? 2 : 1;
    }
    return 2;
}
