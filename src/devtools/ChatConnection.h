#pragma once
// What the chat test's two windows share: one end of their TCP connection,
// with its log box and the rules for what arrives and what is sent.
//
// Arrivals are decoded as UTF-8 by a decoder kept for the connection, so a
// character split between two arrivals is joined and invalid bytes show as
// U+FFFD; each arrival is appended to the log with CR LF. At most 64 KiB is
// held unread, a text over 64 KiB is not sent, and the log keeps its last
// 1 MiB. Errors and the peer's closing are log lines; nothing is fatal.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringDecoder>
#include <QTcpSocket>
#include <optional>

#include "ui/Controls.h"

class QHostAddress;

namespace quovix {

inline constexpr qint64 kChatLimitBytes = 64 * 1024;
inline constexpr qsizetype kChatLogLimit = 1024 * 1024;

class ChatConnection : public QObject {
public:
    explicit ChatConnection(ui::MultiLineTextBox& logBox);
    ~ChatConnection() override;

    // Takes the socket over for a new connection.
    void attach(QTcpSocket* socket);
    QTcpSocket* socket() const { return socket_; }
    bool isConnected() const;

    // Sends the text's UTF-8 bytes alone; only while connected.
    void send(const QString& text);

    // Appends the line and CR LF to the log.
    void log(const QString& line);

private:
    void arrived();
    void failed();

    ui::MultiLineTextBox& logBox_;
    QPointer<QTcpSocket> socket_;
    QStringDecoder decoder_;
};

// The port typed: a whole number from `lowest` to 65535, blanks around it
// ignored; none for anything else.
std::optional<quint16> chatPort(const QString& typed, int lowest);

// The address as people write it: an IPv4 address reached over IPv6 shows
// as IPv4.
QString chatAddressText(const QHostAddress& address);

}  // namespace quovix
