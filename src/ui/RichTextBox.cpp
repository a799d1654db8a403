/*
 * Implements the rich text box control: text goes in and out with CRLF line breaks, rich text and
 * rich pastes are cut down to characters with a few character formats, and every Sel property
 * speaks in box positions, converted through an adapter built fresh for each call. Format changes
 * are applied fragment by fragment inside one edit block. The Change handler runs from the
 * document's text-changed signal when the characters really differ, and Click runs from
 * left-button releases inside the viewport.
 */
#include "ui/RichTextBox.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "common/RichTextModel.h"
#include "platform/QtUserText.h"
#include "ui/Colours.h"
#include "ui/Twips.h"

namespace quovix::ui {

namespace {

// The one place where box positions (a line break counting two) meet the
// document's positions (one separator per line break, UTF-16 units). It
// reads the box's text once, so one property change does one conversion.
class RichTextPositionAdapter {
public:
    // The box's Text, with CRLF breaks, is copied once here; an adapter goes stale as soon as the
    // text changes, so each property call builds its own.
    explicit RichTextPositionAdapter(const RichTextBox& box) : text_(box.Text().toStdString()) {}

    long length() const { return boxLength(text_); }
    // Document positions are int because QTextCursor positions are.
    int toDocument(long boxPosition) const {
        return static_cast<int>(documentPositionOf(text_, boxPosition));
    }
    long toBox(int documentPosition) const { return boxPositionOf(text_, documentPosition); }
    long lineOf(long boxPosition) const { return lineOfBoxPosition(text_, boxPosition); }

private:
    std::string text_;
};

// Setters call this before changing anything when a value is out of range; it never returns.
[[noreturn]] void raiseRichTextInvalidValue() {
    raiseError(380, "Invalid property value");
}

// -1 (all 32 bits set) stands for the box's own colour.
bool isBoxOwnColour(long colour) {
    return normalColourValue(colour) == 0xFFFFFFFFL;
}

// A document that loads nothing: the images, style sheets and other
// resources that rich text from outside names stay unloaded.
class ResourceFreeDocument : public QTextDocument {
protected:
    // Every resource type and name gets an empty value, so setHtml never fetches a file or URL
    // that the markup names.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The character formats a box's text may carry, and only those: a brush
// keeps its colour, never a pattern or an image.
QTextCharFormat characterFormatOnly(const QTextCharFormat& from) {
    // Starts empty and copies only the properties the source sets, so an unset property stays
    // unset and the Sel getters fall back to the box's own colours and font.
    QTextCharFormat kept;
    // color() keeps the brush's colour and drops its style, gradient or texture.
    if (from.hasProperty(QTextFormat::ForegroundBrush)) kept.setForeground(from.foreground().color());
    if (from.hasProperty(QTextFormat::BackgroundBrush)) kept.setBackground(from.background().color());
    if (from.hasProperty(QTextFormat::FontWeight)) kept.setFontWeight(from.fontWeight());
    if (from.hasProperty(QTextFormat::FontItalic)) kept.setFontItalic(from.fontItalic());
    if (from.hasProperty(QTextFormat::TextUnderlineStyle)) kept.setUnderlineStyle(from.underlineStyle());
    if (from.hasProperty(QTextFormat::FontFamilies)) kept.setFontFamilies(from.fontFamilies().toStringList());
    if (from.hasProperty(QTextFormat::FontPointSize)) kept.setFontPointSize(from.fontPointSize());
    return kept;
}

// The characters of rich text with their formats, line by line.
QTextDocumentFragment charactersAndFormatsOf(const QString& html) {
    // Parsed in a document that loads nothing, then rebuilt in a second, plain document, so block
    // formats, links and every character property not kept above are left behind.
    ResourceFreeDocument parsed;
    parsed.setHtml(html);
    QTextDocument clean;
    QTextCursor out(&clean);
    for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
        // A separator before every block but the first: three blocks give two line breaks and no
        // trailing one.
        if (block != parsed.begin()) out.insertBlock(QTextBlockFormat(), QTextCharFormat());
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Image fragments are skipped, and object replacement characters are removed below, so
            // no placeholder for an inline object survives.
            if (fragment.charFormat().isImageFormat()) continue;
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            out.insertText(text, characterFormatOnly(fragment.charFormat()));
        }
    }
    return QTextDocumentFragment(&clean);
}

QString richTextWithCrLf(QString text) {
    // Each '\n' becomes "\r\n": "a\nb" is returned as "a\r\nb".
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

RichTextBox::RichTextBox(QWidget* container, const QString& name, int index)
    : ControlOf(container, name, index, ControlKind::RichTextBox, vbWindowBackground, vbWindowText) {
    // Pasted text arrives plain, so the document holds nothing but text.
    setAcceptRichText(false);
    // textChanged also fires for format-only edits; noteTextChange filters those out.
    QObject::connect(this, &QTextEdit::textChanged, this, [this] { noteTextChange(); });
}

QString RichTextBox::Text() const {
    return richTextWithCrLf(platform::documentText(*document()));
}

void RichTextBox::setText(const QString& text) {
    QString plain = text;
    // The reverse of richTextWithCrLf, so a value read from Text can be set back unchanged.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Straight into the document: QTextEdit::setPlainText would give the new
    // text the format at the old caret.
    document()->setPlainText(plain);
    // The caret goes to the start, and the typing format is reset so the next typed characters
    // carry no format left from before.
    setTextCursor(QTextCursor(document()));
    setCurrentCharFormat(QTextCharFormat());
}

QString RichTextBox::RichText() const {
    // The whole document as Qt writes it, formats included.
    return document()->toHtml();
}

void RichTextBox::setRichText(const QString& html) {
    // Filtered before anything is removed; the removal, the format resets and the insert form one
    // undo step.
    const QTextDocumentFragment content = charactersAndFormatsOf(html);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Block and character formats are reset at the empty document so the first inserted line
    // inherits nothing from the old text.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertFragment(content);
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document()));
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    // The rich path runs only when rich text is accepted and the data has HTML, and then the paste
    // goes through the same filter as setRichText.
    if (source && acceptRichText() && source->hasHtml()) {
        textCursor().insertFragment(charactersAndFormatsOf(source->html()));
        ensureCursorVisible();
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

void RichTextBox::noteTextChange() {
    const QString text = platform::documentText(*document());
    // Format changes leave the characters equal, so onChange runs only for a real change of text.
    if (text == lastText_) return;
    lastText_ = text;
    run(onChange);
}

long RichTextBox::SelStart() const {
    // selectionStart is the lower end, whichever way the user dragged.
    return RichTextPositionAdapter(*this).toBox(textCursor().selectionStart());
}

void RichTextBox::setSelStart(long start) {
    if (start < 0) raiseRichTextInvalidValue();
    const RichTextPositionAdapter positions(*this);
    QTextCursor cursor = textCursor();
    // Setting the position collapses any selection to a caret at start.
    cursor.setPosition(positions.toDocument(start));
    setTextCursor(cursor);
}

long RichTextBox::SelLength() const {
    const RichTextPositionAdapter positions(*this);
    const QTextCursor cursor = textCursor();
    // Both ends converted, so a selected line break counts two.
    return positions.toBox(cursor.selectionEnd()) - positions.toBox(cursor.selectionStart());
}

void RichTextBox::setSelLength(long length) {
    if (length < 0) raiseRichTextInvalidValue();
    const RichTextPositionAdapter positions(*this);
    QTextCursor cursor = textCursor();
    const long start = positions.toBox(cursor.selectionStart());
    // Clamped to the box's length: start 3, length 10 in a 5-character box gives end 5. The anchor
    // stays at the start, so the selection runs forward.
    const long end = start + std::min(length, positions.length() - start);
    cursor.setPosition(positions.toDocument(start));
    cursor.setPosition(positions.toDocument(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const {
    return richTextWithCrLf(platform::documentFragmentText(textCursor().selection()));
}

QTextCharFormat RichTextBox::selectionFormat() const {
    QTextCursor cursor = textCursor();
    // With no selection, the format the next typed character would get.
    if (!cursor.hasSelection()) return currentCharFormat();
    // A cursor tells the format of the character before it.
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

void RichTextBox::changeSelectionFormat(const std::function<void(QTextCharFormat&)>& change) {
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection()) {
        QTextCharFormat format = currentCharFormat();
        change(format);
        setCurrentCharFormat(format);
        return;
    }
    // Piece by piece, so each keeps whatever the change leaves alone (a merge
    // could not take a colour away).
    struct Piece {
        int from;
        int to;
        QTextCharFormat format;
    };
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    // Collected before any edit, so the walk sees fragments that setCharFormat has not yet split;
    // each is clipped to the selection, so fragment 2..10 under selection 5..8 gives piece 5..8.
    std::vector<Piece> pieces;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to) pieces.push_back({from, to, fragment.charFormat()});
        }
    }
    QTextCursor edit(document());
    // One edit block: the whole change is one undo step.
    edit.beginEditBlock();
    for (Piece& piece : pieces) {
        change(piece.format);
        edit.setPosition(piece.from);
        edit.setPosition(piece.to, QTextCursor::KeepAnchor);
        edit.setCharFormat(piece.format);
    }
    edit.endEditBlock();
}

long RichTextBox::SelColor() const {
    const QTextCharFormat format = selectionFormat();
    // Text with no colour of its own reports the box's ForeColor.
    if (!format.hasProperty(QTextFormat::ForegroundBrush)) return ForeColor();
    return valueFromColour(format.foreground().color());
}

void RichTextBox::setSelColor(long colour) {
    changeSelectionFormat([colour](QTextCharFormat& format) {
        // The box's own colour clears the property, so the text follows the box's colour again.
        if (isBoxOwnColour(colour)) {
            format.clearForeground();
        } else {
            format.setForeground(colourFromValue(colour));
        }
    });
}

long RichTextBox::SelBackColor() const {
    const QTextCharFormat format = selectionFormat();
    if (!format.hasProperty(QTextFormat::BackgroundBrush)) return BackColor();
    return valueFromColour(format.background().color());
}

void RichTextBox::setSelBackColor(long colour) {
    changeSelectionFormat([colour](QTextCharFormat& format) {
        if (isBoxOwnColour(colour)) {
            format.clearBackground();
        } else {
            format.setBackground(colourFromValue(colour));
        }
    });
}

bool RichTextBox::SelBold() const {
    const QTextCharFormat format = selectionFormat();
    if (!format.hasProperty(QTextFormat::FontWeight)) return font().bold();
    // Only weights from Bold up count; DemiBold text reads as not bold.
    return format.fontWeight() >= QFont::Bold;
}

void RichTextBox::setSelBold(bool bold) {
    changeSelectionFormat(
        [bold](QTextCharFormat& format) { format.setFontWeight(bold ? QFont::Bold : QFont::Normal); });
}

QString RichTextBox::SelFontName() const {
    const QStringList families = selectionFormat().fontFamilies().toStringList();
    // Text with no family of its own reports the box font's family.
    return families.isEmpty() ? font().family() : families.first();
}

void RichTextBox::setSelFontName(const QString& name) {
    changeSelectionFormat([&name](QTextCharFormat& format) { format.setFontFamilies({name}); });
}

double RichTextBox::SelFontSize() const {
    const QTextCharFormat format = selectionFormat();
    if (!format.hasProperty(QTextFormat::FontPointSize)) return font().pointSizeF();
    return format.fontPointSize();
}

void RichTextBox::setSelFontSize(double points) {
    // Zero or negative raises before any text changes.
    if (points <= 0) raiseRichTextInvalidValue();
    changeSelectionFormat([points](QTextCharFormat& format) { format.setFontPointSize(points); });
}

void RichTextBox::setRightMargin(double twips) {
    if (twips < 0) raiseRichTextInvalidValue();
    rightMargin_ = std::lround(twips);
    // Zero wraps at the widget's width; any other value wraps at a fixed pixel width converted
    // from the twips.
    if (rightMargin_ == 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        return;
    }
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(pixelsFromTwips(twips));
}

long RichTextBox::GetLineFromChar(long position) const {
    // The position is in box units, a line break counting two.
    return RichTextPositionAdapter(*this).lineOf(position);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    // After the base handler, so caret and selection are already updated; a left button let go
    // outside the viewport, as at the end of a drag, runs no Click.
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint())) {
        run(onClick);
    }
}

}  // namespace quovix::ui
