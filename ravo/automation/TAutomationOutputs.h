#pragma once

// The output chooser and the print preview of the main window, driven without showing them.
// Their messages reach the automation prompter, which holds them for the client.

#include "ravo/automation/IAutomationOutputs.h"
#include "ravo/shell/TRavoServices.h"

class QWidget;

namespace Ravo {

class TAutomationOutputs : public IAutomationOutputs
{
public:
    // owner: the window the output dialogs belong to.
    TAutomationOutputs(QWidget &owner, const TRavoServices &services);

    TAppStatus OutResultExcel(TResultTableType type) override;
    TAppStatus OutResultPrinter(TResultTableType type, bool landscape) override;
    TAppStatus OutResultFile(TResultTableType type, const QString &fileName) override;

private:
    QWidget &m_owner;
    TRavoServices m_services;
};

} // namespace Ravo
