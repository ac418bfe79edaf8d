#pragma once

// The user's named report scripts and the reports file in the configuration folder. A missing file
// gives the built-in reports; a file that cannot be read is never written over: the first save
// after it moves it aside.

#include <QString>

#include <vector>

namespace Ravo {

struct report_item
{
    QString m_name;
    QString m_format; // the script's lines joined by carriage returns
};

class TReportsFile
{
public:
    static const QString FileName;

    explicit TReportsFile(QString path);

    // False when the file exists but cannot be read; the list is then empty.
    bool Load(std::vector<report_item> &reports);
    // After a failed read the file is first moved aside (see MovedAside); false when either
    // step fails, and the file is then left as it was.
    bool Save(const std::vector<report_item> &reports);
    // Whether the last read failed and the unreadable file is still in place.
    bool HoldsUnreadable() const { return m_unreadable; }
    // Where the unreadable file went, once it has been moved; empty before.
    QString MovedAside() const { return m_moved_aside; }

    QString Path() const { return m_path; }

    static std::vector<report_item> DefaultReports();

private:
    bool MoveAside();

    QString m_path;
    bool m_unreadable = false;
    QString m_moved_aside;
};

} // namespace Ravo
