#pragma once
// The chat test's Server window: listens on the loopback address only,
// accepts one loopback peer (the listener then closes), and logs that
// connection and what arrives. Opened by the Client window.

#include <QTcpServer>

#include "devtools/ChatConnection.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmCommsServer : public ui::QuovixForm {
public:
    FrmCommsServer();

    ui::Label& Label2 = add<ui::Label>(this, "Label2");
    ui::TextBox& txtPort = add<ui::TextBox>(this, "txtPort");
    ui::MultiLineTextBox& txtStatus = add<ui::MultiLineTextBox>(this, "txtStatus");
    ui::TextBox& txtSend = add<ui::TextBox>(this, "txtSend");
    ui::CommandButton& cmdListen = add<ui::CommandButton>(this, "cmdListen");
    ui::CommandButton& cmdSend = add<ui::CommandButton>(this, "cmdSend");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");

    void Form_Load() override;
    // Listens on 127.0.0.1 at the port typed (0 takes a free one, which is
    // then shown in txtPort).
    void cmdListen_Click();
    void cmdSend_Click();
    void cmdEnd_Click();

    bool isListening() const { return sckServer.isListening(); }
    const QTcpServer& listener() const { return sckServer; }
    // The connected peer's socket, or nullptr.
    QTcpSocket* peer() const { return chat.isConnected() ? chat.socket() : nullptr; }

private:
    void sckServer_ConnectionRequest();

    QTcpServer sckServer;
    ChatConnection chat{txtStatus};
};

inline FrmCommsServer& frmCommsServer() {
    return ui::formInstance<FrmCommsServer>();
}

}  // namespace quovix
