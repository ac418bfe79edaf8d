#pragma once

// Texts that the report list and its editor share.

#include <QString>

namespace Ravo {

namespace ReportTexts {

inline const QString Caption = QStringLiteral("Отчеты");
inline const QString HelpTopic = QStringLiteral("reports.html");

} // namespace ReportTexts

} // namespace Ravo
