/*
 * Draws a grid whose top rows and left columns stay put over an IGridCellModel, scrolling whole
 * rows and columns. TopRow and LeftCol turn the scroll bar values into model indices, and CellRect
 * and CellAt use them to map cells to viewport pixels and back. m_shown holds the visible cells
 * with their texts: resizing, scrolling and ModelReplaced refill it, painting walks it, and
 * ModelReplaced compares old against new to repaint only the cells that changed. Mouse moves track
 * the hovered cell in m_cur_cell and repaint the highlight of the old and new cell, while releases
 * and double clicks go out as signals.
 */
#include "gui/grid/TFrozenGrid.h"

#include "gui/frame/StyleColours.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

const QString CellFontName = QStringLiteral("Tahoma");

} // namespace

TFrozenGrid::TFrozenGrid(const IGridCellModel &model, QWidget *parent, int row_height)
    : QAbstractScrollArea(parent)
    , m_layout(&model)
    , m_row_height(row_height)
    , m_font(CellFontName, 8)
    , m_bold_font(CellFontName, 8)
{
    m_bold_font.setBold(true);
    setObjectName(QStringLiteral("TableGr"));
    // Tracking on both the viewport and the area lets mouseMoveEvent follow the hover with no
    // button held.
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QRegion TFrozenGrid::ModelReplaced(bool same_shape, int top_row, int left_col)
{
    // Clearing the hover only when it falls outside the new shape keeps the highlight on a cell
    // that still exists.
    m_menu_cell = NoCell;
    if (!m_layout->Contains(m_cur_cell))
        m_cur_cell = NoCell;
    m_block_update = false;
    // setRange clamps the scroll values, so a smaller model can pull TopRow or LeftCol below the
    // saved ones; the check below then sees a moved position and repaints everything.
    UpdateScrollRanges();
    std::vector<TShownCell> shown = VisibleCells();
    QRegion changed;
    // Only with the same shape, the same scroll position and the same count does the i-th old
    // entry describe the same cell as the i-th new one. If one cell's text went from "3" to "4",
    // only that cell's rectangle is repainted.
    if (same_shape && top_row == TopRow() && left_col == LeftCol() && shown.size() == m_shown.size()) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].text != m_shown[i].text)
                changed += CellRect(shown[i].cell);
    } else {
        changed = viewport()->rect();
    }
    // The list is stored before the update is asked for, so the paint that follows reads the new
    // texts.
    m_shown = std::move(shown);
    viewport()->update(changed);
    return changed;
}

std::vector<TFrozenGrid::TShownCell> TFrozenGrid::VisibleCells() const
{
    // The fixed rows come first. At FixedRows the row jumps to TopRow, and last_row takes one
    // extra, possibly partial, row. With FixedRows 2, TopRow 10, 5 visible rows and 100 rows, the
    // rows are 0, 1, then 10 to 15.
    std::vector<TShownCell> cells;
    const int last_row = std::min(m_layout->RowCount(), TopRow() + VisibleRowCount() + 1);
    for (int row = 0; row < last_row; ++row) {
        if (row == m_layout->FixedRows())
            row = TopRow();
        // With fewer rows than TopRow needs, the jump can land past last_row, and the walk must
        // stop.
        if (row >= last_row)
            break;
        for (int col = 0; col < m_layout->ColCount(); ++col) {
            // The fixed columns come first, then the walk jumps to the first scrolled column.
            if (col == m_layout->FixedCols())
                col = LeftCol();
            const QPoint cell(col, row);
            // A cell with an empty rectangle ends the row; this happens once the columns pass the
            // viewport's right edge.
            if (CellRect(cell).isEmpty())
                break;
            cells.push_back({cell, m_layout->CellText(cell)});
        }
    }
    return cells;
}

void TFrozenGrid::SetStyler(int style_key, const TGradientStyler &styler)
{
    m_style_key = style_key;
    m_styler = styler;
    // GradientText chooses the colour of the fixed cells' text from the new gradient, so every
    // fixed cell is repainted.
    m_fixed_text = GradientText(styler);
    viewport()->update();
}

// ---------------------------------------------------------------------------------------------
// Geometry. Scroll bar values count whole rows and columns past the fixed ones.

int TFrozenGrid::TopRow() const
{
    // A scroll value of 0 puts the first data row right under the fixed rows.
    return m_layout->FixedRows() + verticalScrollBar()->value();
}

