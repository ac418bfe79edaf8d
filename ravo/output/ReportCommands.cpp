#include "ReportCommands.h"

#include "IRavoWindow.h"
#include "TFormReport.h"
#include "TMainActions.h"

void BindReportCommands(IRavoWindow &main)
{
    main.BindCommand(main.Actions().ActReport, [&main] {
        TFormReport form(main.DialogOwner(), main.Services(), main.ConfigFolder());
        form.exec();
    });
}
