/*
 * Sets up the entry grids and computes their column layout. SetUpEntryTable installs a delegate
 * that cuts cell text with CutCellText before the style paints it. ShareColumnWidths turns width
 * shares into pixel widths that respect each column's least width, and LayOutColumns feeds it the
 * header size hints and applies the result. The other helpers place overlay editors, filter typed
 * characters and find names that count as the same.
 */
#include "gui/grid/EntryGrid.h"

#include "gui/grid/Drawing.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// Paints a cell as the style does, its text cut as in every other grid: letter by letter where
// the cell ends, not at the last word that fits.
class TCutTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget *widget = cell.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        // The room the style leaves the text: its text rectangle less the focus frame's margin.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
        cell.text = CutCellText(cell.fontMetrics, cell.text, std::max(0, room));
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }
};

} // namespace

void SetUpEntryTable(QTableWidget &table)
{
    table.setItemDelegate(new TCutTextDelegate(&table));
    // One line per cell: a long text is cut, never wrapped to a line the row has no room for.
    table.setWordWrap(false);
    table.setObjectName(QStringLiteral("Table"));
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectItems);
    table.setTabKeyNavigation(false);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setMinimumSectionSize(EntryRowHeight);
    table.verticalHeader()->setDefaultSectionSize(EntryRowHeight);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.horizontalHeader()->setSectionsClickable(false);
    table.horizontalHeader()->setHighlightSections(false);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setShowGrid(true);
}

std::vector<int> ShareColumnWidths(int clientWidth, const std::vector<double> &shares, const std::vector<int> &least)
{
    // Shares are taken of the width less 3 pixels: with client width 403 and shares 0.25 and 0.75,
    // the columns get 100 and 300.
    const double width = clientWidth - 3;
    std::vector<int> widths;
    widths.reserve(shares.size());
    for (double share : shares)
        widths.push_back(std::max(0, int(std::nearbyint(width * share))));
    const auto leastOf = [&least](size_t c) { return c < least.size() ? least[c] : 0; };
    int needed = 0;
    int spare = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        const int room = widths[c] - leastOf(c);
        (room < 0 ? needed : spare) += std::abs(room);
    }
    if (needed == 0)
        return widths;
    // given is the fraction of each column's room to give up, at most all of it. Example: widths
    // 50 and 300 with least 100 and 100 give needed 50, spare 200 and given 0.25, so the first
    // column becomes 100 and the second 300 - ceil(50) = 250. When spare is zero the short columns
    // still widen and the total exceeds the width.
    const double given = spare > 0 ? std::min(1.0, double(needed) / spare) : 0.0;
    for (size_t c = 0; c < widths.size(); ++c) {
        const int room = widths[c] - leastOf(c);
        // ceil rounds each column's loss up, so together the columns give up at least needed
        // pixels.
        widths[c] = room < 0 ? leastOf(c) : widths[c] - int(std::ceil(room * given));
    }
    return widths;
}

void LayOutColumns(QTableView &table, const std::vector<double> &shares)
{
    const int columns = table.horizontalHeader()->count();
    std::vector<int> least;
    for (int c = 0; c < int(shares.size()) && c < columns; ++c)
        least.push_back(table.horizontalHeader()->sectionSizeHint(c));
    const std::vector<int> widths = ShareColumnWidths(table.viewport()->width(), shares, least);
    for (int c = 0; c < int(widths.size()) && c < columns; ++c)
        table.setColumnWidth(c, widths[size_t(c)]);
}

void LayOverCell(QWidget &editor, const QTableWidget &table, int column, int row)
{
    const QRect cell = table.visualRect(table.model()->index(row, column));
    editor.setGeometry(cell.left() + 1, cell.top() + 1, table.columnWidth(column) + 1, table.rowHeight(row) + 1);
}

bool IsNameChar(QChar c)
{
    const char16_t code = c.unicode();
    // The basic Cyrillic capitals and small letters А..я are one contiguous run of codes; Ё and ё
    // lie outside it and are listed apart. Code 0 is refused.
    return (code >= 1 && code <= 126) || (code >= u'А' && code <= u'я') || code == u'Ё' || code == u'ё' || code == u'№';
}

QString CaseKey(const QString &text)
{
    return text.toUpper();
}

std::pair<int, int> FindSameNames(const std::vector<QString> &names,
                                  const std::function<bool(const QString &, const QString &)> &same)
{
    // Every pair is compared, so the cost grows with the square of the count. With names a, b, a
    // the result is {0, 2}.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (same(names[i], names[j]))
                return {int(i), int(j)};
    return {-1, -1};
}
