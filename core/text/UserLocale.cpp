/*
 * Picks the user's locale, putting Russian-in-Russia in place of the plain C locale.
 */
#include "core/text/UserLocale.h"

QLocale UserLocale()
{
    return QLocale().language() == QLocale::C ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale();
}
