#pragma once

// The two records on the bus: TeamRec as (sssssiiiii) and CountParam as (bib), field for field.

#include "ravo/automation/AutomationRecords.h"

#include <QDBusArgument>
#include <QMetaType>

namespace Ravo {

QDBusArgument &operator<<(QDBusArgument &argument, const TeamRec &rec);
const QDBusArgument &operator>>(const QDBusArgument &argument, TeamRec &rec);
QDBusArgument &operator<<(QDBusArgument &argument, const CountParam &param);
const QDBusArgument &operator>>(const QDBusArgument &argument, CountParam &param);

// Makes the records known to the bus; once, before the first reply carries one.
void RegisterAutomationRecords();

} // namespace Ravo

Q_DECLARE_METATYPE(Ravo::TeamRec)
Q_DECLARE_METATYPE(Ravo::CountParam)
