/*
 * Tests the print-page layout helpers. They cover the screen page size, font units derived from a
 * page size, page size limits and text fitting. The rest concerns TPageFrame, which draws a page's
 * headings, border and footer and then gives the positions of table rows, columns, cells, lines
 * and silver bands. Drawing goes to a TRecordingCanvas, which records texts, rectangles and lines
 * with their fonts and brushes. Positions are therefore compared as plain numbers.
 */
#include "gui/print/PageFrame.h"

#include "gui/print/RecordingCanvas.h"

#include <gtest/gtest.h>

TEST(PageFrameTest, ScreenPagesAreHalvedToAtMost4000PixelsInTheirProportion)
{
    // The width is halved until at most 4000 and the height follows the printer's proportion. 4001
    // by 6000 halves to 2000, and 2000 × 6000 / 4001 ≈ 2999.25 gives 2999. 9917 is halved twice,
    // to 2479. A zero width gives an empty size.
    const struct {
        QSize printer;
        QSize screen;
    } cases[] = {
        {{4760, 6814}, {2380, 3407}},
        {{4000, 5000}, {4000, 5000}},
        {{4001, 6000}, {2000, 2999}},
        {{9917, 14033}, {2479, 3508}},
        {{0, 100}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScreenPageSize(c.printer), c.screen) << c.printer.width();
}

TEST(PageFrameTest, FontUnitsRoundHalvesToEven)
{
    const TPageMetrics m = PageMetricsOf({2380, 3407});
    EXPECT_EQ(m.FHCommon, 57);
    EXPECT_EQ(m.FHTitle, 86); // 85.5
    EXPECT_EQ(PageMetricsOf({3000, 2010}).FHTitle, 75); // 50 * 1.5
    EXPECT_EQ(PageMetricsOf({30, 20}).FHCommon, 0);     // 0.5
    EXPECT_EQ(PageMetricsOf({90, 20}).FHCommon, 2);     // 1.5
    // Negative halves go to the even neighbour too: -2.5 gives -2 and -3.5 gives -4.
    EXPECT_EQ(RoundRatio(-5, 2), -2);
    EXPECT_EQ(RoundRatio(-7, 2), -4);
}

TEST(PageFrameTest, PagesBeyond16BitsOrA256MegabytePictureAreRefused)
{
    // Each side must lie between 1 and 32767; a zero side is refused.
    EXPECT_TRUE(PageSizeFits({32767, 1}));
    EXPECT_FALSE(PageSizeFits({1, 32768}));
    EXPECT_FALSE(PageSizeFits({0, 10}));
    // 8192 by 8192 is 67,108,864 pixels, 256 MiB at four bytes a pixel; one more row goes over.
    EXPECT_TRUE(PagePictureFits({8192, 8192}));
    EXPECT_FALSE(PagePictureFits({8192, 8193}));
}

TEST(PageFrameTest, FitTextShortensWithDotsAndNeverSplitsASurrogatePair)
{
    TRecordingCanvas canvas;
    canvas.SetFont({PageBodyFamily, 10, false, false}); // 5 pixels a character
    const struct {
        int width;
        QString text;
        QString fitted;
    } cases[] = {
        {36, QStringLiteral("Команда"), QStringLiteral("Команда")},
        {35, QStringLiteral("Команда"), QStringLiteral("Кома...")},
        {15, QStringLiteral("Команда"), QStringLiteral("...")},
        {14, QStringLiteral("Команда"), QStringLiteral("...")},
        {30, QStringLiteral("ab\U0001F600cd"), QStringLiteral("ab...")},
        {35, QStringLiteral("ab\U0001F600cd!"), QStringLiteral("ab\U0001F600...")},
        {-5, QString(), QStringLiteral("...")},
    };
    // Too narrow for more than the dots, only "..." remains, even at 14 or a negative width. A cut
    // that would fall inside the emoji's surrogate pair drops the whole pair.
    for (const auto &c : cases)
        EXPECT_EQ(FitText(canvas, c.width, c.text), c.fitted) << c.width;
}

TEST(PageFrameTest, TheFrameHeadingsAndRowsFollowThePageSize)
{
    TRecordingCanvas canvas;
    TPageFrame frame(PageMetricsOf({2380, 3407})); // FC 57, FT 86, L 21, W 2296
    frame.Draw(canvas, {QStringLiteral("Ravo"), QStringLiteral("Итоги"), QStringLiteral("Кубок"),
                        QStringLiteral("  Страница 2  ")});

    ASSERT_GE(canvas.Rects.size(), 2u);
    EXPECT_EQ(canvas.Rects[0].Right, 2380);
    EXPECT_EQ(canvas.Rects[0].Bottom, 3407);
    const TRecordedText *right = canvas.Find(QStringLiteral("Ravo"));
    ASSERT_TRUE(right);
    // The bold right heading, four characters at 43 each, ends at the right margin: 2380 - 21 -
    // 172.
    EXPECT_EQ(right->X, 2380 - 21 - 4 * 43);
    EXPECT_EQ(right->Y, 12);
    EXPECT_TRUE(right->Font.Bold);
    const TRecordedText *title = canvas.Find(QStringLiteral("Итоги"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->X, 21);
    EXPECT_EQ(title->Y, 21);
    // The name box runs from the title's end + 2L to the right heading's start - L.
    const TRecordedText *name = canvas.Find(QStringLiteral("Кубок"));
    ASSERT_TRUE(name);
    const QRect box(QPoint(5 * 43 + 42, 21), QPoint(2380 - 42 - 172 - 1, 86 + 21 - 1));
    EXPECT_EQ(name->Cell, box);
    // The name is centred in its box at 43 pixels a character.
    EXPECT_EQ(name->X, box.left() + (box.width() - 5 * 43) / 2);
    EXPECT_TRUE(name->Font.Italic);

    // The border starts at frame.Top, 150.
    EXPECT_EQ(frame.Top(), 86 + 21 + 43);
    const TRecordedRect &border = canvas.Rects[1];
    EXPECT_EQ(border.Left, 21);
    EXPECT_EQ(border.Top, 150);
    EXPECT_EQ(border.Right, 2380 - 21);
    EXPECT_EQ(border.Bottom, 3407 - (21 + 28));
    EXPECT_EQ(border.PenWidth, 7);
    const TRecordedText *label = canvas.Find(QStringLiteral("  Страница 2  "));
    ASSERT_TRUE(label);
    // The footer is centred at 28 pixels a character and sits one common unit plus the margin
    // above the page bottom.
    EXPECT_EQ(label->X, (2380 - 14 * 28) / 2);
    EXPECT_EQ(label->Y, 3407 - 21 - 57);
    EXPECT_EQ(label->Font.Height, 57);
    // Draw leaves the canvas in the plain common font, ready for body rows.
    EXPECT_EQ(canvas.Font().Height, 57);
    EXPECT_FALSE(canvas.Font().Bold);

    // Row 1 starts 86 below the border top and each row adds 63, so row 1 is at 299 and row 2 at
    // 362.
    EXPECT_EQ(frame.RowY(1), 150 + 86 + 63);
    EXPECT_EQ(frame.X(7), 42 + 161);
    EXPECT_EQ(frame.TableRight(), 42 + 2296);
    // The cell spans x 42 to 203, 161 wide, and is one common unit, 57, high at row 2's y.
    frame.Cell(canvas, 2, 42, 203, 65, QStringLiteral("7."));
    EXPECT_EQ(canvas.Texts.back().Cell, QRect(42, 150 + 86 + 126, 161, 57));
    frame.LineBelow(canvas, 1);
    frame.LineAbove(canvas, 2);
    ASSERT_EQ(canvas.Lines.size(), 2u);
    // LineBelow(1) lies 3 below row 1's text (299 + 57 + 3) and LineAbove(2) 3 above row 2 (362 -
    // 3); both run to TableRight, 2338.
    EXPECT_EQ(canvas.Lines[0].Y1, 299 + 57 + 3);
    EXPECT_EQ(canvas.Lines[1].Y1, 362 - 3);
    EXPECT_EQ(canvas.Lines[0].X2, 2380 - 42);
}

TEST(PageFrameTest, ABandIsSilverAndLeavesTheRowsBoldOnWhite)
{
    TRecordingCanvas canvas;
    TPageFrame frame(PageMetricsOf({2380, 3407}));
    // An empty footer text draws no footer.
    frame.Draw(canvas, {QStringLiteral("Ravo"), QStringLiteral("T"), QString(), QString()});
    EXPECT_EQ(canvas.Find(QStringLiteral("  Страница 2  ")), nullptr);
    frame.BeginBand(canvas, 31, 2349);
    const TRecordedRect &band = canvas.Rects.back();
    EXPECT_EQ(band.Brush, QColor(0xC0, 0xC0, 0xC0));
    // The band covers a 57-high strip 57 below the border top, widened by 19 above and below: 188
    // to 283.
    EXPECT_EQ(band.Top, 150 + 57 - 19);
    EXPECT_EQ(band.Bottom, 150 + 57 + 57 + 19);
    canvas.TextOut(100, frame.BandTextY(), QStringLiteral("М"));
    frame.EndBand(canvas);
    canvas.TextOut(100, 400, QStringLiteral("x"));
    // Text drawn between BeginBand and EndBand has the silver background; after EndBand text is
    // bold on white.
    EXPECT_EQ(canvas.Texts[canvas.Texts.size() - 2].Background, QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(canvas.Texts.back().Background, QColor(Qt::white));
    EXPECT_TRUE(canvas.Texts.back().Font.Bold);
}
