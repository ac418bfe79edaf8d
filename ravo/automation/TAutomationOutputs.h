#pragma once

// The output chooser and the print preview of the main window, driven without showing them.
// Their messages reach the automation prompter, which holds them for the client.

#include "IAutomationOutputs.h"

class TFormMain;

class TAutomationOutputs : public IAutomationOutputs
{
public:
    explicit TAutomationOutputs(TFormMain &main);

    TAppStatus OutResultExcel(TResultTableType type) override;
    TAppStatus OutResultPrinter(TResultTableType type, bool landscape) override;
    TAppStatus OutResultFile(TResultTableType type, const QString &fileName) override;

private:
    TFormMain &m_main;
};
