#pragma once

// The main window as the automation object sees it: any top-level widget will do.

#include "ravo/automation/IAutomationWindow.h"

class QWidget;

namespace Ravo {

class TAutomationWindow : public IAutomationWindow
{
public:
    explicit TAutomationWindow(QWidget &window) : m_window(window) {}

    void ShowWindow() override;
    void HideWindow() override;
    bool IsWindowHidden() const override;
    bool CloseWindow() override;

private:
    QWidget &m_window;
};

} // namespace Ravo
