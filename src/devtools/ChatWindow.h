#pragma once
// What the chat test's two windows share: the port, the log of what
// arrives, the text to send, Send and End, and their end of the connection.

#include <QString>

#include "devtools/ChatConnection.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class ChatWindow : public ui::QuovixForm {
public:
    ui::Label& Label2 = add<ui::Label>(this, "Label2");
    ui::TextBox& txtPort = add<ui::TextBox>(this, "txtPort");
    ui::MultiLineTextBox& txtStatus = add<ui::MultiLineTextBox>(this, "txtStatus");
    ui::TextBox& txtSend = add<ui::TextBox>(this, "txtSend");
    ui::CommandButton& cmdSend = add<ui::CommandButton>(this, "cmdSend");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");

    void cmdSend_Click();
    void cmdEnd_Click();

protected:
    // `message`: the text to send at start.
    ChatWindow(const QString& name, const QString& caption, const QString& message);
    // Puts the window's own button (Connect or Listen) before Send.
    void placeFirstButton(ui::CommandButton& button);

    ChatConnection chat{txtStatus};
};

}  // namespace quovix
