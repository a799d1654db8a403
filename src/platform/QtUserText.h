#pragma once
// The user's text between the program's UTF-8 and Qt, every character kept.
// Qt loses two on the way: QString::fromStdString drops a U+FEFF (the
// byte-order mark's character) that begins the text, and
// QTextDocument::toPlainText turns every non-breaking space into a blank, so
// a text shown that way and saved again loses a character the user typed.
// These keep them; only the paragraph and line breaks an edit box makes of
// Return and Shift+Return become "\n", as they read in a plain text.

#include <QString>
#include <string_view>

class QTextDocument;
class QTextDocumentFragment;

namespace quovix::platform {

QString qStringFromUtf8(std::string_view text);

QString documentText(const QTextDocument& document);
QString documentFragmentText(const QTextDocumentFragment& fragment);

}  // namespace quovix::platform
