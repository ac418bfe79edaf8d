#include "TAutomationWindow.h"

#include <QWidget>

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
