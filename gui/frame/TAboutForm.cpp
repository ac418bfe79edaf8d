/*
 * Shows a fixed-size, frameless window centred on the primary screen, with a gradient band that
 * carries the title and subtitle and a "Версия:" line under it. The constructor places the version
 * line at a fixed point or in a bottom row aligned by the look, then starts a 100 ms timer. Each
 * tick counts towards TicksShown and the window closes once the count passes it. A mouse release
 * closes it sooner, and stops the timer first so that no later tick closes it again.
 */
#include "gui/frame/TAboutForm.h"

#include "gui/dialogs/PlainText.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int SplashWidth = 302;
constexpr int SplashHeight = 235;
// The close comes on the tick that makes Time 31, which at 100 ms a tick is about 3.1 seconds
// after the start.
constexpr int TicksShown = 30;
// The subtitle keeps clear of the window's edges; a line too long for the width wraps.
constexpr int SubtitleMargin = 10;
constexpr int TitlePixelSize = 54;
// The version text stands this far right of the start of its label, or further when the label's
// font is wider, a space's width after its colon.
constexpr int VersionTextOffset = 46;

} // namespace

// The frameless flag keeps the desktop's title bar off the picture, and the white palette with
// auto fill gives the lower third, which the band leaves unpainted, its colour.
TAboutForm::TAboutForm(const QString &version, QWidget *parent, TAboutLook look)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_look(std::move(look))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(SplashWidth, SplashHeight);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);

    auto *label = new QLabel(QStringLiteral("Версия:"), this);
    VersLabel = new QLabel(version, this);
    VersLabel->setObjectName(QStringLiteral("VersLabel"));
    ShowPlainText(*VersLabel);
    // A fixed point on the picture wins over the alignment; only without one is a layout built.
    if (m_look.versionAt)
        PlaceVersion(*label, *m_look.versionAt);
    else
        LineUpVersion(*label);

    // With no primary screen the window stays where Qt puts it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    Time = 0;
    Timer = new QTimer(this);
    Timer->setInterval(100);
    connect(Timer, &QTimer::timeout, this, &TAboutForm::TimerTimer);
    Timer->start();
}

// Both labels are sized before the offset is read so that the size hints are their real widths.
// For example, a label 40 px wide with a 4 px space gives 44, so the text stands at the 46 px
// floor; a 50 px label gives 54 and the text moves out to 54.
void TAboutForm::PlaceVersion(QLabel &label, QPoint at)
{
    label.adjustSize();
    label.move(at);
    VersLabel->adjustSize();
    const int afterLabel = label.sizeHint().width() + label.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    VersLabel->move(at + QPoint(std::max(VersionTextOffset, afterLabel), 0));
}

void TAboutForm::LineUpVersion(QLabel &label)
{
    // The stretch added first takes all the height above the version row, so the row sits on the
    // bottom edge.
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto *versionLine = new QHBoxLayout;
    // A right alignment puts the stretch before the labels, a left one puts it after them, and a
    // centred one puts a stretch on both sides.
    if (m_look.versionAlignment & (Qt::AlignRight | Qt::AlignHCenter))
        versionLine->addStretch(1);
    versionLine->addWidget(&label);
    versionLine->addWidget(VersLabel);
    if (m_look.versionAlignment & (Qt::AlignLeft | Qt::AlignHCenter))
        versionLine->addStretch(1);
    layout->addLayout(versionLine);
}

void TAboutForm::TimerTimer()
{
    ++Time;
    // Time is compared after the increment, so TicksShown full ticks pass before the window
    // closes.
    if (Time > TicksShown) {
        Timer->stop();
        close();
    }
}

void TAboutForm::ImageMoulClick()
{
    Timer->stop();
    close();
}

// A release anywhere the window receives it counts as the click.
void TAboutForm::mouseReleaseEvent(QMouseEvent *)
{
    ImageMoulClick();
}

void TAboutForm::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the whole height, but only the top two thirds are filled, so the band
    // shows the upper part of the blend.
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, QColor(0x1E, 0x39, 0x5B));
    band.setColorAt(1, QColor(0x4A, 0x7F, 0xC1));
    // For the 235 px height this gives 156 px, from 470 / 3 in integer division.
    const QRect top(0, 0, width(), height() * 2 / 3);
    painter.fillRect(top, band);
    painter.setPen(Qt::white);
    QFont title = font();
    title.setBold(true);
    // A long title gets a smaller font rather than losing its ends at the edges.
    for (int size = TitlePixelSize; size > 0; --size) {
        title.setPixelSize(size);
        if (QFontMetrics(title).horizontalAdvance(m_look.title) <= width() - 2 * SubtitleMargin)
            break;
    }
    painter.setFont(title);
    // Taking 30 px off the bottom of the band centres the title above the band's middle, which
    // leaves room for the subtitle.
    painter.drawText(top.adjusted(0, 0, 0, -30), Qt::AlignCenter, m_look.title);
    QFont subtitle = font();
    subtitle.setPixelSize(14);
    painter.setFont(subtitle);
    // The subtitle box starts 70 px below the band's top, under the title, and wraps within the
    // margins.
    painter.drawText(top.adjusted(SubtitleMargin, 70, -SubtitleMargin, 0), Qt::AlignCenter | Qt::TextWordWrap,
                     m_look.subtitle);
}
