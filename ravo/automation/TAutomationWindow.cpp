/*
 * Forwards the automation window calls straight to the wrapped widget's show, hide, isHidden and
 * close.
 */
#include "ravo/automation/TAutomationWindow.h"

#include <QWidget>

namespace Ravo {

void TAutomationWindow::ShowWindow()
{
    m_window.show();
}

void TAutomationWindow::HideWindow()
{
    m_window.hide();
}

bool TAutomationWindow::IsWindowHidden() const
{
    return m_window.isHidden();
}

bool TAutomationWindow::CloseWindow()
{
    return m_window.close();
}

} // namespace Ravo
