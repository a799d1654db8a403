#pragma once
// What a user reads must read as the program's own words: no internal window
// name ("frmFactory"), no window title written as one word
// ("QUOVIX® ProcessControl"), and none of the misspellings once found in the
// texts. Each finding names where the text was seen and the text itself.

#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

namespace quovix::test {

// Misspellings and broken quotes once found in the texts.
inline const std::vector<QString>& knownTypos() {
    static const std::vector<QString> typos{
        QStringLiteral("appliccable"),
        QStringLiteral("Apliccable"),
        QStringLiteral("Mutatations"),
        QStringLiteral("(ie .starting"),
        QStringLiteral("disect"),
        QStringLiteral("you will forced"),
        QStringLiteral("If any error are"),
        QStringLiteral("Programing"),
        QStringLiteral("specifiy"),
        QStringLiteral("are to found"),
        QStringLiteral("Lines Lines"),
        QStringLiteral("The 'Success Score"),
        QStringLiteral("whcih"),
        QStringLiteral("curently"),
        QStringLiteral("contect"),
        QStringLiteral("refere "),
        QStringLiteral("do you best"),
    };
    return typos;
}

// The findings in a text a user reads; `title` for a window's title.
inline std::vector<std::string> userTextFindings(const std::string& where, const QString& text,
                                                 bool title = false) {
    std::vector<std::string> findings;
    const auto found = [&](const std::string& what) {
        findings.push_back(where + ": " + what + " in \"" + text.left(160).toStdString() + "\"");
    };
    static const QRegularExpression internalName(QStringLiteral("\\bfrm[A-Z]"));
    if (text.contains(internalName)) found("an internal window name");
    static const QRegularExpression oneWord(QStringLiteral("[a-z][A-Z]"));
    if (title && text.contains(oneWord)) found("a title written as one word");
    // Two full stops that are no ellipsis.
    static const QRegularExpression doubleStop(QStringLiteral("(?<!\\.)\\.\\.(?!\\.)"));
    if (text.contains(doubleStop)) found("a doubled full stop");
    for (const QString& typo : knownTypos()) {
        if (text.contains(typo)) found("\"" + typo.toStdString() + "\"");
    }
    return findings;
}

}  // namespace quovix::test
