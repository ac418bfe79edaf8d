#pragma once

// Markup in a text that comes from outside: a picture tag that names a red square in a
// temporary file, and a heading. A widget that obeys the markup loads and draws the square.

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

class TMarkupText
{
public:
    TMarkupText()
    {
        QImage square(24, 24, QImage::Format_RGB32);
        square.fill(Qt::red);
        square.save(m_folder.filePath(QStringLiteral("red.png")));
    }

    // words wrapped in the markup.
    QString Around(const QString &words) const
    {
        return QStringLiteral("<img src=\"file://%1\"><h1>%2</h1>").arg(m_folder.filePath(QStringLiteral("red.png")), words);
    }

private:
    QTemporaryDir m_folder;
};

// Whether the widget, as drawn now, shows the red square of the picture tag.
inline bool DrawsMarkupPicture(QWidget &widget)
{
    const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

// The text a person reads in the label: its markup read as markup where the label takes it so.
inline QString ReadableText(const QLabel &label)
{
    const bool markup = label.textFormat() == Qt::RichText
                        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!markup)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// The tip the widget shows when the mouse rests on it, or none.
inline QLabel *RestMouseOn(QWidget &widget)
{
    const QPoint at = widget.rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return static_cast<QLabel *>(top);
    return nullptr;
}
