#include "ReportCommands.h"

#include "TFormMain.h"
#include "TFormReport.h"
#include "TMainActions.h"

void BindReportCommands(TFormMain &main)
{
    main.BindCommand(main.Actions().ActReport, [&main] {
        TFormReport form(&main, main, main.PathConfig);
        form.exec();
    });
}
