#include "TAutomationOutputs.h"

#include "ResultPreview.h"
#include "TFormMain.h"
#include "TFormPrint.h"

namespace {

const QString NoSpreadsheetText = QStringLiteral("Экспорт в электронную таблицу пока не поддерживается.");
const QString WriteFailedText = QStringLiteral("Не удалось записать файл \"%1\".");

} // namespace

TAutomationOutputs::TAutomationOutputs(TFormMain &main)
    : m_main(main)
{
}

TAppStatus TAutomationOutputs::OutResultExcel(TResultTableType)
{
    return TAppStatus::Failure(TAppFault::NotSupported, NoSpreadsheetText);
}

TAppStatus TAutomationOutputs::OutResultPrinter(TResultTableType type, bool landscape)
{
    PrintResultTable(&m_main, m_main, type, landscape);
    return TAppStatus::Success();
}

TAppStatus TAutomationOutputs::OutResultFile(TResultTableType type, const QString &fileName)
{
    TFormPrint form(&m_main, m_main);
    form.SelectItem(type);
    if (form.OutResultFile(fileName) == TTextWriteResult::Failed)
        return TAppStatus::Failure(TAppFault::NotSaved, WriteFailedText.arg(fileName));
    return TAppStatus::Success();
}
