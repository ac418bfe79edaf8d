#pragma once

// The results grid: frozen header rows and team columns, one row per team of the view and one
// column per question of the tour. It paints from the layout, which reads the game directly;
// hovering repaints only the cells whose look depends on the hovered cell. It edits nothing
// itself: double clicks, header clicks and context-menu requests go out as signals.

#include "Drawing.h"
#include "TGridLayout.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRegion>
#include <QStaticText>
#include <QString>

#include <array>
#include <vector>

class TResultsGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int RowHeight = 18;
    static constexpr int WheelStep = 5;
    inline static const QPoint NoCell{-1, -1};

    explicit TResultsGrid(QWidget *parent = nullptr);

    // Takes a rebuilt layout: the scroll position is kept where it still fits, m_menu_cell is
    // cleared and drawing is unblocked. When the shape stayed, only the visible cells whose text
    // changed are repainted. Returns the area asked to repaint.
    QRegion SetGridLayout(TGridLayout layout);
    const TGridLayout &GridLayout() const { return m_layout; }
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
    // highlight its team row and question column.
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

private:
    struct TShownCell
    {
        QPoint cell;
        QString text;
    };
    // The visible cells in painting order with their texts.
    std::vector<TShownCell> VisibleCells() const;
    void DrawFixedCell(QPainter &painter, QPoint cell, const QRect &rect) const;
    void DrawFixedText(QPainter &painter, const QString &text, bool bold, const QRect &rect) const;
    void DrawDataCell(QPainter &painter, QPoint cell, const QRect &rect) const;
    void UpdateScrollRanges();
    int ColumnLeft(int col) const;
    int FixedWidth() const;
    // The first scrolling column that still lets the last column show whole.
    int LastLeftCol() const;

    TGridLayout m_layout;
    QFont m_font;
    QFont m_bold_font;
    // The fixed cells' texts, shaped once (plain, bold) rather than at every repaint.
    mutable std::array<QHash<QString, QStaticText>, 2> m_shaped;
    int m_style_key = 0;
    TGradientStyler m_styler;
    QColor m_fixed_text = Qt::black;
    bool m_block_update = false;
    // What the visible cells show, read while the layout's game is alive: a rebuild compares
    // with it after the old game may already be gone.
    std::vector<TShownCell> m_shown;
};
