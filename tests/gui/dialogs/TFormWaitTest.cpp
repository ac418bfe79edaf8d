/*
 * Runs TFormWait against a local HTTP server. Each test fills the dialog's public fields: the
 * address, URL-encoded fields, a file to upload or a prepared multipart stream. It then calls exec
 * and reads the server's reply back from m_result. The server records every request, so the tests
 * can also check how many were sent and what parts they held. exec returns once the request ends
 * or Cancel is pressed.
 */
#include "gui/dialogs/TFormWait.h"

#include "core/net/MultipartForm.h"
#include "tests/support/core/LoopbackHttpServer.h"
#include "tests/support/gui/ModalScript.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TFormWaitTest, HandsBackTheReplyOfAFormPost)
{
    // Start must succeed before Url can give an address to send to.
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    server.QueueReply(PlainReply("<reply>ок</reply>"));
    TFormWait wait(nullptr, nullptr);
    wait.InfoText->setText(QStringLiteral("Сохранение игры"));
    wait.m_url = server.Url(QStringLiteral("/save"));
    // Form fields in URL-encoded form; the request carrying them goes out as a POST.
    wait.m_headers = QStringLiteral("login=a&game=b");
    wait.exec();
    EXPECT_EQ(wait.m_result, QStringLiteral("<reply>ок</reply>"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, QByteArray("POST"));
    // Cancel is disabled once the reply has arrived.
    EXPECT_FALSE(wait.CancelButton->isEnabled());
}

TEST(TFormWaitTest, EmptyAddressRunsNoRequest)
{
    // With m_url left empty, exec returns without any request and m_result stays an empty string.
    TFormWait wait(nullptr, nullptr);
    wait.exec();
    EXPECT_EQ(wait.m_result, QString());
}

TEST(TFormWaitTest, FileUploadWinsOverAPreparedStream)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teams.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1;Команда\r\n");
    file.close();

    LoopbackHttpServer server;
    ASSERT_TRUE(server.Start());
    // A default reply serves every request, so both dialogs in this test receive "1;42".
    server.SetDefaultReply(PlainReply("1;42"));
    TFormWait wait(nullptr, nullptr);
    wait.m_url = server.Url();
    wait.m_file_name = path;
    wait.m_file_field = QStringLiteral("file");
    // init_stream_data creates the stream, so it has to run before m_stream_data is filled with
    // AddFormField.
    wait.init_stream_data();
    wait.m_stream_data->AddFormField(QStringLiteral("field"), QStringLiteral("value"));
    wait.exec();
    EXPECT_EQ(wait.m_result, QStringLiteral("1;42"));
    ASSERT_EQ(server.Requests().size(), 1u);
    // With m_file_name set, the upload's last part is the file, under the name from m_file_field,
    // and the field put into the prepared stream is left out.
    const auto parts = LoopbackHttpServer::MultipartParts(server.Requests()[0]);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.back().name, QByteArray("file"));
    for (const auto &part : parts)
        EXPECT_NE(part.name, QByteArray("field"));

    // Without a file the prepared stream is sent as it stands: exactly one part, the field added
    // to it.
    TFormWait stream(nullptr, nullptr);
    stream.m_url = server.Url();
    stream.init_stream_data();
    stream.m_stream_data->AddFormField(QStringLiteral("field"), QStringLiteral("value"));
    stream.exec();
    ASSERT_EQ(server.Requests().size(), 2u);
    const auto fields = LoopbackHttpServer::MultipartParts(server.Requests()[1]);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].name, QByteArray("field"));
}

// The server's own end is a minute away: closing well before it means Cancel ended the request.
TEST(TFormWaitTest, CancelEndsAStalledRequest)
{
    // A stalled reply sends part of its body and then holds the connection, so exec can only come
    // back early if Cancel ends the request.
    LoopbackHttpServer server(4, std::chrono::seconds(60));
    ASSERT_TRUE(server.Start());
    LoopbackHttpServer::Reply stall = PlainReply(QByteArray(1000, 'x'));
    stall.kind = LoopbackHttpServer::Reply::Kind::Stall;
    server.QueueReply(stall);
    TFormWait wait(nullptr, nullptr);
    wait.m_url = server.Url();
    // WhenModal runs the lambda once the dialog is shown modal; the click comes 200 ms later,
    // while the request is hanging.
    WhenModal<TFormWait>([](TFormWait &dialog) {
        QTimer::singleShot(200, &dialog, [&dialog] { dialog.CancelButton->click(); });
    });
    QElapsedTimer clock;
    clock.start();
    wait.exec();
    // 20 seconds is far below the server's 60, so a return this quick can only come from Cancel.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(wait.isVisible());
}
