#pragma once

// What the user is told when a request to a server brought no reply to use: what happened, in a
// sentence for a message and in a few words for a status panel.

#include "core/net/Download.h"

#include <QString>

namespace Ravo {

QString RequestFailureText(TRequestFailure failure, long httpStatus);
QString RequestFailureStatus(TRequestFailure failure, long httpStatus);

} // namespace Ravo
