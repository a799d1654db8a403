#pragma once
// The chat test's Server window: listens on the loopback address only,
// accepts one loopback peer (the listener then closes), and logs that
// connection and what arrives. Opened by the Client window.

#include <QTcpServer>

#include "devtools/ChatWindow.h"

namespace quovix {

class FrmCommsServer : public ChatWindow {
public:
    FrmCommsServer();

    ui::CommandButton& cmdListen = add<ui::CommandButton>(this, "cmdListen");

    void Form_Load() override;
    // Listens on 127.0.0.1 at the port typed (0 takes a free one, which is
    // then shown in txtPort).
    void cmdListen_Click();

    bool isListening() const { return sckServer.isListening(); }
    const QTcpServer& listener() const { return sckServer; }
    // The connected peer's socket, or nullptr.
    QTcpSocket* peer() const { return chat.isConnected() ? chat.socket() : nullptr; }

private:
    void sckServer_ConnectionRequest();

    QTcpServer sckServer;
};

inline FrmCommsServer& frmCommsServer() {
    return ui::formInstance<FrmCommsServer>();
}

}  // namespace quovix
