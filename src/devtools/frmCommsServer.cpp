#include "devtools/frmCommsServer.h"

#include <QTcpSocket>

#include "forms/libFormHandler.h"

namespace quovix {

FrmCommsServer::FrmCommsServer() : QuovixForm(QStringLiteral("frmCommsServer")) {
    setCaption(QStringLiteral("Server"));
    setWidth(4935);
    setHeight(4020);
    Label2.setCaption(QStringLiteral("Port:"));
    Label2.Move(120, 150, 600, 285);
    txtPort.setText(QStringLiteral("12345"));
    txtPort.Move(780, 120, 1000, 315);
    txtStatus.Move(120, 555, 4695, 2400);
    txtStatus.setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars
    txtStatus.setLocked(true);
    txtSend.setText(QStringLiteral("Message from Server"));
    txtSend.Move(120, 3075, 4695, 315);
    cmdListen.setCaption(QStringLiteral("&Listen"));
    cmdListen.Move(120, 3510, 1455, 375);
    cmdSend.setCaption(QStringLiteral("&Send"));
    cmdSend.Move(1740, 3510, 1455, 375);
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(3360, 3510, 1455, 375);

    cmdListen.onClick = [this] { cmdListen_Click(); };
    cmdSend.onClick = [this] { cmdSend_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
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
    if (chat.isConnected()) {
        chat.log(QStringLiteral("Already connected."));
        return;
    }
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
    txtPort.setText(QString::number(sckServer.serverPort()));
}

void FrmCommsServer::sckServer_ConnectionRequest() {
    while (QTcpSocket* request = sckServer.nextPendingConnection()) {
        const QString from = chatAddressText(request->peerAddress());
        if (chat.isConnected() || !request->peerAddress().isLoopback()) {
            chat.log(QStringLiteral("Refused connection from: ") + from);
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

void FrmCommsServer::cmdSend_Click() {
    chat.send(txtSend.Text());
}

void FrmCommsServer::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
