#pragma once

// The words a user reads for a range error that ended a command.

#include <QString>

class RangeError;

namespace RavoPlatform {

// What went wrong.
QString RangeErrorText(const RangeError &error);
// The message of the command the error ended.
QString OperationEndedText(const RangeError &error);

} // namespace RavoPlatform
