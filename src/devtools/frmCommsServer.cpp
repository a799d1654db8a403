/*
 * The Server window of the chat test. Listen checks its state and the typed port, then listens.
 * Each incoming connection is either refused or attached to the shared chat, and once a peer is
 * attached the listener closes.
 */
#include "devtools/frmCommsServer.h"

#include <QTcpSocket>

namespace quovix {

FrmCommsServer::FrmCommsServer()
    : ChatWindow(QStringLiteral("frmCommsServer"), QStringLiteral("Server"),
                 QStringLiteral("Message from Server")) {
    cmdListen.setCaption(QStringLiteral("&Listen"));
    placeFirstButton(cmdListen);
    cmdListen.onClick = [this] { cmdListen_Click(); };
    // Qt emits newConnection once a connection is waiting; the handler takes all pending
    // connections.
    QObject::connect(&sckServer, &QTcpServer::newConnection, this, [this] { sckServer_ConnectionRequest(); });
}

void FrmCommsServer::Form_Load() {
    txtStatus.setText(QString());
}

void FrmCommsServer::cmdListen_Click() {
    if (sckServer.isListening()) {
        chat.log(QStringLiteral("Already listening."));
        return;
    }
    // The listener has already closed by this point, so this check stops a second Listen from
    // taking another peer.
    if (chat.isConnected()) {
        chat.log(QStringLiteral("Already connected."));
        return;
    }
    // The least port allowed here is 0; 0 lets the system pick a free port.
    const std::optional<quint16> port = chatPort(txtPort.Text(), 0);
    if (!port) {
        chat.log(QStringLiteral("The port must be a whole number from 0 to 65535."));
        return;
    }
    // The loopback address only: no other machine can reach the test.
    if (!sckServer.listen(QHostAddress::LocalHost, *port)) {
        chat.log(QStringLiteral("Cannot listen on port %1: %2").arg(*port).arg(sckServer.errorString()));
        return;
    }
    // Shows the port actually bound, for example the one the system chose for 0.
    txtPort.setText(QString::number(sckServer.serverPort()));
}

void FrmCommsServer::sckServer_ConnectionRequest() {
    // The loop takes every waiting connection, because one signal can cover several.
    while (QTcpSocket* request = sckServer.nextPendingConnection()) {
        const QString from = chatAddressText(request->peerAddress());
        // Refused when a peer is already attached or when the caller is not on the loopback
        // address.
        if (chat.isConnected() || !request->peerAddress().isLoopback()) {
            chat.log(QStringLiteral("Refused connection from: ") + from);
            // abort drops the connection at once; deleteLater frees the socket after control
            // returns to the event loop.
            request->abort();
            request->deleteLater();
            continue;
        }
        // One peer: the listener closes once it has one.
        sckServer.close();
        chat.attach(request);
        chat.log(QStringLiteral("Accepted connection from: ") + from);
    }
}

}  // namespace quovix
