#pragma once

// What the automation object asks of the main window beyond the game, which it takes from the
// document: a client may show or hide it, and the server ends the program by closing it.

namespace Ravo {

class IAutomationWindow
{
public:
    virtual ~IAutomationWindow() = default;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual bool IsWindowHidden() const = 0;
    // False when the window stays open (a person answered a save question with Cancel).
    virtual bool CloseWindow() = 0;
};

} // namespace Ravo
