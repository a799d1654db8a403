/*
 * Runs the client and server chat windows against each other over loopback in one process, waiting
 * with QTest::qWaitFor so the event loop keeps delivering socket signals. The fixture opens the
 * client window, which also opens the server, then sets the server port to 0 and clicks Listen so
 * the system picks a free port, which is read back for the client. The tests cover a normal
 * exchange, a refused second client, racing connections, bad input, raw bytes from a plain
 * QTcpSocket, the 64 KiB send limit and the trimming of the log to kChatLogLimit.
 */
#include <QTcpSocket>
#include <QTest>

#include "DevtoolsTestSupport.h"
#include "devtools/ChatConnection.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmCommsClient.h"
#include "devtools/frmCommsServer.h"

namespace quovix::test {
namespace {

// Every log entry ends with CR LF, so expected log texts are built by appending this.
const QString kCrLf = QStringLiteral("\r\n");

class ChatPairTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        openDeveloperWindow(QStringLiteral("frmCommsClient"));
        server().txtPort.setText(QStringLiteral("0"));
        server().cmdListen.click();
        // Read after Listen, the port box holds the port the system assigned in place of 0.
        port = server().txtPort.Text();
    }

    static FrmCommsClient& client() { return frmCommsClient(); }
    static FrmCommsServer& server() { return frmCommsServer(); }

    // Waits until the box's log is the text; false after five seconds.
    static bool logReads(ui::MultiLineTextBox& box, const QString& text) {
        return QTest::qWaitFor([&] { return box.Text() == text; }, 5000);
    }

    void connectClient() {
        client().txtPort.setText(port);
        client().cmdConnect.click();
        // Waits for both sides, because the server accepting and the client socket reaching
        // ConnectedState happen as separate events; a send before the client is connected is
        // logged as not sent.
        ASSERT_TRUE(
            logReads(server().txtStatus, QStringLiteral("Accepted connection from: 127.0.0.1") + kCrLf));
        // No timeout is given here, so qWaitFor uses its default.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return client().socket().state() == QAbstractSocket::ConnectedState; }));
    }

    QString port;
};

TEST_F(ChatPairTest, TheClientSaysHowToStartThenTheServerListensOnLoopbackOnly) {
    EXPECT_EQ(messages(),
              std::vector<QString>{QStringLiteral(
                  "Click the LISTEN button on frmServer then click the CONNECT button on frmClient.")});
    EXPECT_TRUE(server().isVisible());
    EXPECT_EQ(client().txtStatus.Text(), QString());
    EXPECT_EQ(client().txtHost.Text(), QStringLiteral("127.0.0.1"));
    EXPECT_NE(port.toInt(), 0);  // a free port, shown for the client
    EXPECT_TRUE(server().isListening());
    EXPECT_EQ(server().listener().serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

TEST_F(ChatPairTest, ConnectAndSendBothWays) {
    connectClient();
    EXPECT_EQ(client().txtStatus.Text(), QString());  // the client logs nothing on connecting
    // Once a peer is accepted the server stops listening, so it holds one peer at a time.
    EXPECT_FALSE(server().isListening());

    // Non-ASCII text checks that the UTF-8 round trip survives.
    client().txtSend.setText(QStringLiteral(u"Grüße"));
    client().cmdSend.click();
    EXPECT_TRUE(logReads(server().txtStatus, QStringLiteral("Accepted connection from: 127.0.0.1") + kCrLf +
                                                 QStringLiteral(u"Grüße") + kCrLf));
    server().cmdSend.click();
    server().cmdSend.click();
    // Two quick sends may arrive as one.
    const QString once = QStringLiteral("Message from Server") + kCrLf;
    const QString joined = QStringLiteral("Message from ServerMessage from Server") + kCrLf;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString log = client().txtStatus.Text();
            return log == once + once || log == joined;
        },
        5000))
        << client().txtStatus.Text().toStdString();
}

TEST_F(ChatPairTest, ASecondClientIsRefusedAndTheServerKeepsItsPeer) {
    connectClient();
    QTcpSocket* peer = server().peer();
    ASSERT_NE(peer, nullptr);
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, port.toUShort());
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QAbstractSocket::UnconnectedState; }, 5000));
    // The listener closed after the first accept, so the system refuses the second connection and
    // the server keeps its original peer.
    EXPECT_EQ(second.error(), QAbstractSocket::ConnectionRefusedError);
    EXPECT_EQ(server().peer(), peer);

    // One peer at a time: no listening while connected.
    server().cmdListen.click();
    EXPECT_TRUE(server().txtStatus.Text().endsWith(QStringLiteral("Already connected.") + kCrLf));
}

// Two arriving together: the listener closes on the first, so the system
// turns the other away.
TEST_F(ChatPairTest, OfTwoConnectionsArrivingTogetherOneIsKept) {
    QTcpSocket first;
    QTcpSocket second;
    first.connectToHost(QHostAddress::LocalHost, port.toUShort());
    second.connectToHost(QHostAddress::LocalHost, port.toUShort());
    const auto connected = [](const QTcpSocket& socket) {
        return socket.state() == QAbstractSocket::ConnectedState;
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return server().peer() && connected(first) != connected(second); }, 5000));
    EXPECT_EQ(server().txtStatus.Text(), QStringLiteral("Accepted connection from: 127.0.0.1") + kCrLf);
    EXPECT_FALSE(server().isListening());
}

