#pragma once
// The chat test's Client window: connects to the Server window (opened with
// it) and logs what arrives. A developer's tool; no part of the program
// opens it.

#include <QTcpSocket>

#include "devtools/ChatWindow.h"

namespace quovix {

class FrmCommsClient : public ChatWindow {
public:
    FrmCommsClient();

    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::TextBox& txtHost = add<ui::TextBox>(this, "txtHost");
    ui::CommandButton& cmdConnect = add<ui::CommandButton>(this, "cmdConnect");

    // The way to use the pair in an OK box, then the Server window.
    void Form_Load() override;
    void cmdConnect_Click();

    QTcpSocket& socket() { return *sckClient; }

private:
    QTcpSocket* sckClient;
};

inline FrmCommsClient& frmCommsClient() {
    return ui::formInstance<FrmCommsClient>();
}

}  // namespace quovix
