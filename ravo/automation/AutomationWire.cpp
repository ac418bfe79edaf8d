/*
 * Writes TeamRec and CountParam onto the bus as D-Bus structures and reads them back, and
 * registers both types with the bus type system. Each writer and reader must list the fields in
 * the same order as the other and as the records declare them, or a client would get its fields
 * shifted. RegisterAutomationRecords must run before any reply carries a record or a signature for
 * one is asked for.
 */
#include "ravo/automation/AutomationWire.h"

#include <QDBusMetaType>

namespace Ravo {

QDBusArgument &operator<<(QDBusArgument &argument, const TeamRec &rec)
{
    argument.beginStructure();
    // Five strings, then five 32-bit integers, which gives the signature (sssssiiiii).
    argument << rec.Name << rec.Captain << rec.Town << rec.Trainer << rec.Id << rec.Number << rec.PlaceMin
             << rec.PlaceMax << rec.Score << rec.RatScore;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TeamRec &rec)
{
    argument.beginStructure();
    argument >> rec.Name >> rec.Captain >> rec.Town >> rec.Trainer >> rec.Id >> rec.Number >> rec.PlaceMin
        >> rec.PlaceMax >> rec.Score >> rec.RatScore;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const CountParam &param)
{
    argument.beginStructure();
    argument << param.HiRating << param.RatingMode << param.SortByRating;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, CountParam &param)
{
    argument.beginStructure();
    argument >> param.HiRating >> param.RatingMode >> param.SortByRating;
    argument.endStructure();
    return argument;
}

void RegisterAutomationRecords()
{
    qDBusRegisterMetaType<TeamRec>();
    qDBusRegisterMetaType<CountParam>();
}

} // namespace Ravo
