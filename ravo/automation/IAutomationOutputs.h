#pragma once

// The output windows as the automation object drives them: made, used and freed without being
// shown. Tests give a recording stand-in.

#include "ravo/automation/TAppStatus.h"
#include "ravo/output/text/TResultTableType.h"

#include <QString>

namespace Ravo {

class IAutomationOutputs
{
public:
    virtual ~IAutomationOutputs() = default;
    virtual TAppStatus OutResultExcel(TResultTableType type) = 0;
    virtual TAppStatus OutResultPrinter(TResultTableType type, bool landscape) = 0;
    virtual TAppStatus OutResultFile(TResultTableType type, const QString &fileName) = 0;
};

} // namespace Ravo
