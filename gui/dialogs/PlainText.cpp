#include "gui/dialogs/PlainText.h"

#include <QComboBox>
#include <QLabel>
#include <QTextDocument>

void ShowPlainText(QLabel &label)
{
    label.setTextFormat(Qt::PlainText);
}

QString PlainToolTip(const QString &text)
{
    // An empty tip shows none; any other is made markup that draws the text itself.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

void TipCurrentText(QComboBox &box)
{
    QObject::connect(&box, &QComboBox::currentTextChanged, &box,
                     [&box](const QString &text) { box.setToolTip(PlainToolTip(text)); });
}
