#pragma once

// Where the captions of a window end as they are drawn: inside their widget, and a gap short of
// the next control on their line (a label before its box, a switch before its example).

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <optional>

// The least room between a caption and the next control on its line.
inline constexpr int CaptionGap = 4;

struct TCaptionText
{
    QString Text;
    int Left = 0;  // where its text begins, in the widget
    int Right = 0; // one past where it ends
    int Room = 0;  // one past where its widget lets it end
};

// A caption's one line of text as it is drawn; none for another widget.
inline std::optional<TCaptionText> CaptionText(const QWidget &widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (label->text().isEmpty() || label->text().contains(QLatin1Char('\n')) || label->wordWrap()
            || !(label->alignment() & Qt::AlignLeft))
            return std::nullopt;
        const QRect room = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
        const int width = metrics.horizontalAdvance(label->text());
        return TCaptionText{label->text(), room.left(), room.left() + width, room.right() + 1};
    }
    const auto *button = qobject_cast<const QAbstractButton *>(&widget);
    if (!button || button->text().isEmpty() || !(qobject_cast<const QRadioButton *>(button)
                                                 || qobject_cast<const QCheckBox *>(button)
                                                 || qobject_cast<const QPushButton *>(button)))
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool push = qobject_cast<const QPushButton *>(button);
    const QStyle::SubElement element = push ? QStyle::SE_PushButtonContents
                                            : qobject_cast<const QRadioButton *>(button) ? QStyle::SE_RadioButtonContents
                                                                                          : QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QString text = QString(button->text()).remove(QLatin1Char('&'));
    const int width = metrics.horizontalAdvance(text);
    // A push button centres its text; a switch draws it from the left of its room.
    const int left = push ? room.left() + (room.width() - width) / 2 : room.left();
    return TCaptionText{text, left, left + width, room.right() + 1};
}

// One line per caption of window whose text leaves its widget's room, or comes closer than gap
// to the next control that begins on its line after it.
inline QStringList CrowdedCaptions(QWidget &window, int gap)
{
    QStringList faults;
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                             || qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget)
                             || qobject_cast<QAbstractSpinBox *>(widget);
        if (control && widget->isVisibleTo(&window) && !qobject_cast<QLineEdit *>(widget->parentWidget())
            && !qobject_cast<QComboBox *>(widget->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            controls.append(widget);
    }
    for (QWidget *widget : controls) {
        const std::optional<TCaptionText> caption = CaptionText(*widget);
        if (!caption)
            continue;
        const QString name = QStringLiteral("\"%1\"").arg(caption->Text);
        if (caption->Right > caption->Room)
            faults << name + QStringLiteral(" leaves its %1 by %2 px").arg(widget->metaObject()->className()).arg(caption->Right - caption->Room);
        const QRect at(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const int textEnd = at.left() + caption->Right;
        for (QWidget *other : controls) {
            const QRect there(other->mapTo(&window, QPoint(0, 0)), other->size());
            const bool sameLine = there.top() < at.bottom() && at.top() < there.bottom();
            if (other != widget && sameLine && there.left() >= at.left() + caption->Left && there.left() < textEnd + gap)
                faults << name + QStringLiteral(" ends %1 px before %2 %3").arg(there.left() - textEnd)
                              .arg(other->metaObject()->className(), other->objectName());
        }
    }
    return faults;
}
