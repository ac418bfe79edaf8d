#pragma once

// The methods of the automation interface in the interface's order, each with the signature of
// its arguments and the call that unpacks them, runs the automation object and packs its value.

#include "ravo/automation/TAppStatus.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

namespace Ravo {

class TApp;

struct TBusMethod
{
    QString name;
    // The D-Bus signature of the arguments a caller passes.
    QString inSignature;
    // The signature of the value a reading method answers with; empty for the others.
    QString outSignature;
    // Arguments that match inSignature; the value of a reading method is appended to out.
    std::function<TAppStatus(TApp &app, const QVariantList &in, QVariantList &out)> invoke;
};

const std::vector<TBusMethod> &BusMethods();
// None for a name the interface does not have.
const TBusMethod *FindBusMethod(const QString &name);

} // namespace Ravo
