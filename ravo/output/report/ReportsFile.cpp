/*
 * Loads and saves the named report scripts as an XML file of Report elements, with Name and Script
 * attributes, under a RavoReports root. Load gives the built-in reports when the file is absent,
 * and records when an existing file fails to parse. Save then first renames that file to a free
 * ".unreadable" name, so its content survives, and only afterwards writes the new list.
 */
#include "ravo/output/report/ReportsFile.h"

#include "core/xml/K_XMLParser.h"
#include "ravo/output/report/ReportLines.h"

#include <QFile>
#include <QFileInfo>

namespace Ravo {

namespace {

// The names stored in users' files: they never change.
const QString kRootName = QStringLiteral("RavoReports");
const QString kReportName = QStringLiteral("Report");
const QString kNameAttribute = QStringLiteral("Name");
const QString kScriptAttribute = QStringLiteral("Script");

} // namespace

const QString TReportsFile::FileName = QStringLiteral("reports.xml");

TReportsFile::TReportsFile(QString path) : m_path(std::move(path)) {}

std::vector<report_item> TReportsFile::DefaultReports()
{
    // Each built-in script is written as lines and joined with carriage returns, the same form a
    // stored script takes.
    const auto item = [](const char16_t *name, QStringList lines) {
        return report_item{QString::fromUtf16(name), JoinLines(lines)};
    };
    return {
        item(u"Места команд",
             {QStringLiteral("\"%GAME% %TOURNAMENT%%NL%%DATE% %CITY%%NL%%NL%\""),
              QStringLiteral("C(P,0,0,\"%PLACE=8%%TEAM=30% %TOWN=20% %TAKEN%%NL%\")")}),
        item(u"Команды с кодами",
             {QStringLiteral("\"Команд: %QT%%NL%%NL%\""),
              QStringLiteral("C(T,0,0,\"%TNUM.3%  %TID=8%  %TEAM%, %TOWN%%NL%\")")}),
        item(u"Плюсы и минусы",
             {QStringLiteral("C(P,0,0,"), QStringLiteral("  \"%PLACE=8%%TEAM=25% \""),
              QStringLiteral("  C(Q,0,0,\"%QS%\")"), QStringLiteral("  \" %TAKEN%%NL%\""), QStringLiteral(")")}),
        item(u"Рейтинг вопросов",
             {QStringLiteral("\"Вопрос  Рейтинг%NL%\""), QStringLiteral("C(Q,0,0,\"%QNUM:8%%QRATING%%NL%\")")}),
    };
}

bool TReportsFile::Load(std::vector<report_item> &reports)
{
    reports.clear();
    m_unreadable = false;
    // A missing file is not an error; the built-in reports take its place and nothing is written
    // until Save.
    if (!QFileInfo::exists(m_path)) {
        reports = DefaultReports();
        return true;
    }
    K_XMLParser document;
    if (!document.load_from_file(m_path)) {
        m_unreadable = true;
        return false;
    }
    // Only Report children are taken, in document order; other elements are skipped.
    for (const K_XMLNode *node : document.get_child_nodes()) {
        if (node->get_name() == kReportName)
            reports.push_back({node->get_attribute_value(kNameAttribute), node->get_attribute_value(kScriptAttribute)});
    }
    return true;
}

bool TReportsFile::Save(const std::vector<report_item> &reports)
{
    // If the move fails, nothing is written, so the unreadable file stays as it was.
    if (m_unreadable && !MoveAside())
        return false;
    K_XMLParser document;
    document.set_name(kRootName);
    for (const report_item &report : reports) {
        K_XMLNode *node = document.add_child_node(kReportName);
        node->add_attribute(kNameAttribute, report.m_name);
        node->add_attribute(kScriptAttribute, report.m_format);
    }
    return document.save_to_file(m_path);
}

bool TReportsFile::MoveAside()
{
    QString target = m_path + QStringLiteral(".unreadable");
    // Tries "path.unreadable", then "path.unreadable1", "path.unreadable2" and so on until a name
    // is free, so a file moved aside earlier is not overwritten.
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".unreadable%1").arg(n);
    if (!QFile::rename(m_path, target))
        return false;
    // The flag is cleared only after a successful rename, so a failed rename makes the next Save
    // try again.
    m_unreadable = false;
    m_moved_aside = target;
    return true;
}

} // namespace Ravo
