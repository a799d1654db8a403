/*
 * The Client window of the chat test. Form_Load shows how to use it, centres the window, and opens
 * the Server beside it. Connect checks the socket state, the host and the port before it calls
 * connectToHost. The socket is attached to the shared chat handling in the constructor.
 */
#include "devtools/frmCommsClient.h"

#include <QHostAddress>

#include "devtools/frmCommsServer.h"
#include "forms/libFormHandler.h"
#include "ui/ModalHelper.h"

namespace quovix {

FrmCommsClient::FrmCommsClient()
    : ChatWindow(QStringLiteral("frmCommsClient"), QStringLiteral("Client"),
                 QStringLiteral("Message from Client")),
      sckClient(new QTcpSocket) {
    chat.attach(sckClient);
    Label1.setCaption(QStringLiteral("Host:"));
    Label1.Move(1980, 150, 600, 285);
    // The host box starts out as the loopback address.
    txtHost.setText(QHostAddress(QHostAddress::LocalHost).toString());
    txtHost.Move(2640, 120, 2175, 315);
    // Tab order: port, then host, then status.
    setTabOrder(&txtPort, &txtHost);
    setTabOrder(&txtHost, &txtStatus);
    cmdConnect.setCaption(QStringLiteral("&Connect"));
    placeFirstButton(cmdConnect);
    cmdConnect.onClick = [this] { cmdConnect_Click(); };
}

void FrmCommsClient::Form_Load() {
    ui::messageBox(
        QStringLiteral("Click the LISTEN button on frmServer then click the CONNECT button on frmClient."),
        ui::vbOKOnly);
    FormCentreAbsoluteLFH(*this);
    FrmCommsServer& server = frmCommsServer();
    server.Show();
    // Beside this window rather than over it.
    server.Move(static_cast<double>(Left() + Width() + 300), static_cast<double>(Top()));
    txtStatus.setText(QString());
}

void FrmCommsClient::cmdConnect_Click() {
    // A second click while connecting or connected is logged rather than starting a second
    // connection.
    if (sckClient->state() != QAbstractSocket::UnconnectedState) {
        chat.log(QStringLiteral("Already connected (or connecting)."));
        return;
    }
    const QString host = txtHost.Text().trimmed();
    if (host.isEmpty()) {
        chat.log(QStringLiteral("Please type the host to connect to."));
        return;
    }
    // The least port allowed here is 1, so 0 is refused.
    const std::optional<quint16> port = chatPort(txtPort.Text(), 1);
    if (!port) {
        chat.log(QStringLiteral("The port must be a whole number from 1 to 65535."));
        return;
    }
    // connectToHost returns at once; whether the connection succeeds shows up later on the socket.
    sckClient->connectToHost(host, *port);
}

}  // namespace quovix
