#pragma once

// A one-line label for texts that may be longer than its room (a game's name in the ribbon's
// caption, an account's name in a status panel): a text too wide ends in "…", as a title bar
// ends it, instead of being cut in the middle of a letter. The text is shown literally. The label
// takes the room its layout gives it, whatever the length of its text, and never less than a
// letter and the "…".

#include <QLabel>

class TElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget *parent = nullptr);
    TElidedLabel(const QString &text, QWidget *parent = nullptr);

    // The text as the label shows it at its present width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect TextRoom() const;
    void KeepRoomForALetter();
};
