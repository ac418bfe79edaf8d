/*
 * Renders TAboutForm with a given look and checks its painted picture and the layout of its
 * labels. Each test stops the form's Timer first, so the picture stays as it was built.
 */
#include "gui/frame/TAboutForm.h"

#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

// The picture's texts are white on the dark band: a white pixel at an edge is a text cut there.
TEST(TAboutFormTest, TheTitleAndSubtitleStayClearOfBothEdges)
{
    TAboutLook longTitle;
    longTitle.title = QStringLiteral("Ravo Лидер");
    // Both the default look and one with a longer title are checked.
    for (const TAboutLook &look : {TAboutLook(), longTitle}) {
        SCOPED_TRACE(look.title.toStdString());
        TAboutForm about(QStringLiteral("1.2.3"), nullptr, look);
        about.Timer->stop();
        const QImage picture = about.grab().toImage();
        // Only the upper two thirds are scanned, the band where the title and subtitle are
        // painted.
        const int band = picture.height() * 2 / 3;
        for (int y = 0; y < band; ++y) {
            // Four pixel columns at each edge; a lightness of 200 or more there counts as text
            // reaching the edge.
            for (int x :
                 {0, 1, 2, 3, picture.width() - 4, picture.width() - 3, picture.width() - 2, picture.width() - 1}) {
                const QColor pixel = picture.pixelColor(x, y);
                ASSERT_LT(pixel.lightness(), 200) << "text at (" << x << ", " << y << ")";
            }
        }
    }
}

// The version stands clear of "Версия:" whatever the font, placed or laid out.
TEST(TAboutFormTest, TheVersionStandsClearOfItsLabel)
{
    TAboutLook placed;
    // With versionAt set, the version is placed at that point; without it, the form lays the
    // version out itself.
    placed.versionAt = QPoint(15, 205);
    for (const TAboutLook &look : {TAboutLook(), placed}) {
        TAboutForm about(QStringLiteral("10.20.30.40"), nullptr, look);
        about.Timer->stop();
        about.show();
        QLabel *label = nullptr;
        for (QLabel *candidate : about.findChildren<QLabel *>())
            if (candidate->text() == QStringLiteral("Версия:"))
                label = candidate;
        ASSERT_NE(label, nullptr);
        // The label's text ends at its x plus the advance of its text in its own font, which can
        // be short of the widget's width.
        const int labelEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_GT(about.VersLabel->x(), labelEnd) << "placed: " << look.versionAt.has_value();
        // The version and its label share one row.
        EXPECT_EQ(about.VersLabel->y(), label->y());
    }
}
