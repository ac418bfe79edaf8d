/*
 * Tests storing and restoring window geometry in an XML document. StoreWindowDimensions writes one
 * element per window, keyed by the window's object name, holding size, position and a maximised
 * flag. RestoreWindowDimensions reads that element back into a window of the same name. Restore
 * stops at the first value it cannot read and skips a zero width. It moves an off-screen position
 * back onto the screen and fits a stored size inside it. With no matching element it opens the
 * window at a default size centred on the screen. Elements stored under a window's former name are
 * found and taken over.
 */
#include "gui/frame/WindowGeometry.h"

#include "core/xml/K_XMLParser.h"
#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace WindowGeometry;

namespace {

// Elements are matched by object name, so each window is built with the name it stores or looks
// up.
std::unique_ptr<QWidget> Window(const QString &name)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(name);
    return window;
}

// Adds an element named for a window with the given attributes, values kept as raw text so tests
// can store broken ones.
K_XMLNode &AddElement(K_XMLParser &document, const QString &name,
                      const std::vector<std::pair<QString, QString>> &attributes)
{
    K_XMLNode *element = document.add_child_node(ElementName);
    element->set_attribute(NameAttribute, name);
    for (const auto &[attribute, value] : attributes)
        element->set_attribute(attribute, value);
    return *element;
}

} // namespace

TEST(WindowGeometryTest, StoreWritesNormalGeometryAndAMaximisedWindowKeepsItsLastNormalSize)
{
    K_XMLParser document;
    document.set_name(RootName);
    auto window = Window(QStringLiteral("FormChamp"));
    window->setGeometry(40, 30, 500, 400);
    StoreWindowDimensions(document, *window);
    K_XMLNode *element = FindWindowElement(document, QStringLiteral("FormChamp"));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->get_attribute_value(WidthAttribute), QStringLiteral("500"));
    EXPECT_EQ(element->get_attribute_value(HeightAttribute), QStringLiteral("400"));
    // Left and top are compared with the window's own x and y, which the platform may have moved
    // from 40 and 30.
    EXPECT_EQ(element->get_attribute_value(LeftAttribute), QString::number(window->x()));
    EXPECT_EQ(element->get_attribute_value(TopAttribute), QString::number(window->y()));
    EXPECT_EQ(element->get_attribute_value(MaxAttribute), QStringLiteral("0"));

    // Storing the maximised window reuses the same element: the flag turns to 1 and the normal
    // width of 500 is kept.
    window->showMaximized();
    StoreWindowDimensions(document, *window);
    EXPECT_EQ(document.get_child_nodes_count(), 1);
    EXPECT_EQ(element->get_attribute_value(MaxAttribute), QStringLiteral("1"));
    EXPECT_EQ(element->get_attribute_value(WidthAttribute), QStringLiteral("500"));

    auto comesBack = Window(QStringLiteral("FormChamp"));
    // The window comes back at its normal 500 by 400 size and maximised.
    RestoreWindowDimensions(&document, *comesBack);
    EXPECT_EQ(comesBack->size(), QSize(500, 400));
    EXPECT_TRUE(comesBack->windowState().testFlag(Qt::WindowMaximized));
}

TEST(WindowGeometryTest, RestoreAppliesStoredValuesUntilABrokenOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        const char *what;
        std::vector<std::pair<QString, QString>> attributes;
        QRect expected;
    };
    // Each case starts from a window at 5, 6 sized 111 by 99, and values apply in the order width,
    // height, left, top. A height of "2x" keeps the width of 300 but stops before the position,
    // giving 5, 6, 300 by 99. A zero width is skipped while the rest still applies. A left of -8
    // moves to the screen's left edge.
    const std::vector<Case> cases{
        {"all values", {{WidthAttribute, "300"}, {HeightAttribute, "200"}, {LeftAttribute, "15"}, {TopAttribute, "25"}},
         QRect(15, 25, 300, 200)},
        {"left -8 comes back on the screen", {{WidthAttribute, "300"}, {HeightAttribute, "200"}, {LeftAttribute, "-8"}, {TopAttribute, "25"}},
         QRect(screen.left(), 25, 300, 200)},
        {"zero width keeps the width", {{WidthAttribute, "0"}, {HeightAttribute, "200"}, {LeftAttribute, "15"}, {TopAttribute, "25"}},
         QRect(15, 25, 111, 200)},
        {"broken height ends the restore", {{WidthAttribute, "300"}, {HeightAttribute, "2x"}, {LeftAttribute, "15"}, {TopAttribute, "25"}},
         QRect(5, 6, 300, 99)},
        {"broken top keeps the left", {{WidthAttribute, "300"}, {HeightAttribute, "200"}, {LeftAttribute, "15"}, {TopAttribute, "top"}},
         QRect(15, 6, 300, 200)},
    };
    for (const Case &c : cases) {
        K_XMLParser document;
        AddElement(document, QStringLiteral("DigForm"), c.attributes);
        auto window = Window(QStringLiteral("DigForm"));
        window->setGeometry(5, 6, 111, 99);
        RestoreWindowDimensions(&document, *window);
        EXPECT_EQ(QRect(window->pos(), window->size()), c.expected) << c.what;
        // No element here carries the maximised flag, so every window stays normal.
        EXPECT_FALSE(window->windowState().testFlag(Qt::WindowMaximized)) << c.what;
    }
}