int TFrozenGrid::LeftCol() const
{
    return m_layout->FixedCols() + horizontalScrollBar()->value();
}

int TFrozenGrid::VisibleRowCount() const
{
    // Only whole rows count. A 200-pixel viewport with 2 fixed rows of 18 pixels leaves 164
    // pixels, which holds 9 rows.
    const int height = viewport()->height() - m_layout->FixedRows() * m_row_height;
    return std::max(0, height / m_row_height);
}

int TFrozenGrid::FixedWidth() const
{
    int width = 0;
    for (int col = 0; col < m_layout->FixedCols(); ++col)
        width += m_layout->ColumnWidth(col);
    return width;
}

int TFrozenGrid::LastLeftCol() const
{
    // Fits columns from the right end into the room left of the fixed columns. With room 100, 10
    // columns of width 30 and 2 fixed columns, columns 9, 8 and 7 fit, so the result is 7 and the
    // horizontal range ends at 5.
    int room = viewport()->width() - FixedWidth();
    int col = m_layout->ColCount();
    while (col > m_layout->FixedCols() && room >= m_layout->ColumnWidth(col - 1))
        room -= m_layout->ColumnWidth(--col);
    return std::max(col, m_layout->FixedCols());
}

void TFrozenGrid::UpdateScrollRanges()
{
    const int data_rows = m_layout->RowCount() - m_layout->FixedRows();
    // The range stops once the last data row can be shown whole. The page step stays at least 1
    // even when no row fits.
    verticalScrollBar()->setRange(0, std::max(0, data_rows - VisibleRowCount()));
    verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    horizontalScrollBar()->setRange(0, LastLeftCol() - m_layout->FixedCols());
    horizontalScrollBar()->setPageStep(5);
}

void TFrozenGrid::ScrollToCell(int top_row, int left_col)
{
    // QScrollBar::setValue clamps to its range. A changed value reaches scrollContentsBy, which
    // refreshes the shown cells.
    verticalScrollBar()->setValue(top_row - m_layout->FixedRows());
    horizontalScrollBar()->setValue(left_col - m_layout->FixedCols());
}

int TFrozenGrid::ColumnLeft(int col) const
{
    // A fixed column's left edge is the sum of the widths of the columns before it.
    if (col < m_layout->FixedCols()) {
        int left = 0;
        for (int c = 0; c < col; ++c)
            left += m_layout->ColumnWidth(c);
        return left;
    }
    // Scrolled columns left of LeftCol are hidden under the fixed ones; -1 marks them.
    if (col < LeftCol())
        return -1;
    int left = FixedWidth();
    // The sum stops once it passes the viewport width, so a far column gets a left edge at or past
    // the width, which CellRect treats as out of view.
    for (int c = LeftCol(); c < col && left < viewport()->width(); ++c)
        left += m_layout->ColumnWidth(c);
    return left;
}

QRect TFrozenGrid::CellRect(QPoint cell) const
{
    if (!m_layout->Contains(cell))
        return {};
    const int left = ColumnLeft(cell.x());
    int top = cell.y() * m_row_height;
    // Fixed rows keep their own place. A data row is placed below the fixed rows by its distance
    // from TopRow: with FixedRows 2, TopRow 10 and 18-pixel rows, row 12 starts at 72.
    if (cell.y() >= m_layout->FixedRows()) {
        if (cell.y() < TopRow())
            return {};
        top = (m_layout->FixedRows() + cell.y() - TopRow()) * m_row_height;
    }
    // A cell cut by the right or bottom edge still gets its full rectangle; only cells that start
    // past the edges are out of view.
    if (left < 0 || left >= viewport()->width() || top >= viewport()->height())
        return {};
    return QRect(left, top, m_layout->ColumnWidth(cell.x()), m_row_height);
}

QPoint TFrozenGrid::CellAt(QPoint pos) const
{
    if (pos.x() < 0 || pos.y() < 0)
        return NoCell;
    // Pixel rows past the fixed ones map to data rows counted from TopRow, the inverse of
    // CellRect.
    int row = pos.y() / m_row_height;
    if (row >= m_layout->FixedRows())
        row = TopRow() + row - m_layout->FixedRows();
    int col = -1;
    int left = 0;
    for (int c = 0; c < m_layout->ColCount(); ++c) {
        // Walks the same column order as CellRect. A point right of the last column leaves col at
        // -1, which Contains turns into NoCell.
        if (c == m_layout->FixedCols())
            c = LeftCol();
        if (c >= m_layout->ColCount())
            break;
        const int width = m_layout->ColumnWidth(c);
        if (pos.x() < left + width) {
            col = c;
            break;
        }
        left += width;
    }
    const QPoint cell(col, row);
    return m_layout->Contains(cell) ? cell : NoCell;
}

