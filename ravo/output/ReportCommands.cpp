/*
 * Binds the report command so that it opens the report list modally over the main window, reading
 * the reports file from the config folder.
 */
#include "ravo/output/ReportCommands.h"

#include "ravo/output/TFormReport.h"
#include "ravo/shell/IRavoWindow.h"
#include "ravo/shell/TMainActions.h"

namespace Ravo {

void BindReportCommands(IRavoWindow &main)
{
    main.BindCommand(main.Actions().ActReport, [&main] {
        TFormReport form(main.DialogOwner(), main.Services(), main.ConfigFolder());
        form.exec();
    });
}

} // namespace Ravo
