/*
 * Shows a frameless wait box. On its first showing it starts one TDownloadThread, picked from the
 * caller's fields: an upload when both a file name and a field name are set, else a multipart post
 * when m_stream_data exists, else a plain request. A timer checks the worker's Threading flag
 * every TimerInterval ms. When the flag clears, the reply, result, failure, status and sent flag
 * are copied into the public fields, the worker is released and the dialog accepts. Cancel, Esc
 * and close requests only raise the worker's Stop flag.
 */
#include "gui/dialogs/TFormWait.h"

#include "core/net/Download.h"
#include "core/net/MultipartForm.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/PlainText.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The strip at the top, painted like the main window's tool bars.
class TWaitToolBar : public QWidget
{
public:
    TWaitToolBar(const TGradientStyler &styler, QWidget *parent) : QWidget(parent), m_styler(styler)
    {
        // The strip is 8 px high.
        setFixedHeight(8);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        DrawGradientMirrored(painter, rect(), m_styler.Color, m_styler.ColorTo, m_styler.ColorMirror,
                             m_styler.ColorMirrorTo, QColor(), TGradientDirection::Vertical);
    }

private:
    TGradientStyler m_styler;
};

} // namespace

TFormWait::TFormWait(QWidget *owner, const ITimerActionSource *timer, const TGradientStyler &styler)
    : TFormTransmitter(owner, timer)
{
    setObjectName(QStringLiteral("FormWait"));
    // Without a frame there is no close box; closeEvent still handles any other request to close.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(290, 131);

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    picture->setFixedSize(32, 32);
    auto *title = new QLabel(QStringLiteral("Подожите, пожалуйста..."), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    InfoText = new QLabel(this);
    ShowPlainText(*InfoText);
    InfoText->setWordWrap(true);
    CancelButton = MakeCancelButton(this);
    connect(CancelButton, &QPushButton::clicked, this, &TFormWait::CancelButtonClick);

    auto *texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(InfoText);
    auto *body = new QHBoxLayout;
    body->addWidget(picture, 0, Qt::AlignTop);
    body->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(new TWaitToolBar(styler, this));
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(10, 4, 10, 0);
    inner->addLayout(body, 1);
    inner->addLayout(buttons);
    layout->addLayout(inner, 1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &QTimer::timeout, this, &TFormWait::Timer1Timer);
}

TFormWait::~TFormWait() = default;

void TFormWait::init_stream_data()
{
    m_stream_data = std::make_unique<MultipartForm>();
}

void TFormWait::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // m_started makes the request run once, even if the dialog is shown again.
    if (!m_started) {
        m_started = true;
        StartWorker();
    }
}

void TFormWait::StartWorker()
{
    m_do_close = false;
    if (!m_file_name.isEmpty() && !m_file_field.isEmpty()) {
        m_thread = std::make_unique<TDownloadThread>(TDownloadThread::FileUpload);
        m_thread->FileName = m_file_name;
        m_thread->FileFieldName = m_file_field;
    } else if (m_stream_data) {
        m_thread = std::make_unique<TDownloadThread>(TDownloadThread::StreamPost);
        m_thread->StreamData = *m_stream_data;
    } else {
        m_thread = std::make_unique<TDownloadThread>(TDownloadThread::GetOrPostRequest);
    }
    // URL and headers are handed over for every kind of request.
    m_thread->SetURL(m_url);
    m_thread->SetHeaders(m_headers);
    m_thread->Start();
    Timer1->start();
}

// The worker publishes its reply by clearing its running flag; the timer looks at the flag
// instead of a loop that would keep the processor busy while the request runs.
void TFormWait::Timer1Timer()
{
    // The results are copied before reset, because the reset destroys the thread object that holds
    // them. Cancel is switched off because there is nothing left to stop.
    if (m_thread && !m_thread->Threading) {
        m_result = m_thread->StringDownloaded;
        m_request_ok = m_thread->ThreadResult;
        m_failure = m_thread->Failure;
        m_http_status = m_thread->HttpStatus;
        m_request_sent = m_thread->RequestSent;
        m_thread.reset();
        m_do_close = true;
        CancelButton->setEnabled(false);
    }
    // Setting m_do_close is also what lets reject and closeEvent close the dialog. The dialog is
    // accepted even after Cancel, so callers read m_cancelled and m_request_ok, not the exec
    // result.
    if (m_do_close) {
        Timer1->stop();
        accept();
    }
}

void TFormWait::CancelButtonClick()
{
    // Before the worker exists or after it has ended, Cancel does nothing and m_cancelled stays as
    // it was.
    if (m_thread) {
        m_thread->Stop = true;
        m_cancelled = true;
    }
}

// Esc asks for the stop like the button; the dialog still waits for the worker.
void TFormWait::reject()
{
    if (m_do_close)
        QDialog::reject();
    else
        CancelButtonClick();
}

// An ignored close keeps the window open until Timer1Timer accepts it.
void TFormWait::closeEvent(QCloseEvent *event)
{
    if (m_do_close) {
        event->accept();
        return;
    }
    CancelButtonClick();
    event->ignore();
}
