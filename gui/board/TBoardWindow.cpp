/*
 * Full-screen frameless dialog that shows the results board. It counts the rows on the first show,
 * and again when the window is activated after being left. It paints a title strip and one board
 * page into two images, and paintEvent copies both images to the window. Keys and the wheel step
 * through the rows with MoveBoard; Return, Enter, Escape, F10 or a click close the dialog, and
 * done drops the rows and releases the game. TeamsPerPage is read once, while the cursor and
 * paging switches are read again on every repaint and move.
 */
#include "gui/board/TBoardWindow.h"

#include "core/settings/TKelSettings.h"
#include "gui/frame/IDialogServices.h"
#include "gui/frame/SharedSettingsKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cstdlib>
#include <optional>

namespace {

// The screen the owner is on; without an owner, the primary one.
QScreen *OwnersScreen(const QWidget *owner)
{
    // An owner that has no screen yet also falls back to the primary screen.
    if (owner && owner->screen())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

std::optional<BoardStep> StepOfKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return BoardStep::PageUp;
    case Qt::Key_PageDown:
        return BoardStep::PageDown;
    case Qt::Key_Up:
        return BoardStep::LineUp;
    case Qt::Key_Down:
        return BoardStep::LineDown;
    case Qt::Key_Home:
        return BoardStep::Home;
    case Qt::Key_End:
        return BoardStep::End;
    default:
        return std::nullopt;
    }
}

} // namespace

TBoardWindow::TBoardWindow(QWidget *owner, IDialogServices &services)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services),
      TeamsPerPage(SoundTeamsPerPage(services.Settings().GetIntParameter(RavoKeys::ResultsPerPage)))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // StrongFocus lets the window receive the arrow, page and Home/End keys.
    setFocusPolicy(Qt::StrongFocus);
    // A bare full-screen request stays small where no window manager grants it: the board takes
    // its screen's geometry itself.
    QScreen *screen = OwnersScreen(owner);
    // Without any screen, the window keeps its default geometry.
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

QImage TBoardWindow::Picture() const
{
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, TopImage);
    painter.drawImage(0, TopImage.height(), Image);
    return picture;
}

void TBoardWindow::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // Every show puts the cursor back on the first row; the first shown row is kept.
    m_at.CursorPos = 0;
    // Only the first show counts the rows; later counts come through reactivation.
    if (!m_counted)
        Activate();
}

void TBoardWindow::changeEvent(QEvent *event)
{
    TFormTransmitter::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Once the window has been left, becoming active again counts the rows anew.
    if (!isActiveWindow())
        m_left = true;
    else if (m_left && m_counted)
        Activate();
}

void TBoardWindow::Activate()
{
    // processEvents below can deliver an activation change that calls Activate again; m_counting
    // stops that nested count.
    if (m_counting || m_closed)
        return;
    m_counting = true;
    setCursor(Qt::WaitCursor);
    // Only painting may run now: a key or a click must not close the board while it counts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Progr = CountRows();
    // The mouse pointer is hidden over the board.
    setCursor(Qt::BlankCursor);
    m_counted = true;
    m_left = false;
    m_counting = false;
    DrawTitle();
    OutBoard();
}

void TBoardWindow::resizeEvent(QResizeEvent *event)
{
    TFormTransmitter::resizeEvent(event);
    if (!m_counted)
        return;
    DrawTitle();
    OutBoard();
}

void TBoardWindow::DrawTitle()
{
    // The strip is rebuilt at the current size; an empty window gives a null image and nothing is
    // drawn.
    TopImage = QImage(width(), TitleStripHeight(height()), QImage::Format_RGB32);
    // After done, the strip stays empty.
    if (TopImage.isNull() || m_closed)
        return;
    QPainter painter(&TopImage);
    DrawTitleStrip(painter, TopImage.size(), Title());
    update();
}

void TBoardWindow::OutBoard()
{
    // The page takes the height below the strip, computed with the same TitleStripHeight, so that
    // the two images fill the window together.
    Image = QImage(width(), height() - TitleStripHeight(height()), QImage::Format_RGB32);
    if (Image.isNull())
        return;
    BoardPage board;
    board.Rows = &Progr;
    board.At = m_at;
    board.TeamsPerPage = TeamsPerPage;
    board.UseCursor = m_services.Settings().GetBoolParameter(RavoKeys::FSUseCursor);
    board.GroupColors = GroupColors();
    board.Columns = Columns();
    board.Footer = Footer();
    QPainter painter(&Image);
    ::OutBoard(painter, Image.size(), board);
    update();
}

void TBoardWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The white fill covers whatever the images do not reach, for example before the first count.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, TopImage);
    painter.drawImage(0, TopImage.height(), Image);
}

BoardPaging TBoardWindow::Paging() const
{
    TKelSettings &settings = m_services.Settings();
    return BoardPaging{TeamsPerPage, settings.GetBoolParameter(RavoKeys::FSUseCursor),
                       settings.GetBoolParameter(RavoKeys::FSMoveByPage)};
}

void TBoardWindow::Move(BoardStep step)
{
    // MoveBoard clamps the new position to the current row count.
    m_at = MoveBoard(m_at, step, int(Progr.size()), Paging());
    OutBoard();
}

void TBoardWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F10) {
        accept();
        return;
    }
    // F1 goes to the base class handler.
    if (key == Qt::Key_F1)
        TFormTransmitter::keyPressEvent(event);
    else if (const std::optional<BoardStep> step = StepOfKey(key))
        Move(*step);
    else
        OutBoard();
}

void TBoardWindow::wheelEvent(QWheelEvent *event)
{
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Only the vertical delta counts; parts of a notch are kept for the next event.
    const int notches = m_wheel.Take(event->angleDelta().y());
    // One step per notch; positive notches, away from the user, move up.
    for (int i = 0; i < std::abs(notches); ++i)
        m_at = MoveBoard(m_at, WheelStep(notches > 0, ctrl), int(Progr.size()), Paging());
    OutBoard();
}

void TBoardWindow::mouseReleaseEvent(QMouseEvent *)
{
    // On release, not on press: the press's own release would otherwise reach the window beneath.
    accept();
}

void TBoardWindow::done(int result)
{
    // The rows are dropped and m_closed is set before the base done, so that a later Activate or
    // DrawTitle does nothing.
    Progr.clear();
    m_closed = true;
    ReleaseGame();
    TFormTransmitter::done(result);
}
