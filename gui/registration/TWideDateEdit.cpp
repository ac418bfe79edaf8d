#include "gui/registration/TWideDateEdit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

TWideDateEdit::TWideDateEdit(QWidget *parent) : QDateEdit(parent)
{
}

int TWideDateEdit::WidestTextWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    // A week of two-digit days in every month meets every weekday and every month name.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day) {
            const QString text = locale().toString(QDate(2000, month, day), displayFormat());
            widest = std::max(widest, metrics.horizontalAdvance(text + QLatin1Char(' ')));
        }
    }
    return widest;
}

QSize TWideDateEdit::sizeHint() const
{
    ensurePolished();
    QSize hint = QDateEdit::sizeHint();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // As the box itself measures its text: two pixels for the blinking cursor.
    const QSize text(WidestTextWidth() + 2, lineEdit()->sizeHint().height());
    hint.setWidth(std::max(hint.width(), style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this).width()));
    return hint;
}

QSize TWideDateEdit::minimumSizeHint() const
{
    return sizeHint();
}
