#pragma once

// The About window, also shown as a splash at start: it closes itself after about three seconds
// or at a click on its picture.

#include <QDialog>
#include <QPoint>
#include <QString>

#include <optional>

class QLabel;
class QTimer;

// What tells the programs' splashes apart.
struct TAboutLook
{
    QString title = QStringLiteral("Ravo");
    QString subtitle = QStringLiteral("подсчет результатов\n«Что? Где? Когда?»");
    // Where the version line stands along the bottom edge.
    Qt::Alignment versionAlignment = Qt::AlignRight;
    // Or a fixed place of the "Версия:" label on the picture, the version text beside it.
    std::optional<QPoint> versionAt;
};

class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    // version: the program's version text.
    TAboutForm(const QString &version, QWidget *parent, TAboutLook look = {});

    QLabel *VersLabel = nullptr;
    QTimer *Timer = nullptr;
    // Ticks of Timer so far.
    quint8 Time = 0;

public slots:
    void TimerTimer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ImageMoulClick();
    void PlaceVersion(QLabel &label, QPoint at);
    void LineUpVersion(QLabel &label);

    TAboutLook m_look;
};
