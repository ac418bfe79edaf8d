#include "RavoApplication.h"

#include "MemoryPolicy.h"
#include "RangeError.h"

namespace RavoPlatform {

namespace {

const QString kOperationEnded = QStringLiteral("Операция не выполнена: %1");

} // namespace

TRavoApplication::TRavoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    KeepFreedMemoryForReuse();
}

void TRavoApplication::SetErrorReport(ErrorReport report)
{
    m_report = std::move(report);
}

bool TRavoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RangeError &error) {
        const QString message = kOperationEnded.arg(error.message());
        if (m_report)
            m_report(message);
        else
            qWarning("%s", qPrintable(message));
        return false;
    }
}

} // namespace RavoPlatform
