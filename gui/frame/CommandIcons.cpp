/*
 * Builds icons for the program's commands. Each known theme name maps to a drawing on a 16-unit
 * grid, which is rendered with antialiasing at 16, 24 and 32 px into one QIcon. CommandIcon
 * prefers the desktop theme's icon and uses the drawn one only as a fallback; a name with no
 * drawing gives the theme icon or an empty one. SwitchIcon draws an empty box and a ticked box as
 * the Off and On states. AssignIcons sets the named icons first, then gives every checkable action
 * the box icon, replacing whatever it had.
 */
#include "gui/frame/CommandIcons.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <map>

namespace {

// The drawings are made on a 16 x 16 grid and scaled to each size asked for.
constexpr int GridSize = 16;
// Each icon gets one pixmap at each of these sizes.
const int IconSizes[] = {16, 24, 32};

const QColor Outline(0x40, 0x40, 0x40);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Blue(0x2F, 0x6F, 0xC0);
const QColor Green(0x2E, 0x8B, 0x2E);
const QColor Red(0xC8, 0x32, 0x2D);
const QColor Gold(0xE8, 0xB0, 0x20);
const QColor Grey(0x80, 0x80, 0x80);

using TDrawing = std::function<void(QPainter &)>;

// Widths are in grid units and scale with the icon: a 2.0 pen is 2 px wide at 16 px and 4 px wide
// at 32 px. Round caps and joins soften line ends and corners.
void Pen(QPainter &p, const QColor &color, double width = 1.0)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Page(QPainter &p)
{
    QPainterPath path;
    // The .5 coordinates put 1-unit lines on pixel centres, so at 16 px they cover whole pixels.
    // The outline cuts the top right corner from (9.5, 1.5) to (12.5, 4.5) for the fold.
    path.moveTo(3.5, 1.5);
    path.lineTo(9.5, 1.5);
    path.lineTo(12.5, 4.5);
    path.lineTo(12.5, 14.5);
    path.lineTo(3.5, 14.5);
    path.closeSubpath();
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawPath(path);
    // The fold's back edges close the cut corner.
    p.drawPolyline(QPolygonF{{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}});
}

void TextLines(QPainter &p, int count)
{
    Pen(p, Grey);
    // Lines are 2 units apart from y 6.5. Four lines sit at 6.5, 8.5, 10.5 and 12.5, above the
    // page bottom at 14.5.
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(5, 6.5 + 2 * i), QPointF(11, 6.5 + 2 * i));
}

// half is the arm length from the centre, so the plus spans 2 * half each way.
void Plus(QPainter &p, const QPointF &centre, double half, const QColor &color)
{
    Pen(p, color, 2.0);
    p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    p.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
}

void Minus(QPainter &p, const QPointF &centre, double half, const QColor &color)
{
    Pen(p, color, 2.0);
    p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
}

void Cross(QPainter &p, const QPointF &centre, double half, const QColor &color)
{
    Pen(p, color, 2.0);
    p.drawLine(centre - QPointF(half, half), centre + QPointF(half, half));
    // The second stroke is the other diagonal, from lower left to upper right.
    p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

void Floppy(QPainter &p)
{
    Pen(p, Outline);
    p.setBrush(Blue);
    // The body is an 11-unit rounded square; two inner rectangles are drawn over it.
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1, 1);
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 2.5, 7, 4));
    p.setBrush(Outline);
    p.drawRect(QRectF(5.5, 9.5, 5, 4));
}

void Folder(QPainter &p)
{
    Pen(p, Outline);
    p.setBrush(Gold);
    p.drawPolygon(QPolygonF{{1.5, 3.5}, {6.5, 3.5}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}});
}

