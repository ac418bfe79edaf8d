#pragma once

// A label that acts as a link: underlined, with the hand cursor, and clicked like a button.

#include <QLabel>

namespace Ravo {

class TLinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace Ravo