// ---------------------------------------------------------------------------------------------
// Painting

void TFrozenGrid::paintEvent(QPaintEvent *event)
{
    // While blocked or empty, not even the background is filled.
    if (m_block_update || m_layout->IsEmpty())
        return;
    QPainter painter(viewport());
    PaintArea(painter, event->rect());
}

void TFrozenGrid::PaintArea(QPainter &painter, const QRect &area) const
{
    // The background shows through the one-pixel gaps DrawCell leaves as grid lines, and past the
    // last row and column.
    painter.fillRect(area, palette().color(QPalette::Window));
    for (const TShownCell &shown : m_shown) {
        const QRect rect = CellRect(shown.cell);
        if (rect.intersects(area))
            DrawCell(painter, shown.cell, rect);
    }
}

void TFrozenGrid::DrawCell(QPainter &painter, QPoint cell, const QRect &rect) const
{
    // Public callers reach this directly, so the block and the bounds are checked again here.
    if (m_block_update || !m_layout->Contains(cell))
        return;
    // The right and bottom pixel lines stay the grid lines.
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    if (m_layout->IsInfo(cell))
        DrawFixedCell(painter, cell, inner);
    else
        DrawDataCell(painter, cell, inner);
}

void TFrozenGrid::DrawFixedCell(QPainter &painter, QPoint cell, const QRect &rect) const
{
    DrawCachedGradient(painter, rect, m_style_key, m_styler);
    const bool header = m_layout->IsInfoHeader(cell);
    // Information headers are always bold. Other fixed cells follow the hovered cell through
    // FixedCellBold.
    const bool bold = header || FixedCellBold(cell, m_cur_cell, m_layout->WideHilight(),
                                              m_layout->FixedCols(), m_layout->FixedRows());
    painter.setPen(m_fixed_text);
    // Text is inset 2 pixels from the top, 2 from the left, and 3 from the left for a header.
    DrawFixedText(painter, m_layout->CellText(cell), bold, rect.adjusted(header ? 3 : 2, 2, 0, 0));
}

QStaticText TFrozenGrid::ShapedText(const QString &text, bool bold, int cut_width) const
{
    // Team names and towns come and go with the games; the cache stays small all the same.
    constexpr qsizetype MaxShapedTexts = 20000;
    // Keeps separate caches for plain and bold text. Each key pairs the text with its cut width,
    // and WholeText (-1) means uncut.
    auto &shaped = m_shaped[bold ? 1 : 0];
    const std::pair<QString, int> key(text, cut_width);
    if (const auto found = shaped.constFind(key); found != shaped.cend())
        return *found;
    // At the limit the whole cache is emptied at once rather than dropping single entries.
    if (shaped.size() >= MaxShapedTexts)
        shaped.clear();
    const QFont &font = CellFont(bold);
    QStaticText fresh(cut_width == WholeText ? text : CutCellText(QFontMetrics(font), text, cut_width));
    fresh.setTextFormat(Qt::PlainText);
    // Preparing with the font and an identity transform does the layout here, once, instead of at
    // each drawStaticText.
    fresh.prepare(QTransform(), font);
    return *shaped.insert(key, fresh);
}

void TFrozenGrid::DrawFixedText(QPainter &painter, const QString &text, bool bold, const QRect &rect) const
{
    QStaticText shown = ShapedText(text, bold, WholeText);
    // A cut number would read as a smaller one: what does not fit ends in "…".
    if (shown.size().width() > rect.width())
        shown = ShapedText(text, bold, rect.width());
    painter.setFont(CellFont(bold));
    const QSizeF size = shown.size();
    const bool fits = size.width() <= rect.width() && size.height() <= rect.height();
    // Clipping costs more than the drawing itself, so only texts too big for their cell get it.
    if (!fits) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.drawStaticText(rect.topLeft(), shown);
    if (!fits)
        painter.restore();
}