TEST_F(ChatPairTest, WrongStatesBadPortsAndOddArrivalsAreLogLines) {
    client().cmdSend.click();
    EXPECT_EQ(client().txtStatus.Text(), QStringLiteral("Not connected: nothing was sent.") + kCrLf);
    client().txtStatus.setText(QString());
    // Not a number, zero, above 65535, negative and empty all get the same message; endsWith is
    // used because each click appends a line.
    for (const char* typed : {"abc", "0", "70000", "-1", ""}) {
        client().txtPort.setText(QString::fromLatin1(typed));
        client().cmdConnect.click();
        EXPECT_TRUE(client().txtStatus.Text().endsWith(
            QStringLiteral("The port must be a whole number from 1 to 65535.") + kCrLf))
            << typed;
    }
    server().cmdListen.click();
    EXPECT_TRUE(server().txtStatus.Text().endsWith(QStringLiteral("Already listening.") + kCrLf));

    // A raw peer: a character split over two arrivals, bytes that are not
    // UTF-8, more than 64 KiB at once, then its closing.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, port.toUShort());
    ASSERT_TRUE(raw.waitForConnected(5000));
    ASSERT_TRUE(QTest::qWaitFor([] { return server().peer() != nullptr; }, 5000));
    server().txtStatus.setText(QString());
    // 0xC3 then 0xA9 make é in UTF-8, and the 50 ms pause makes separate arrivals likely; a log of
    // one é line shows the lone first byte was held back rather than logged.
    raw.write("\xC3");
    raw.flush();
    QTest::qWait(50);
    raw.write("\xA9");
    EXPECT_TRUE(logReads(server().txtStatus, QStringLiteral(u"é") + kCrLf));
    server().txtStatus.setText(QString());
    // 0xFF is never valid UTF-8, so it is logged as U+FFFD.
    raw.write("\xFF");
    EXPECT_TRUE(logReads(server().txtStatus, QString(QChar::ReplacementCharacter) + kCrLf));
    server().txtStatus.setText(QString());
    // 100 KiB may arrive as several reads, so the wait counts the 'a' characters rather than
    // lines.
    raw.write(QByteArray(100 * 1024, 'a'));
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return server().txtStatus.Text().count(QLatin1Char('a')) == 100 * 1024; }, 5000));
    raw.disconnectFromHost();
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return server().txtStatus.Text().endsWith(
                QStringLiteral("The other side closed the connection.") + kCrLf);
        },
        5000));
    // After the peer closes, the server's peer pointer goes back to null.
    EXPECT_EQ(server().peer(), nullptr);
}

TEST_F(ChatPairTest, ATextOverSixtyFourKilobytesIsNotSentAndTheLogKeepsItsLastMegabyte) {
    connectClient();
    // Three bytes a character: 90,000 bytes in a box that holds 32,767 characters.
    client().txtSend.setText(QString(30000, QChar(0x4E2D)));
    client().cmdSend.click();
    // The limit is on the encoded bytes, not on characters: 90,000 bytes is more than 65,536.
    EXPECT_EQ(client().txtStatus.Text(), QStringLiteral("Not sent: the text is longer than 64 KiB.") + kCrLf);

    client().txtSend.setText(QString(30000, QLatin1Char('c')));
    // Forty sends of 30,000 characters make 1,200,000 characters, more than kChatLogLimit, so the
    // server log has to drop its oldest lines; END marks the last arrival.
    for (int i = 0; i < 40; ++i) client().cmdSend.click();
    client().txtSend.setText(QStringLiteral("END"));
    client().cmdSend.click();
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return server().txtStatus.Text().endsWith(QStringLiteral("END") + kCrLf); }, 20000));
    const QString log = server().txtStatus.Text();
    EXPECT_LE(log.size(), kChatLogLimit);
    EXPECT_GT(log.count(QLatin1Char('c')), kChatLogLimit - 64 * 1024);  // at most a line more went
    EXPECT_FALSE(log.startsWith(QStringLiteral("Accepted")));           // the oldest lines went
}

// The log past its megabyte loses its oldest characters whole, never half of one: an emoji is two UTF-16
// units, and a cut between them would leave a box at the log's start.
TEST(ChatLog, KeepsItsLastMegabyteInWholeCharacters) {
    // The box is filled with kChatLogLimit / 2 emoji, each two UTF-16 units, and logging "x" plus
    // CR LF adds three units more, forcing a cut at the front; a log that still starts with a
    // whole emoji shows no pair was split.
    QWidget window;
    ui::MultiLineTextBox box(&window, QStringLiteral("txtStatus"));
    ChatConnection chat(box);
    const QString emoji = QString::fromUtf8("\U0001F600");
    box.setText(emoji.repeated(kChatLogLimit / emoji.size()));
    chat.log(QStringLiteral("x"));
    const QString log = box.Text();
    EXPECT_LE(log.size(), kChatLogLimit);
    EXPECT_TRUE(log.startsWith(emoji));
    EXPECT_TRUE(log.endsWith(QStringLiteral("x") + kCrLf));
}

}  // namespace
}  // namespace quovix::test
