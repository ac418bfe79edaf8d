/*
 * Answers each method call on the bus object. Standard introspection and ping are handled here.
 * Other calls are looked up by member name in the method table, checked against its input
 * signature and run on the automation object, whose status becomes a reply or an error reply.
 * Every call of a known method reports its sender through Called before its arguments are checked.
 * Introspection through introspect returns the interface element cut from a resource file.
 */
#include "ravo/automation/TRavoBusObject.h"

#include "core/model/RangeError.h"
#include "platform/RangeErrorText.h"
#include "ravo/automation/BusMethods.h"
#include "ravo/automation/TApp.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

#include <iterator>

namespace Ravo {

namespace {

const QString IntrospectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString PeerInterface = QStringLiteral("org.freedesktop.DBus.Peer");
const QString ErrorPrefix = QStringLiteral("org.ravo.Ravo32.Error.");
const QString UnknownMethodText = QStringLiteral("В интерфейсе %1 нет метода %2.");
const QString WrongArgumentsText = QStringLiteral("Метод %1 принимает аргументы с сигнатурой \"%2\", а не \"%3\".");

// The array is indexed by the fault's value, so it must list one name per fault in enum order; the
// static_assert ties its length to InvalidArgs being the last fault.
QString ErrorName(TAppFault fault)
{
    // In the order of the faults; success has no error name.
    static const char *const names[] = {"Unexpected", "Unexpected", "Busy", "FileExists", "NotSaved",
                                        "FileUnreadable", "NotSupported", "InvalidArgs"};
    static_assert(std::size(names) == size_t(TAppFault::InvalidArgs) + 1);
    return ErrorPrefix + QLatin1String(names[size_t(fault)]);
}

} // namespace

TRavoBusObject::TRavoBusObject(TApp &app, QObject *parent)
    : QDBusVirtualObject(parent)
    , m_app(app)
{
}

QString TRavoBusObject::InterfaceName()
{
    return QStringLiteral("org.ravo.IRavo");
}

QString TRavoBusObject::InterfaceFile()
{
    QFile file(QStringLiteral(":/automation/org.ravo.IRavo.xml"));
    // An unreadable resource yields an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString TRavoBusObject::InterfaceXml()
{
    const QString xml = InterfaceFile();
    const QString end = QStringLiteral("</interface>");
    // Example: for "<node><interface name=…>…</interface></node>", from points at "<interface ",
    // to points at the last "</interface>", and mid keeps everything through that closing tag,
    // then a newline is added; without both tags the result is empty.
    const qsizetype from = xml.indexOf(QStringLiteral("<interface "));
    const qsizetype to = xml.lastIndexOf(end);
    if (from < 0 || to < from)
        return {};
    return xml.mid(from, to + end.size() - from) + QLatin1Char('\n');
}

QString TRavoBusObject::introspect(const QString &) const
{
    // Computed once on first use and shared by all later calls; the path argument is ignored.
    static const QString xml = InterfaceXml();
    return xml;
}

bool TRavoBusObject::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // Only method calls are answered; any other message is reported as not handled.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    QDBusConnection(connection).send(Answer(message));
    return true;
}

QDBusMessage TRavoBusObject::Answer(const QDBusMessage &message)
{
    // The bus leaves the standard interfaces of an object of this kind to the object.
    if (message.interface() == IntrospectableInterface && message.member() == QLatin1String("Introspect"))
        return message.createReply(QVariantList{InterfaceFile()});
    if (message.interface() == PeerInterface && message.member() == QLatin1String("Ping"))
        return message.createReply();
    // A call with no interface name is matched by member alone, as if it were addressed to
    // org.ravo.IRavo.
    const TBusMethod *method = message.interface().isEmpty() || message.interface() == InterfaceName()
                                   ? FindBusMethod(message.member())
                                   : nullptr;
    if (!method)
        return message.createErrorReply(QDBusError::UnknownMethod,
                                        UnknownMethodText.arg(message.interface(), message.member()));
    // Emitted before the signature check, so even a call with wrong arguments counts as client
    // activity.
    emit Called(message.service());
    // Signatures are compared as exact strings: a method expecting "is" that is called with "i"
    // fails with InvalidArgs, and the error names both signatures.
    if (message.signature() != method->inSignature)
        return message.createErrorReply(ErrorName(TAppFault::InvalidArgs),
                                        WrongArgumentsText.arg(method->name, method->inSignature, message.signature()));
    QVariantList out;
    TAppStatus status;
    // A range fault ends the call, as it ends a command of the window, with nothing committed.
    try {
        status = method->invoke(m_app, message.arguments(), out);
    } catch (const RangeError &error) {
        status = TAppStatus::Failure(TAppFault::Unexpected, RavoPlatform::RangeErrorText(error));
    }
    // The out values fill the reply only on success; on failure the status text becomes the error
    // message.
    return status.Ok() ? message.createReply(out) : message.createErrorReply(ErrorName(status.fault), status.text);
}

} // namespace Ravo
