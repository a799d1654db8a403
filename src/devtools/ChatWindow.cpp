/*
 * Base of the chat test's two windows. The constructor places the shared controls and wires Send
 * to the connection and End to the form's ending. Each subclass adds its own button through
 * placeFirstButton.
 */
#include "devtools/ChatWindow.h"

#include "forms/libFormHandler.h"

namespace quovix {

ChatWindow::ChatWindow(const QString& name, const QString& caption, const QString& message)
    : QuovixForm(name) {
    setCaption(caption);
    setWidth(4935);
    setHeight(4020);
    Label2.setCaption(QStringLiteral("Port:"));
    Label2.Move(120, 150, 600, 285);
    txtPort.setText(QStringLiteral("12345"));
    txtPort.Move(780, 120, 1000, 315);
    txtStatus.Move(120, 555, 4695, 2400);
    txtStatus.setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars
    // Locked because the log is written only through chat.log.
    txtStatus.setLocked(true);
    txtSend.setText(message);
    txtSend.Move(120, 3075, 4695, 315);
    cmdSend.setCaption(QStringLiteral("&Send"));
    cmdSend.Move(1740, 3510, 1455, 375);
    cmdEnd.setCaption(QStringLiteral("End"));
    cmdEnd.Move(3360, 3510, 1455, 375);

    cmdSend.onClick = [this] { cmdSend_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

// Same row as Send and End, to their left; the tab order runs txtSend, this button, Send.
void ChatWindow::placeFirstButton(ui::CommandButton& button) {
    button.Move(120, 3510, 1455, 375);
    setTabOrder(&txtSend, &button);
    setTabOrder(&button, &cmdSend);
}

void ChatWindow::cmdSend_Click() {
    // The connection refuses, logging why, when it is not connected or the text passes 64 KiB.
    chat.send(txtSend.Text());
}

void ChatWindow::cmdEnd_Click() {
    patternEndClick();
}

}  // namespace quovix
