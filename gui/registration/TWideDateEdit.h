#pragma once

// A date box as wide as the longest date its display format can show: a long format spells the
// weekday and the month, and the widest of them must not be cut.

#include <QDateEdit>

class TWideDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit TWideDateEdit(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The advance of the widest date text of the format, with the blank the box keeps after it.
    int WidestTextWidth() const;
};