TEST(WindowGeometryTest, WindowWithoutAnElementOpensAtTheDefaultSizeInTheMiddleOfTheScreen)
{
    K_XMLParser document;
    // The only element belongs to another window, so StatAllForm finds nothing of its own.
    AddElement(document, QStringLiteral("FormMain"), {{WidthAttribute, "300"}});
    auto window = Window(QStringLiteral("StatAllForm"));
    RestoreWindowDimensions(&document, *window);
    EXPECT_EQ(window->size(), QSize(DefaultWidth, DefaultHeight));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The screen size less the default size, halved, then passed through PlaceOnScreen gives the
    // expected corner.
    const QPoint centred((screen.width() - DefaultWidth) / 2, (screen.height() - DefaultHeight) / 2);
    EXPECT_EQ(window->pos(), RavoPlatform::PlaceOnScreen(centred, window->size()));

    auto untouched = Window(QStringLiteral("StatAllForm"));
    untouched->setGeometry(5, 6, 111, 99);
    // A null document leaves the window exactly as it was, without even applying the default size.
    RestoreWindowDimensions(nullptr, *untouched);
    EXPECT_EQ(QRect(untouched->pos(), untouched->size()), QRect(5, 6, 111, 99));
}

// A stored size from a larger screen, or a broken one, opens the window inside the screen it has
// now, frame included, and is stored again at the size it opened with.
TEST(WindowGeometryTest, AStoredSizeBeyondTheScreenOpensInsideItAndIsStoredAsShown)
{
    K_XMLParser document;
    document.set_name(RootName);
    // Width at the int maximum, height 5000 and left -2251 all lie beyond an ordinary screen.
    AddElement(document, QStringLiteral("FormChamp"),
               {{WidthAttribute, QStringLiteral("2147483647")}, {HeightAttribute, QStringLiteral("5000")},
                {LeftAttribute, QStringLiteral("-2251")}, {TopAttribute, QStringLiteral("40")}});
    auto window = Window(QStringLiteral("FormChamp"));
    RestoreWindowDimensions(&document, *window);
    window->show();
    const QRect area = window->screen()->availableGeometry();
    // Placement can settle after show, so the check waits until the whole frame, title bar
    // included, lies in the available area.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }))
        << window->frameGeometry().width() << "×" << window->frameGeometry().height() << " at "
        << window->frameGeometry().x() << "," << window->frameGeometry().y();

    // Storing after show writes the size the window opened at, so the stored values now fit the
    // screen.
    StoreWindowDimensions(document, *window);
    const K_XMLNode *element = FindWindowElement(document, QStringLiteral("FormChamp"));
    EXPECT_LE(element->get_attribute_value(WidthAttribute).toInt(), area.width());
    EXPECT_LE(element->get_attribute_value(HeightAttribute).toInt(), area.height());
    EXPECT_GE(element->get_attribute_value(LeftAttribute).toInt(), area.left());
}

// Older versions stored the games list under no name and the report windows under their class
// names: each window finds its geometry there, and stores it under its own name from then on.
TEST(WindowGeometryTest, AWindowFindsTheGeometryStoredUnderItsFormerNameAndTakesItOver)
{
    // Each case pairs a window's name with the name its geometry was stored under before; the
    // empty former name is the nameless element.
    const struct
    {
        const char *name;
        const char *former;
    } cases[] = {{"FormOnline", ""}, {"FormReport", "TFormReport"}, {"FormReportEdit", "TFormReportEdit"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        K_XMLParser document;
        document.set_name(RootName);
        AddElement(document, QString::fromLatin1(c.former), {{WidthAttribute, "610"}, {HeightAttribute, "430"}});
        auto window = Window(QString::fromLatin1(c.name));
        RestoreWindowDimensions(&document, *window);
        // No element carries the window's own name, so the size comes from the former one.
        EXPECT_EQ(window->size(), QSize(610, 430));

        window->resize(620, 440);
        StoreWindowDimensions(document, *window);
        // After storing there is one element, named after the window and holding the new width:
        // the former element was taken over, not duplicated.
        ASSERT_EQ(document.get_child_nodes_count(), 1);
        EXPECT_EQ(document.get_child_node(0)->get_attribute_value(NameAttribute), QString::fromLatin1(c.name));
        EXPECT_EQ(document.get_child_node(0)->get_attribute_value(WidthAttribute), QStringLiteral("620"));

        // The element of the window's own name wins over the former one.
        AddElement(document, QString::fromLatin1(c.former), {{WidthAttribute, "500"}, {HeightAttribute, "400"}});
        auto again = Window(QString::fromLatin1(c.name));
        RestoreWindowDimensions(&document, *again);
        EXPECT_EQ(again->size(), QSize(620, 440));
    }
    // Another window does not take a nameless element for its own.
    K_XMLParser document;
    AddElement(document, QString(), {{WidthAttribute, "610"}, {HeightAttribute, "430"}});
    auto other = Window(QStringLiteral("FormChamp"));
    RestoreWindowDimensions(&document, *other);
    // The nameless element is ignored, so the window opens at the default size.
    EXPECT_EQ(other->size(), QSize(DefaultWidth, DefaultHeight));
}
