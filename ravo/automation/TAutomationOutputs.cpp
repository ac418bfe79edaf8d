#include "ravo/automation/TAutomationOutputs.h"

#include "core/formats/FileWriter.h"
#include "ravo/output/ResultPreview.h"
#include "ravo/output/TFormPrint.h"

namespace Ravo {

namespace {

const QString OutputWriteFailedText = QStringLiteral("Не удалось записать файл \"%1\"%2.");

} // namespace

TAutomationOutputs::TAutomationOutputs(QWidget &owner, const TRavoServices &services)
    : m_owner(owner)
    , m_services(services)
{
}

// A workbook written whole is the call's success: the client finds it in the cache folder. The
// message of one not written, or cut short, becomes the call's failure through the automation
// prompter. The desktop's
// answer comes after the call, when nobody may be at the screen: a program that did not take the
// workbook goes to the log.
TAppStatus TAutomationOutputs::OutResultExcel(TResultTableType type)
{
    TFormPrint form(&m_owner, m_services);
    form.SelectItem(type);
    form.OutResultExcel([](const QString &workbook) {
        qWarning("Ravo32: %s", qPrintable(TFormPrint::WorkbookNotOpenedText(workbook)));
    });
    return TAppStatus::Success();
}

TAppStatus TAutomationOutputs::OutResultPrinter(TResultTableType type, bool landscape)
{
    PrintResultTable(&m_owner, m_services, type, landscape);
    return TAppStatus::Success();
}

TAppStatus TAutomationOutputs::OutResultFile(TResultTableType type, const QString &fileName)
{
    TFormPrint form(&m_owner, m_services);
    form.SelectItem(type);
    const TTextWriteResult result = form.OutResultFile(fileName);
    if (result == TTextWriteResult::Failed)
        return TAppStatus::Failure(TAppFault::NotSaved, OutputWriteFailedText.arg(fileName, ReasonAfterColon(result.reason)));
    return TAppStatus::Success();
}

} // namespace Ravo
