#include "TFormResults.h"

#include "BoardCounting.h"
#include "BoardPainter.h"
#include "IRavoMainServices.h"
#include "RavoSettingsKeys.h"
#include "RavoWWWUnit.h"
#include "TKelSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <cstdlib>
#include <optional>

namespace {

const QString HelpResultsTopic = QStringLiteral("results.html");
const QString QuestionCaption = QStringLiteral("Результаты после вопроса № ");

// The screen the owner is on; without an owner, the primary one.
QScreen *OwnersScreen(const QWidget *owner)
{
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

TFormResults::TFormResults(QWidget *owner, IRavoMainServices &services, quint16 qres)
    : TFormTransmitter(owner, &services), m_services(services), m_qres(qres), m_data(services.GetDataCopy()),
      TeamsPerPage(SoundTeamsPerPage(services.Settings().GetIntParameter(RavoKeys::ResultsPerPage)))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFocusPolicy(Qt::StrongFocus);
    // A bare full-screen request stays small where no window manager grants it: the board takes
    // its screen's geometry itself.
    QScreen *screen = OwnersScreen(owner);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

TFormResults::~TFormResults() = default;

QImage TFormResults::Picture() const
{
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, TopImage);
    painter.drawImage(0, TopImage.height(), Image);
    return picture;
}

void TFormResults::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    m_at.CursorPos = 0;
    if (!m_counted)
        Activate();
}

void TFormResults::changeEvent(QEvent *event)
{
    TFormTransmitter::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow())
        m_left = true;
    else if (m_left && m_counted)
        Activate();
}

void TFormResults::Activate()
{
    if (m_counting || !m_data)
        return;
    m_counting = true;
    setCursor(Qt::WaitCursor);
    // Only painting may run now: a key or a click must not close the board while it counts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Progr = CountBoardRows(*m_data, BoardCountingOf(m_services.Settings(), m_qres));
    setCursor(Qt::BlankCursor);
    m_counted = true;
    m_left = false;
    m_counting = false;
    DrawTitle();
    OutBoard();
}

void TFormResults::resizeEvent(QResizeEvent *event)
{
    TFormTransmitter::resizeEvent(event);
    if (!m_counted)
        return;
    DrawTitle();
    OutBoard();
}

void TFormResults::DrawTitle()
{
    TopImage = QImage(width(), TitleStripHeight(height()), QImage::Format_RGB32);
    if (TopImage.isNull() || !m_data)
        return;
    QPainter painter(&TopImage);
    BoardTitle title;
    title.Date = m_data->DateAsStr();
    title.Question = QuestionCaption + QString::number(CountedQuestion(*m_data, m_qres));
    title.Name = m_data->GetCurGameName();
    DrawTitleStrip(painter, TopImage.size(), title);
    update();
}

void TFormResults::OutBoard()
{
    Image = QImage(width(), height() - TitleStripHeight(height()), QImage::Format_RGB32);
    if (Image.isNull())
        return;
    TKelSettings &settings = m_services.Settings();
    BoardPage board;
    board.Rows = &Progr;
    board.At = m_at;
    board.TeamsPerPage = TeamsPerPage;
    board.UseCursor = settings.GetBoolParameter(RavoKeys::FSUseCursor);
    board.GroupColors = settings.GetBoolParameter(RavoKeys::FSGroupQuest);
    board.Columns = MakeBoardColumns(settings.GetBoolParameter(RavoKeys::FSPlaceChange),
                                     settings.GetBoolParameter(RavoKeys::FSOutputCity),
                                     settings.GetBoolParameter(RavoKeys::FSSeparateCity),
                                     settings.GetIntParameter(RavoKeys::RatingType) != 2);
    QPainter painter(&Image);
    ::OutBoard(painter, Image.size(), board);
    update();
}

void TFormResults::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, TopImage);
    painter.drawImage(0, TopImage.height(), Image);
}

BoardPaging TFormResults::Paging() const
{
    TKelSettings &settings = m_services.Settings();
    return BoardPaging{TeamsPerPage, settings.GetBoolParameter(RavoKeys::FSUseCursor),
                       settings.GetBoolParameter(RavoKeys::FSMoveByPage)};
}

void TFormResults::Move(BoardStep step)
{
    m_at = MoveBoard(m_at, step, int(Progr.size()), Paging());
    OutBoard();
}

void TFormResults::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_F10) {
        accept();
        return;
    }
    if (key == Qt::Key_F1)
        TFormTransmitter::keyPressEvent(event);
    else if (const std::optional<BoardStep> step = StepOfKey(key))
        Move(*step);
    else
        OutBoard();
}

void TFormResults::FormHelp()
{
    m_services.ShowHelpTopic(HelpResultsTopic);
}

void TFormResults::wheelEvent(QWheelEvent *event)
{
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const int notches = m_wheel.Take(event->angleDelta().y());
    for (int i = 0; i < std::abs(notches); ++i)
        m_at = MoveBoard(m_at, WheelStep(notches > 0, ctrl), int(Progr.size()), Paging());
    OutBoard();
}

void TFormResults::mouseReleaseEvent(QMouseEvent *)
{
    // On release, not on press: the press's own release would otherwise reach the window beneath.
    accept();
}

void TFormResults::done(int result)
{
    Progr.clear();
    m_data.reset();
    TFormTransmitter::done(result);
}
