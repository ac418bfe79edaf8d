#pragma once

// The window-geometry document: one element per window that was closed at least once, with its
// last normal size and position and whether it was closed maximised.

#include <QString>

class K_XMLNode;
class QWidget;

namespace WindowGeometry {

inline const QString FileName = QStringLiteral("windows.xml");
inline const QString RootName = QStringLiteral("windows");
inline const QString ElementName = QStringLiteral("window");
inline const QString NameAttribute = QStringLiteral("name");
inline const QString WidthAttribute = QStringLiteral("width");
inline const QString HeightAttribute = QStringLiteral("height");
inline const QString LeftAttribute = QStringLiteral("left");
inline const QString TopAttribute = QStringLiteral("top");
inline const QString MaxAttribute = QStringLiteral("max");

// Size and place of a window that has no element yet.
inline constexpr int DefaultWidth = 1024;
inline constexpr int DefaultHeight = 600;

// The element of the window (by its object name), or none.
K_XMLNode *FindWindowElement(const K_XMLNode &document, const QString &name);

void StoreWindowDimensions(K_XMLNode &document, const QWidget &wnd);
// document may be none (the settings are not loaded yet): then nothing changes.
void RestoreWindowDimensions(const K_XMLNode *document, QWidget &wnd);

} // namespace WindowGeometry
