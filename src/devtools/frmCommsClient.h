#pragma once
// The chat test's Client window: connects to the Server window (opened with
// it) and logs what arrives. A developer's tool; no part of the program
// opens it.

#include <QTcpSocket>

#include "devtools/ChatConnection.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmCommsClient : public ui::QuovixForm {
public:
    FrmCommsClient();

    ui::Label& Label2 = add<ui::Label>(this, "Label2");
    ui::TextBox& txtPort = add<ui::TextBox>(this, "txtPort");
    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::TextBox& txtHost = add<ui::TextBox>(this, "txtHost");
    ui::MultiLineTextBox& txtStatus = add<ui::MultiLineTextBox>(this, "txtStatus");
    ui::TextBox& txtSend = add<ui::TextBox>(this, "txtSend");
    ui::CommandButton& cmdConnect = add<ui::CommandButton>(this, "cmdConnect");
    ui::CommandButton& cmdSend = add<ui::CommandButton>(this, "cmdSend");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");

    // The way to use the pair in an OK box, then the Server window.
    void Form_Load() override;
    void cmdConnect_Click();
    void cmdSend_Click();
    void cmdEnd_Click();

    QTcpSocket& socket() { return *sckClient; }

private:
    ChatConnection chat{txtStatus};
    QTcpSocket* sckClient;
};

inline FrmCommsClient& frmCommsClient() {
    return ui::formInstance<FrmCommsClient>();
}

}  // namespace quovix
