#include "platform/RavoApplication.h"

#include "core/formats/MemoryPolicy.h"
#include "core/model/RangeError.h"
#include "platform/ButtonTextStyle.h"
#include "platform/RangeErrorText.h"
#include "platform/WindowFit.h"

#include <QStyle>

#include <clocale>
#include <csignal>

namespace RavoPlatform {

TRavoApplication::TRavoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    KeepFreedMemoryForReuse();
    // The application object has just taken the user's locale for the C library as well, where a
    // Russian desktop writes numbers with a decimal comma. Files whose formats want a dot (the
    // workbook's widths and margins above all) are written by libraries that format numbers
    // through the C library, so its numbers stay in the C locale; the texts people read are
    // formatted by Qt and keep the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    installEventFilter(new TWindowFit(this));
    // The style the desktop or the command line chose, with room in its buttons.
    setStyle(new TButtonTextStyle(style()->name()));
    // A write past the process's file-size limit would end the program with the unsaved game;
    // ignored, it fails as a write does on a full disk, and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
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
        if (m_report)
            m_report(error);
        else
            qWarning("%s", qPrintable(OperationEndedText(error)));
        return false;
    }
}

} // namespace RavoPlatform
