#pragma once

// The modal wait dialog: it runs one request on a download thread while the window keeps
// painting and hands back the reply text. Cancel asks the worker to stop; the dialog closes
// only when the worker has ended, so no request outlives it.

#include "core/net/Download.h"
#include "gui/dialogs/TFormTransmitter.h"
#include "gui/grid/Drawing.h"

#include <QString>

#include <memory>

class MultipartForm;
class QLabel;
class QPushButton;
class QTimer;
class TDownloadThread;

class TFormWait : public TFormTransmitter
{
    Q_OBJECT

public:
    static constexpr int TimerInterval = 50; // ms between two looks at the worker

    TFormWait(QWidget *owner, const ITimerActionSource *timer, const TGradientStyler &styler = {});
    ~TFormWait() override;

    // Starts a prepared multipart body, to be filled by the caller before the dialog is shown.
    void init_stream_data();

    QString m_url;
    QString m_headers;
    QString m_file_name;
    QString m_file_field;
    std::unique_ptr<MultipartForm> m_stream_data;
    QString m_result;
    // Whether the request went through and the server answered it with success; a reply that
    // cannot be used is still a reply, and a request that failed is no reply at all.
    bool m_request_ok = false;
    // Why a request brought no reply, and whether it was sent (the server may have carried it
    // out although its reply was lost).
    TRequestFailure m_failure = TRequestFailure::None;
    long m_http_status = 0;
    bool m_request_sent = false;
    // Whether the user stopped the request with Cancel.
    bool m_cancelled = false;

    QLabel *InfoText = nullptr;
    QPushButton *CancelButton = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void StartWorker();
    void Timer1Timer();
    void CancelButtonClick();

    std::unique_ptr<TDownloadThread> m_thread;
    bool m_do_close = false;
    bool m_started = false;
    QTimer *Timer1 = nullptr;
};
