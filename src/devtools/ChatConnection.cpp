#include "devtools/ChatConnection.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace quovix {

ChatConnection::ChatConnection(ui::MultiLineTextBox& logBox)
    : logBox_(logBox), decoder_(QStringDecoder::Utf8) {}

ChatConnection::~ChatConnection() {
    // The windows are going: a closing socket must not write to their log.
    if (socket_) socket_->disconnect(this);
}

void ChatConnection::attach(QTcpSocket* socket) {
    if (socket_ && socket_ != socket) {
        // The old connection is over: it may write nothing more to the log.
        socket_->disconnect(this);
        socket_->deleteLater();
    }
    socket_ = socket;
    socket->setParent(this);
    socket->setReadBufferSize(kChatLimitBytes);
    decoder_.resetState();
    connect(socket, &QTcpSocket::connected, this, [this] { decoder_.resetState(); });
    connect(socket, &QTcpSocket::readyRead, this, [this] { arrived(); });
    connect(socket, &QTcpSocket::disconnected, this,
            [this] { log(QStringLiteral("The other side closed the connection.")); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this] { failed(); });
}

bool ChatConnection::isConnected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void ChatConnection::send(const QString& text) {
    if (!isConnected()) {
        log(QStringLiteral("Not connected: nothing was sent."));
        return;
    }
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kChatLimitBytes) {
        log(QStringLiteral("Not sent: the text is longer than 64 KiB."));
        return;
    }
    socket_->write(bytes);
}

void ChatConnection::log(const QString& line) {
    QString text = logBox_.Text() + line + QStringLiteral("\r\n");
    if (text.size() > kChatLogLimit) {
        // The oldest lines go, cut at a line end where one is near.
        qsizetype cut = text.size() - kChatLogLimit;
        const qsizetype lineEnd = text.indexOf(QStringLiteral("\r\n"), cut);
        if (lineEnd >= 0 && lineEnd + 2 < text.size()) cut = lineEnd + 2;
        // Never inside a character: an emoji is two UTF-16 units, and half of one shows as a box.
        if (text.at(cut).isLowSurrogate()) ++cut;
        text.remove(0, cut);
    }
    logBox_.setText(text);
    logBox_.moveCursor(QTextCursor::End);
}

void ChatConnection::arrived() {
    const QString text = decoder_.decode(socket_->readAll());
    if (!text.isEmpty()) log(text);
}

void ChatConnection::failed() {
    // The peer's closing has its own line when the socket disconnects.
    if (socket_->error() == QAbstractSocket::RemoteHostClosedError) return;
    log(QStringLiteral("Connection error: ") + socket_->errorString());
}

std::optional<quint16> chatPort(const QString& typed, int lowest) {
    const QString text = typed.trimmed();
    bool isNumber = !text.isEmpty();
    for (const QChar c : text) isNumber = isNumber && c.isDigit() && c.unicode() < 128;
    const int port = isNumber && text.size() <= 5 ? text.toInt() : -1;
    if (port < lowest || port > 65535) return std::nullopt;
    return static_cast<quint16>(port);
}

QString chatAddressText(const QHostAddress& address) {
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

}  // namespace quovix
