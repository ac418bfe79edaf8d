#include "gui/frame/WindowGeometry.h"

#include "core/formats/TextLines.h"
#include "core/xml/K_XMLNode.h"
#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>
#include <optional>

namespace WindowGeometry {

namespace {

// The attribute's value as an int; nothing when it is absent; an error when it is not a
// decimal integer.
struct TReadValue
{
    bool present = false;
    bool broken = false;
    int value = 0;
};

TReadValue ReadInt(const K_XMLNode &element, const QString &name)
{
    if (!element.attribute_exists(name))
        return {};
    const std::optional<qint64> number = ParseDecimal(element.get_attribute_value(name));
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return {true, true, 0};
    return {true, false, static_cast<int>(*number)};
}

void MoveOnScreen(QWidget &wnd, const QPoint &position)
{
    wnd.move(RavoPlatform::PlaceOnScreen(position, wnd.size()));
}

void RestoreDefault(QWidget &wnd)
{
    wnd.resize(DefaultWidth, DefaultHeight);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize area = screen ? screen->geometry().size() : QSize(DefaultWidth, DefaultHeight);
    MoveOnScreen(wnd, {(area.width() - DefaultWidth) / 2, (area.height() - DefaultHeight) / 2});
}

// Applies the stored size and position in order; a broken value ends the restore with what came
// before it. True when the window is to come back maximised.
bool RestoreFromElement(const K_XMLNode &element, QWidget &wnd)
{
    const TReadValue width = ReadInt(element, WidthAttribute);
    if (width.broken)
        return false;
    if (width.present && width.value > 0)
        wnd.resize(width.value, wnd.height());
    const TReadValue height = ReadInt(element, HeightAttribute);
    if (height.broken)
        return false;
    if (height.present && height.value > 0)
        wnd.resize(wnd.width(), height.value);
    const TReadValue left = ReadInt(element, LeftAttribute);
    if (left.broken)
        return false;
    if (left.present)
        wnd.move(left.value, wnd.y());
    const TReadValue top = ReadInt(element, TopAttribute);
    if (top.broken)
        return false;
    if (top.present)
        wnd.move(wnd.x(), top.value);
    const TReadValue max = ReadInt(element, MaxAttribute);
    return max.present && !max.broken && max.value > 0;
}

// Windows whose geometry older versions stored under another name: the games list under no name
// at all, the report windows under their class names.
struct TFormerName
{
    QString name;
    QString formerName;
};
const TFormerName FormerNames[] = {
    {QStringLiteral("FormOnline"), QString()},
    {QStringLiteral("FormReport"), QStringLiteral("TFormReport")},
    {QStringLiteral("FormReportEdit"), QStringLiteral("TFormReportEdit")},
};

} // namespace

K_XMLNode *FindWindowElement(const K_XMLNode &document, const QString &name)
{
    for (int index = 0; index < document.get_child_nodes_count(); ++index) {
        K_XMLNode *element = document.get_child_node(index);
        if (element->get_name() == ElementName && element->get_attribute_value(NameAttribute) == name)
            return element;
    }
    return nullptr;
}

namespace {

// The window's element, or when there is none the one an older version stored under the
// window's former name.
K_XMLNode *FindWindowElementOrFormer(const K_XMLNode &document, const QString &name)
{
    if (K_XMLNode *element = FindWindowElement(document, name))
        return element;
    for (const TFormerName &former : FormerNames) {
        if (former.name == name)
            return FindWindowElement(document, former.formerName);
    }
    return nullptr;
}

} // namespace

void StoreWindowDimensions(K_XMLNode &document, const QWidget &wnd)
{
    K_XMLNode *element = FindWindowElementOrFormer(document, wnd.objectName());
    if (element == nullptr)
        element = document.add_child_node(ElementName);
    // An element found under its former name takes the window's name from now on.
    element->set_attribute(NameAttribute, wnd.objectName());
    if (wnd.isMaximized()) {
        element->set_attribute(MaxAttribute, QStringLiteral("1"));
        return;
    }
    element->set_attribute(MaxAttribute, QStringLiteral("0"));
    element->set_attribute(WidthAttribute, QString::number(wnd.width()));
    element->set_attribute(HeightAttribute, QString::number(wnd.height()));
    element->set_attribute(TopAttribute, QString::number(wnd.y()));
    element->set_attribute(LeftAttribute, QString::number(wnd.x()));
}

void RestoreWindowDimensions(const K_XMLNode *document, QWidget &wnd)
{
    if (document == nullptr)
        return;
    if (const K_XMLNode *element = FindWindowElementOrFormer(*document, wnd.objectName())) {
        const bool maximised = RestoreFromElement(*element, wnd);
        // Moving a window takes it out of the maximised state: place it first.
        MoveOnScreen(wnd, wnd.pos());
        if (maximised) {
            wnd.setWindowState(wnd.windowState() & ~Qt::WindowMaximized);
            wnd.setWindowState(wnd.windowState() | Qt::WindowMaximized);
        }
    } else {
        RestoreDefault(wnd);
    }
}

} // namespace WindowGeometry
