#pragma once

// The outcome of one automation call: success, or a fault with the text for the client. The bus
// turns each fault into an error name of its own.

#include <QString>

namespace Ravo {

enum class TAppFault {
    None,
    Unexpected,
    Busy,
    FileExists,
    NotSaved,
    FileUnreadable,
    NotSupported,
    InvalidArgs,
};

struct TAppStatus
{
    TAppFault fault = TAppFault::None;
    QString text;

    bool Ok() const { return fault == TAppFault::None; }
    static TAppStatus Success() { return {}; }
    static TAppStatus Failure(TAppFault fault, const QString &text) { return {fault, text}; }
};

} // namespace Ravo
