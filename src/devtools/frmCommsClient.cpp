#include "devtools/frmCommsClient.h"

#include <QHostAddress>

#include "devtools/frmCommsServer.h"
#include "forms/libFormHandler.h"
#include "ui/ModalHelper.h"

namespace quovix {

FrmCommsClient::FrmCommsClient() : QuovixForm(QStringLiteral("frmCommsClient")), sckClient(new QTcpSocket) {
    chat.attach(sckClient);
    setCaption(QStringLiteral("Client"));
    setWidth(4935);
    setHeight(4020);
    Label2.setCaption(QStringLiteral("Port:"));
    Label2.Move(120, 150, 600, 285);
    txtPort.setText(QStringLiteral("12345"));
    txtPort.Move(780, 120, 1000, 315);
    Label1.setCaption(QStringLiteral("Host:"));
    Label1.Move(1980, 150, 600, 285);
    txtHost.setText(QHostAddress(QHostAddress::LocalHost).toString());
    txtHost.Move(2640, 120, 2175, 315);
    txtStatus.Move(120, 555, 4695, 2400);
    txtStatus.setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars
    txtStatus.setLocked(true);
    txtSend.setText(QStringLiteral("Message from Client"));
    txtSend.Move(120, 3075, 4695, 315);
    cmdConnect.setCaption(QStringLiteral("&Connect"));
    cmdConnect.Move(120, 3510, 1455, 375);
    cmdSend.setCaption(QStringLiteral("&Send"));
    cmdSend.Move(1740, 3510, 1455, 375);
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(3360, 3510, 1455, 375);

    cmdConnect.onClick = [this] { cmdConnect_Click(); };
    cmdSend.onClick = [this] { cmdSend_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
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
    if (sckClient->state() != QAbstractSocket::UnconnectedState) {
        chat.log(QStringLiteral("Already connected (or connecting)."));
        return;
    }
    const QString host = txtHost.Text().trimmed();
    if (host.isEmpty()) {
        chat.log(QStringLiteral("Please type the host to connect to."));
        return;
    }
    const std::optional<quint16> port = chatPort(txtPort.Text(), 1);
    if (!port) {
        chat.log(QStringLiteral("The port must be a whole number from 1 to 65535."));
        return;
    }
    sckClient->connectToHost(host, *port);
}

void FrmCommsClient::cmdSend_Click() {
    chat.send(txtSend.Text());
}

void FrmCommsClient::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