QRegion TFrozenGrid::HighlightRegion(QPoint cell) const
{
    const QRect rect = CellRect(cell);
    if (rect.isEmpty())
        return {};
    // Without the wide highlight only the cell itself is involved.
    if (!m_layout->WideHilight())
        return rect;
    QRegion region;
    // A data row spans the whole viewport width, and a data column spans the whole viewport
    // height. A corner cell of the fixed rows and columns adds neither, so its region is empty.
    if (cell.y() >= m_layout->FixedRows())
        region += QRect(0, rect.top(), viewport()->width(), rect.height());
    if (cell.x() >= m_layout->FixedCols())
        region += QRect(rect.left(), 0, rect.width(), viewport()->height());
    return region;
}

void TFrozenGrid::RepaintHighlight(QPoint cell)
{
    // For NoCell the rectangle is empty, so the region is too, and nothing is repainted.
    if (!m_block_update)
        viewport()->update(HighlightRegion(cell));
}

// ---------------------------------------------------------------------------------------------
// Events

void TFrozenGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The ranges and the set of visible cells both depend on the viewport size.
    UpdateScrollRanges();
    m_shown = VisibleCells();
}

void TFrozenGrid::scrollContentsBy(int, int)
{
    // The offsets are ignored: because the fixed parts must stay, the shown cells are recomputed
    // and the whole viewport repainted instead of moving pixels.
    m_shown = VisibleCells();
    viewport()->update();
}

void TFrozenGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Hovering alone gives the grid the focus.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    const QPoint cell = CellAt(event->position().toPoint());
    if (cell == m_cur_cell)
        return;
    viewport()->unsetCursor();
    const QPoint previous = m_cur_cell;
    // Over an empty part of the viewport the last hovered cell stays current and highlighted; only
    // leaveEvent clears it.
    if (cell != NoCell) {
        m_above_fixed = m_layout->IsInfo(cell);
        if (m_above_fixed)
            viewport()->setCursor(Qt::PointingHandCursor);
        m_cur_cell = cell;
    }
    // Both the old and the new cell are repainted, so the old highlight is erased.
    RepaintHighlight(previous);
    RepaintHighlight(m_cur_cell);
}

void TFrozenGrid::leaveEvent(QEvent *event)
{
    QAbstractScrollArea::leaveEvent(event);
    const QPoint previous = m_cur_cell;
    m_cur_cell = NoCell;
    RepaintHighlight(previous);
}

// Taking the press keeps the release with the grid, where the clicks are told apart.
void TFrozenGrid::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    event->accept();
}

void TFrozenGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // A release whose press went to another window (the full-screen board, which closes on the
    // release) is no click here.
    if (!std::exchange(m_pressed, false) || !m_layout->Contains(m_cur_cell))
        return;
    // A corner cell, in both the fixed rows and the fixed columns, gives no header click.
    const bool corner = m_cur_cell.x() < m_layout->FixedCols() && m_cur_cell.y() < m_layout->FixedRows();
    if (event->button() == Qt::LeftButton && m_above_fixed && !corner) {
        // m_menu_cell is set before emitting, so slots can read it.
        m_menu_cell = m_cur_cell;
        emit HeaderClicked(m_cur_cell);
    } else if (event->button() == Qt::RightButton && !m_above_fixed) {
        m_menu_cell = m_cur_cell;
        emit ContextMenuRequested(m_cur_cell, event->globalPosition().toPoint());
    }
}

void TFrozenGrid::mouseDoubleClickEvent(QMouseEvent *)
{
    // Only data cells report double clicks.
    if (!m_above_fixed && m_layout->Contains(m_cur_cell))
        emit CellDoubleClicked(m_cur_cell);
}

void TFrozenGrid::keyPressEvent(QKeyEvent *event)
{
    // Typing does nothing here; the keypad's keys go on to the window, whose commands they are.
    if (event->modifiers() & Qt::KeypadModifier)
        event->ignore();
    else
        event->accept();
}

void TFrozenGrid::wheelEvent(QWheelEvent *event)
{
    // Some platforms turn a wheel turned with Shift into a sideways one.
    const QPoint delta = event->angleDelta();
    // Any notch scrolls WheelStep rows or columns, whatever its size. A negative delta (wheel
    // turned toward the user) scrolls down or right. The x delta is used only when y is 0.
    const int direction = (delta.y() != 0 ? delta.y() : delta.x()) < 0 ? 1 : -1;
    QScrollBar *bar = (event->modifiers() & Qt::ShiftModifier) ? horizontalScrollBar() : verticalScrollBar();
    // setValue clamps at the ends of the range.
    bar->setValue(bar->value() + direction * WheelStep);
    event->accept();
}
