#pragma once

// A table laid out in pages, as the print preview shows and prints it.

#include "gui/print/PageFrame.h"

class IPageSource
{
public:
    virtual ~IPageSource() = default;
    // Splits the table into pages for the orientation; the drawing follows the last split.
    virtual int CountPages(bool landscape) = 0;
    // Page 1 .. pageCount on a canvas of the metrics' size; a page beyond the last has only its
    // frame and headings.
    virtual void DrawPage(IPageCanvas &canvas, const TPageMetrics &metrics, int page, int pageCount) = 0;
};