void Arrow(QPainter &p, bool forward)
{
    // A bent arrow: back for undo, forward for redo.
    p.save();
    // Translating by 16 and then scaling x by -1 maps x to 16 - x, so redo is undo mirrored. For
    // example, the arrow tip at x = 1 lands at x = 15. save and restore keep this transform from
    // reaching later drawing.
    if (forward) {
        p.translate(GridSize, 0);
        p.scale(-1, 1);
    }
    QPainterPath bend;
    bend.moveTo(4, 6.5);
    bend.cubicTo(9, 6.5, 14, 6.5, 13, 11);
    bend.cubicTo(12.5, 13, 10.5, 13.5, 8, 13.5);
    Pen(p, Blue, 2.0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(Blue);
    // The arrowhead has no outline; only the bend has a pen.
    p.drawPolygon(QPolygonF{{1, 6.5}, {6, 2}, {6, 11}});
    p.restore();
}

void Person(QPainter &p, const QPointF &at, const QColor &color)
{
    Pen(p, Outline);
    p.setBrush(color);
    p.drawEllipse(QRectF(at.x() - 2.5, at.y(), 5, 5));
    // The chord's angles are in sixteenths of a degree. The top half of a 9 x 10 ellipse forms the
    // shoulders, 1 unit below the 5-unit head.
    p.drawChord(QRectF(at.x() - 4.5, at.y() + 6, 9, 10), 0, 180 * 16);
}

void Gear(QPainter &p, const QPointF &centre, double radius)
{
    p.save();
    p.translate(centre);
    Pen(p, Outline);
    p.setBrush(Grey);
    // Eight teeth turned 45 degrees apart go once round. Each tooth is centred on the rim, from
    // 1.5 units outside it to 1.5 units inside.
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.drawRect(QRectF(-1.2, -radius - 1.5, 2.4, 3));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setBrush(Paper);
    // The hole is 2.5 times smaller than the wheel: radius 5 gives a hole of radius 2.
    p.drawEllipse(QPointF(0, 0), radius / 2.5, radius / 2.5);
    p.restore();
}

void Globe(QPainter &p)
{
    Pen(p, Outline);
    p.setBrush(QColor(0x8C, 0xC4, 0xF0));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse 6 units wide gives the meridian, and the line gives the equator.
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void Letter(QPainter &p, const QString &text, const QColor &fill)
{
    Pen(p, Outline);
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont font = p.font();
    font.setBold(true);
    // The pixel size is in grid units, so the letter grows with the icon.
    font.setPixelSize(11);
    p.setFont(font);
    // The text is drawn in the paper colour on the filled circle.
    p.setPen(Paper);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, text);
}

void Screen(QPainter &p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 2.5, 13, 9));
    p.drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
    p.drawLine(QPointF(5, 13.5), QPointF(11, 13.5));
}

