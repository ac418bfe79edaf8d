#pragma once

// Where the texts of a recorded page reach beyond their room: into the next text of their line,
// out of the cell they are clipped to, or across the page frame towards the page's edge.

#include "gui/print/RecordingCanvas.h"

#include <QStringList>

#include <algorithm>
#include <optional>

struct TTextBox
{
    const TRecordedText *Text;
    int Right; // one past the last pixel
    int Bottom;
};

inline std::vector<TTextBox> TextBoxes(const TRecordingCanvas &recorded)
{
    TRecordingCanvas measure;
    measure.WidthPercent = recorded.WidthPercent;
    std::vector<TTextBox> boxes;
    for (const TRecordedText &text : recorded.Texts) {
        measure.SetFont(text.Font);
        boxes.push_back({&text, text.X + measure.TextWidth(text.Text), text.Y + measure.TextHeight(text.Text)});
    }
    return boxes;
}

// One line per fault; none when every text keeps to its room and leaves at least gap pixels
// before the next text of its line.
inline QStringList CrowdedTexts(const TRecordingCanvas &recorded, int gap)
{
    QStringList faults;
    const auto name = [](const TTextBox &box) {
        return QStringLiteral("\"%1\" at %2,%3").arg(box.Text->Text).arg(box.Text->X).arg(box.Text->Y);
    };
    // The frame is the one rectangle outlined with a wide pen.
    const auto frame = std::find_if(recorded.Rects.begin(), recorded.Rects.end(),
                                    [](const TRecordedRect &rect) { return rect.PenWidth > 1; });
    const std::vector<TTextBox> boxes = TextBoxes(recorded);
    for (const TTextBox &box : boxes) {
        const TRecordedText &text = *box.Text;
        if (text.Cell && (text.X < text.Cell->left() || box.Right > text.Cell->right() + 1))
            faults << name(box) + QStringLiteral(" leaves its cell");
        if (frame != recorded.Rects.end()) {
            // Inside the frame a text keeps to the table, a margin as wide as the frame's own
            // away from it; above it, within the frame's edges.
            const int inset = text.Y >= frame->Top ? frame->Left : 0;
            if (text.X < frame->Left + inset || box.Right > frame->Right - inset)
                faults << name(box) + QStringLiteral(" crosses the frame");
        }
        for (const TTextBox &other : boxes) {
            const bool sameLine = other.Text->Y < box.Bottom && text.Y < other.Bottom;
            if (&other != &box && sameLine && other.Text->X >= text.X && other.Text->X < box.Right + gap)
                faults << name(box) + QStringLiteral(" runs into ") + name(other);
        }
    }
    return faults;
}

// One line per text that leaves its line's base line: the heading band's texts share one, and
// every text of the rows (the first row's top at firstRow, rows pitch apart, their font fc high)
// stands on the base line of the row it begins in. The page label across the frame's bottom edge
// is no row's.
inline QStringList OffTheBaseLine(const TRecordingCanvas &recorded, int firstRow, int pitch, int fc)
{
    QStringList faults;
    const auto frame = std::find_if(recorded.Rects.begin(), recorded.Rects.end(),
                                    [](const TRecordedRect &rect) { return rect.PenWidth > 1; });
    if (frame == recorded.Rects.end())
        return {QStringLiteral("no frame")};
    const auto baseLine = [](const TRecordedText &text) { return text.Y + TRecordingCanvas::AscentOf(text.Font.Height); };
    std::optional<int> band;
    for (const TRecordedText &text : recorded.Texts) {
        if (text.Y < frame->Top || text.Y + text.Font.Height > frame->Bottom)
            continue;
        int wanted = 0;
        if (text.Y < firstRow) {
            if (!band)
                band = baseLine(text);
            wanted = *band;
        } else {
            wanted = firstRow + (text.Y - firstRow) / pitch * pitch + TRecordingCanvas::AscentOf(fc);
        }
        if (baseLine(text) != wanted)
            faults << QStringLiteral("\"%1\" at %2,%3 stands on %4, its line on %5")
                          .arg(text.Text)
                          .arg(text.X)
                          .arg(text.Y)
                          .arg(baseLine(text))
                          .arg(wanted);
    }
    return faults;
}

// The texts of the rows under heading (those drawn where it is) that are smaller than the rows'
// font, fc high.
inline QStringList SmallerUnder(const TRecordingCanvas &recorded, const QString &heading, int fc)
{
    const TRecordedText *head = recorded.Find(heading);
    if (!head)
        return {QStringLiteral("no heading ") + heading};
    QStringList smaller;
    for (const TRecordedText &text : recorded.Texts)
        if (text.Cell && text.X == head->X && text.Font.Height < fc)
            smaller << text.Text;
    return smaller;
}
