#pragma once

// Ravo32 as an automation server: the automation object over the document, its object on the
// session bus under the service name, and the life cycle that ends the program when no client
// needs it any more.

#include <QString>

#include <memory>

namespace Ravo {

class IAutomationOutputs;
class IAutomationWindow;
class TApp;
class TAutomationLifeCycle;
class TAutomationPrompter;
class TRavoBusObject;
class TRavoDocument;

class TAutomationServer
{
public:
    TAutomationServer(TRavoDocument &document, IAutomationWindow &window, IAutomationOutputs &outputs,
                      TAutomationPrompter &prompter);
    ~TAutomationServer();

    // Registers the object and takes the service name; false, with the reason, when there is no
    // session bus or another program holds the name.
    bool Start(QString &failure);

    static QString ServiceName();
    static QString ObjectPath();

private:
    IAutomationWindow &m_window;
    std::unique_ptr<TApp> m_app;
    std::unique_ptr<TRavoBusObject> m_object;
    std::unique_ptr<TAutomationLifeCycle> m_life;
};

} // namespace Ravo
