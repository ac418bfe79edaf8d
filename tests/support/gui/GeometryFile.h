/*
 * Writes a geometry file with one element per window under the root, holding its name, width and
 * height as attributes, and reads back the name attribute of each of the root's direct children,
 * in file order.
 */
#pragma once

// A window-geometry file as an older version left it, and the names a file holds.

#include "core/xml/K_XMLNode.h"
#include "core/xml/K_XMLParser.h"
#include "gui/frame/WindowGeometry.h"

#include <QSize>
#include <QStringList>

#include <utility>
#include <vector>

inline bool WriteGeometryFile(const QString &path, const std::vector<std::pair<QString, QSize>> &windows)
{
    using namespace WindowGeometry;
    K_XMLParser document;
    document.set_name(RootName);
    for (const auto &[name, size] : windows) {
        K_XMLNode *element = document.add_child_node(ElementName);
        element->set_attribute(NameAttribute, name);
        element->set_attribute(WidthAttribute, QString::number(size.width()));
        element->set_attribute(HeightAttribute, QString::number(size.height()));
    }
    return document.save_to_file(path, true);
}

inline QStringList StoredWindowNames(const QString &path)
{
    K_XMLParser document;
    QStringList names;
    // A file that is missing or does not load yields an empty list, the same as a file that names
    // no windows.
    if (!document.load_from_file(path))
        return names;
    for (int i = 0; i < document.get_child_nodes_count(); ++i)
        names << document.get_child_node(i)->get_attribute_value(WindowGeometry::NameAttribute);
    return names;
}
