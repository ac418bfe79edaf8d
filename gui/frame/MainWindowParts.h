#pragma once

// What the programs' main windows do alike: the caption, the status bar's panels, feeding and
// clearing the team suggestions, and forgetting the stored window geometry.

#include <QList>
#include <QString>

#include <memory>
#include <span>

class K_XMLParser;
class QLabel;
class QStatusBar;
class TGameData;
class TSuggestRavoData;

namespace MainWindowParts {

// "App - game (file)"; a game without a name or file leaves out that part with its separator.
QString GameCaption(const QString &appName, const QString &gameName, const QString &fileName);

// One label per panel, sharing the bar in the proportions of widths (their widths in a window of
// the start size), so that a narrow window narrows them rather than laying one over the other.
QList<QLabel *> AddStatusPanels(QStatusBar &bar, std::span<const int> widths, bool centred);
// Remembers every team of data (all teams, not only the view) and writes the suggestions.
void FeedSuggestions(TSuggestRavoData &suggestions, const TGameData &data);
// The suggestion file goes; an empty buffer on the same path takes the old one's place.
void ClearSuggestions(TSuggestRavoData &suggestions, const QString &path);
// The geometry file goes and the document forgets every window.
void ForgetGeometry(K_XMLParser &document, const QString &fileName);

} // namespace MainWindowParts