const std::map<QString, TDrawing> &Drawings()
{
    // The map is built on the first call and shared afterwards. Each entry composes the helpers
    // above.
    static const std::map<QString, TDrawing> drawings{
        {QStringLiteral("document-new"), [](QPainter &p) { Page(p); Plus(p, {11.5, 11.5}, 3, Green); }},
        {QStringLiteral("document-open"), [](QPainter &p) { Folder(p); }},
        {QStringLiteral("document-save"), [](QPainter &p) { Floppy(p); }},
        {QStringLiteral("document-save-as"), [](QPainter &p) {
             Floppy(p);
             Pen(p, Red, 2.0);
             p.drawLine(QPointF(9, 14), QPointF(15, 8));
         }},
        {QStringLiteral("insert-object"), [](QPainter &p) {
             // The shifts add up to zero (-1.5, +3, -1.5), so the two pages sit 3 units apart and
             // the plus is drawn on the unshifted grid.
             p.translate(-1.5, 0);
             Page(p);
             p.translate(3, 0);
             Page(p);
             p.translate(-1.5, 0);
             Plus(p, {8, 9.5}, 2.5, Green);
         }},
        {QStringLiteral("emblem-favorite"), [](QPainter &p) {
             QPolygonF star;
             for (int i = 0; i < 10; ++i) {
                 const double radius = i % 2 == 0 ? 7 : 3;
                 // Ten points, 36 degrees apart, alternate between radius 7 and radius 3, starting
                 // straight up. Point 0 is the top tip at (8, 1.5).
                 const double angle = -M_PI / 2 + i * M_PI / 5;
                 star << QPointF(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
             }
             Pen(p, Outline);
             p.setBrush(Gold);
             p.drawPolygon(star);
         }},
        {QStringLiteral("contact-new"), [](QPainter &p) { Person(p, {6, 1.5}, Blue); Plus(p, {12.5, 4.5}, 2.5, Green); }},
        {QStringLiteral("system-users"), [](QPainter &p) { Person(p, {10.5, 1.5}, Grey); Person(p, {5.5, 2.5}, Blue); }},
        {QStringLiteral("input-keyboard"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Paper);
             p.drawRoundedRect(QRectF(0.5, 4.5, 15, 8), 1, 1);
             p.setBrush(Outline);
             for (int row = 0; row < 2; ++row)
                 for (int key = 0; key < 5; ++key)
                     p.drawRect(QRectF(2.5 + 2.4 * key, 6.5 + 2.5 * row, 1, 1));
         }},
        {QStringLiteral("accessories-calculator"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Grey);
             p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 1, 1);
             p.setBrush(Paper);
             p.drawRect(QRectF(5, 3, 6, 3));
             for (int row = 0; row < 3; ++row)
                 for (int key = 0; key < 3; ++key)
                     p.drawRect(QRectF(5 + 2.2 * key, 7.5 + 2.2 * row, 1.2, 1.2));
         }},
        {QStringLiteral("edit-undo"), [](QPainter &p) { Arrow(p, false); }},
        {QStringLiteral("edit-redo"), [](QPainter &p) { Arrow(p, true); }},
        {QStringLiteral("document-print"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(Grey);
             p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 10.5, 7, 4));
         }},
        {QStringLiteral("view-fullscreen"), [](QPainter &p) {
             Screen(p);
             Pen(p, Blue, 1.5);
             p.drawPolyline(QPolygonF{{3.5, 6}, {3.5, 4.5}, {5.5, 4.5}});
             p.drawPolyline(QPolygonF{{10.5, 4.5}, {12.5, 4.5}, {12.5, 6}});
             p.drawPolyline(QPolygonF{{3.5, 8}, {3.5, 9.5}, {5.5, 9.5}});
             p.drawPolyline(QPolygonF{{10.5, 9.5}, {12.5, 9.5}, {12.5, 8}});
         }},
        {QStringLiteral("x-office-spreadsheet"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Paper);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawRect(QRectF(3.5, 8, 2, 5));
             p.setBrush(Green);
             p.drawRect(QRectF(7, 4, 2, 9));
             p.setBrush(Red);
             p.drawRect(QRectF(10.5, 6, 2, 7));
         }},
        {QStringLiteral("x-office-document"), [](QPainter &p) { Page(p); TextLines(p, 4); }},
        {QStringLiteral("document-properties"), [](QPainter &p) { Page(p); TextLines(p, 2); Gear(p, {10.5, 11}, 2.5); }},
        {QStringLiteral("list-add"), [](QPainter &p) { Plus(p, {8, 8}, 5.5, Green); }},
        {QStringLiteral("list-remove"), [](QPainter &p) { Minus(p, {8, 8}, 5.5, Red); }},
        {QStringLiteral("object-flip-vertical"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Green);
             p.drawPolygon(QPolygonF{{8, 1}, {13, 6.5}, {3, 6.5}});
             p.setBrush(Red);
             p.drawPolygon(QPolygonF{{8, 15}, {13, 9.5}, {3, 9.5}});
         }},
        {QStringLiteral("media-playback-stop"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Red);
             p.drawRect(QRectF(3.5, 3.5, 9, 9));
         }},
        {QStringLiteral("preferences-system"), [](QPainter &p) { Gear(p, {8, 8}, 5); }},
        {QStringLiteral("preferences-system-network"), [](QPainter &p) { Globe(p); Gear(p, {11.5, 11.5}, 2.5); }},
        {QStringLiteral("network-server"), [](QPainter &p) {
             Pen(p, Outline);
             for (int unit = 0; unit < 3; ++unit) {
                 p.setBrush(Grey);
                 p.drawRect(QRectF(2.5, 1.5 + 4.5 * unit, 11, 3.5));
                 p.setBrush(Green);
                 p.drawEllipse(QRectF(10.5, 2.5 + 4.5 * unit, 1.5, 1.5));
             }
         }},
        {QStringLiteral("document-send"), [](QPainter &p) {
             Page(p);
             Pen(p, Green, 2.0);
             p.drawLine(QPointF(6, 10), QPointF(14, 10));
             p.drawPolyline(QPolygonF{{11, 7}, {14, 10}, {11, 13}});
         }},
        {QStringLiteral("web-browser"), [](QPainter &p) { Globe(p); }},
        {QStringLiteral("system-software-update"), [](QPainter &p) {
             Pen(p, Green, 2.0);
             p.setBrush(Qt::NoBrush);
             // The arc starts at 60 degrees and runs 280 degrees counter-clockwise to 340. That
             // leaves an 80-degree gap on the upper right, where the arrowhead is drawn.
             p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(Green);
             p.drawPolygon(QPolygonF{{9, 0.5}, {14, 3}, {9.5, 6.5}});
         }},
        {QStringLiteral("edit-clear"), [](QPainter &p) { Screen(p); Cross(p, {8, 7}, 2.5, Red); }},
        {QStringLiteral("edit-delete"), [](QPainter &p) { Cross(p, {8, 8}, 5, Red); }},
        {QStringLiteral("help-contents"), [](QPainter &p) { Letter(p, QStringLiteral("?"), Blue); }},
        {QStringLiteral("help-about"), [](QPainter &p) { Letter(p, QStringLiteral("i"), Blue); }},
        {QStringLiteral("application-exit"), [](QPainter &p) {
             Pen(p, Outline);
             p.setBrush(Gold);
             p.drawRect(QRectF(2.5, 1.5, 7, 13));
             Pen(p, Red, 2.0);
             p.drawLine(QPointF(7, 8), QPointF(14.5, 8));
             p.drawPolyline(QPolygonF{{12, 5.5}, {14.5, 8}, {12, 10.5}});
         }},
    };
    return drawings;
}

