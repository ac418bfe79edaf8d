#pragma once

// A results grid with frozen header rows and information columns over a cell model: whole-cell
// scrolling, the wheel's five rows (or with Shift five columns), the hover highlight, fixed cells
// on the style's cached gradient, and after a rebuild a repaint of only the cells that changed.
// Each program paints its own data cells. It edits nothing itself: double clicks, header clicks
// and context-menu requests go out as signals.

#include "gui/grid/Drawing.h"
#include "gui/grid/IGridCellModel.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRegion>
#include <QStaticText>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class TFrozenGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 18;
    static constexpr int WheelStep = 5;
    inline static const QPoint NoCell{-1, -1};

    // model: the subclass's own model object, which every rebuild assigns anew (so that it stays
    // where it is); the base reads it only once constructed.
    TFrozenGrid(const IGridCellModel &model, QWidget *parent, int row_height = RowHeight);

    const IGridCellModel &Model() const { return *m_layout; }
    void SetStyler(int style_key, const TGradientStyler &styler);
    // The text of the fixed cells: black or white, whichever reads on the style's gradient.
    QColor FixedTextColour() const { return m_fixed_text; }
    // While blocked nothing is drawn (a dialog is about to hand back a game).
    void SetBlockUpdate(bool block) { m_block_update = block; }

    // Grid coordinates under a viewport point; NoCell outside every cell.
    QPoint CellAt(QPoint pos) const;
    // Viewport rectangle of a cell; empty when it is scrolled out of view.
    QRect CellRect(QPoint cell) const;
    int TopRow() const;
    int LeftCol() const;
    int VisibleRowCount() const;
    void ScrollToCell(int top_row, int left_col);

    void RepaintHighlight(QPoint cell);
    // The viewport area whose look depends on the hovered cell: the cell, or with the wide
    // highlight its team row and data column.
    QRegion HighlightRegion(QPoint cell) const;
    // Paints every cell that meets area, as the paint handler does.
    void PaintArea(QPainter &painter, const QRect &area) const;
    void DrawCell(QPainter &painter, QPoint cell, const QRect &rect) const;

    QPoint m_cur_cell = NoCell;
    QPoint m_menu_cell = NoCell;
    bool m_above_fixed = true;
    bool m_pressed = false; // the press of the coming release was ours

signals:
    void CellDoubleClicked(QPoint cell);
    // A left click on a question header or a team's fixed cell.
    void HeaderClicked(QPoint cell);
    void ContextMenuRequested(QPoint cell, QPoint global_pos);

protected:
    // Takes a rebuilt model into stored (the object given to the constructor; Model has
    // SameShape, true when the cells of the one lie where those of the other do): the scroll
    // position is kept where it still fits, m_menu_cell is cleared and drawing is unblocked. When
    // the shape stayed, only the visible cells whose text changed are repainted. Returns the area
    // asked to repaint.
    template <class Model>
    QRegion ReplaceModel(Model &stored, Model next)
    {
        const bool same_shape = stored.SameShape(next);
        const int top_row = TopRow();
        const int left_col = LeftCol();
        stored = std::move(next);
        return ModelReplaced(same_shape, top_row, left_col);
    }

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // A cell of the data area (not IsInfo), inside its grid lines.
    virtual void DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const = 0;
    const QFont &CellFont(bool bold) const { return bold ? m_bold_font : m_font; }
    int StyleKey() const { return m_style_key; }
    const TGradientStyler &Styler() const { return m_styler; }

private:
    QRegion ModelReplaced(bool same_shape, int top_row, int left_col);

    struct TShownCell
    {
        QPoint cell;
        QString text;
    };
    // The visible cells in painting order with their texts.
    std::vector<TShownCell> VisibleCells() const;
    void DrawFixedCell(QPainter &painter, QPoint cell, const QRect &rect) const;
    void DrawFixedText(QPainter &painter, const QString &text, bool bold, const QRect &rect) const;
    static constexpr int WholeText = -1;
    // text shaped in the cells' font, or cut with "…" to cut_width pixels.
    QStaticText ShapedText(const QString &text, bool bold, int cut_width) const;
    void UpdateScrollRanges();
    int ColumnLeft(int col) const;
    int FixedWidth() const;
    // The first scrolling column that still lets the last column show whole.
    int LastLeftCol() const;

    const IGridCellModel *m_layout;
    int m_row_height;
    QFont m_font;
    QFont m_bold_font;
    // The fixed cells' texts, whole or cut to a width, shaped once (plain, bold) rather than at
    // every repaint.
    mutable std::array<QHash<std::pair<QString, int>, QStaticText>, 2> m_shaped;
    int m_style_key = 0;
    TGradientStyler m_styler;
    QColor m_fixed_text = Qt::black;
    bool m_block_update = false;
    // What the visible cells show, read while the layout's game is alive: a rebuild compares
    // with it after the old game may already be gone.
    std::vector<TShownCell> m_shown;
};
