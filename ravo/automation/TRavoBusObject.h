#pragma once

// The object /App on the session bus: it takes the calls of interface org.ravo.IRavo, checks
// their arguments against the interface, runs them on the automation object and answers with
// the value or with an error that carries the message. Its introspection is the interface file
// kept beside the sources.

#include <QDBusVirtualObject>

namespace Ravo {

class TApp;

class TRavoBusObject : public QDBusVirtualObject
{
    Q_OBJECT

public:
    explicit TRavoBusObject(TApp &app, QObject *parent = nullptr);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

    static QString InterfaceName();
    // The interface file, a whole introspection document.
    static QString InterfaceFile();
    // Its interface element.
    static QString InterfaceXml();

signals:
    // A call of the interface came from the client with that unique bus name.
    void Called(const QString &sender);

private:
    QDBusMessage Answer(const QDBusMessage &message);

    TApp &m_app;
};

} // namespace Ravo