QPixmap Render(const TDrawing &drawing, int size)
{
    QPixmap pixmap(size, size);
    // Unpainted corners stay transparent. Scaling by size / 16 maps the grid onto the pixmap: 24
    // px gives a factor of 1.5.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / GridSize, double(size) / GridSize);
    drawing(painter);
    return pixmap;
}

void CheckBox(QPainter &p, bool ticked)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (!ticked)
        return;
    Pen(p, Green, 2.2);
    // The tick is drawn only in the On picture.
    p.drawPolyline(QPolygonF{{4.5, 8}, {7, 10.5}, {11.5, 5}});
}

} // namespace

QIcon CommandIcon(const QString &themeName)
{
    QIcon drawn;
    const auto found = Drawings().find(themeName);
    if (found != Drawings().end()) {
        for (int size : IconSizes)
            drawn.addPixmap(Render(found->second, size));
    }
    // The theme's icon wins when the theme has one; otherwise the drawn icon is used, which is
    // empty for an unknown name.
    return QIcon::fromTheme(themeName, drawn);
}

QIcon SwitchIcon()
{
    QIcon icon;
    for (int size : IconSizes) {
        // Both states are given for the Normal mode at every size, so a checked action shows the
        // tick.
        icon.addPixmap(Render([](QPainter &p) { CheckBox(p, false); }, size), QIcon::Normal, QIcon::Off);
        icon.addPixmap(Render([](QPainter &p) { CheckBox(p, true); }, size), QIcon::Normal, QIcon::On);
    }
    return icon;
}

void AssignIcons(const std::vector<TIconOf> &icons, const QList<QAction *> &all)
{
    for (const TIconOf &icon : icons)
        icon.action->setIcon(CommandIcon(QLatin1String(icon.themeName)));
    const QIcon box = SwitchIcon();
    // This loop runs after the named icons, so a checkable action gets the box even when it is
    // also listed in icons.
    for (QAction *action : all) {
        if (action->isCheckable())
            action->setIcon(box);
    }
}
