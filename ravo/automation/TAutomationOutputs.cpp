#include "ravo/automation/TAutomationOutputs.h"

#include "core/formats/FileWriter.h"
#include "ravo/output/ResultPreview.h"
#include "ravo/output/TFormPrint.h"

namespace Ravo {

namespace {

const QString WriteFailedText = QStringLiteral("Не удалось записать файл \"%1\"%2.");

} // namespace

TAutomationOutputs::TAutomationOutputs(QWidget &owner, const TRavoServices &services)
    : m_owner(owner)
    , m_services(services)
{
}

// A message or question of the export (nothing written, no program to open it) becomes the
// call's failure through the automation prompter.
TAppStatus TAutomationOutputs::OutResultExcel(TResultTableType type)
{
    TFormPrint form(&m_owner, m_services);
    form.SelectItem(type);
    form.OutResultExcel();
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
        return TAppStatus::Failure(TAppFault::NotSaved, WriteFailedText.arg(fileName, ReasonAfterColon(result.reason)));
    return TAppStatus::Success();
}

} // namespace Ravo
