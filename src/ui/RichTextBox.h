#pragma once
// The rich-text box: a text whose characters each carry a colour, a back
// colour, boldness and a font, reached through a selection as the windows
// were written: Text, SelStart, SelLength and the Sel... formats.
//
// Text has CR LF line ends, and positions count a line break as two
// characters (RichTextModel.h). The document underneath has one separator per
// line break; one adapter in the .cpp maps between the two.
//
// Setting Text replaces the whole content as plain text: every colour, back
// colour and bold goes, and the caret goes to the start. onChange runs when
// the text changes, by the user or by code, not when only formats change.
//
// The whole content can also be read and replaced as rich text (HTML). Rich
// text from outside keeps its characters and their formats (colours, bold,
// italic, underline, font) and nothing else: images, links, style sheets and
// any other resource it names are dropped and never loaded. A box that
// accepts rich text (setAcceptRichText) treats a paste from the keyboard or
// a drop the same way; any other box takes them as plain text.

#include <QTextEdit>
#include <functional>

#include "ui/Control.h"

class QMimeData;
class QTextCharFormat;

namespace quovix::ui {

class RichTextBox : public ControlOf<QTextEdit> {
public:
    RichTextBox(QWidget* container, const QString& name, int index = -1);

    bool hasText() const override { return true; }
    QString Text() const override;
    void setText(const QString& text) override;

    // The whole content as rich text, and replaced by rich text (caret to the start).
    QString RichText() const;
    void setRichText(const QString& html);

    // The selection in box positions. A start beyond the text goes to its end
    // and leaves nothing selected; a length reaching beyond the text stops at
    // its end. A negative value is error 380.
    long SelStart() const;
    void setSelStart(long start);
    long SelLength() const;
    void setSelLength(long length);
    // The selected text, line breaks as CR LF.
    QString SelText() const;

    // Formats of the selection (read from its first character), or with
    // nothing selected, of the text typed next. Colours are 0x00BBGGRR; a
    // colour of -1 returns the text to the box's own colour (ForeColor, or
    // for the back colour, BackColor).
    long SelColor() const;
    void setSelColor(long colour);
    long SelBackColor() const;
    void setSelBackColor(long colour);
    bool SelBold() const;
    void setSelBold(bool bold);
    QString SelFontName() const;
    void setSelFontName(const QString& name);
    double SelFontSize() const;
    void setSelFontSize(double points);

    // Twips from the left at which lines wrap; 0 wraps at the box's width.
    long RightMargin() const { return rightMargin_; }
    void setRightMargin(double twips);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }

    // The line (from 0, lines ending at CR LF) that holds a box position.
    long GetLineFromChar(long position) const;

    Handler onChange;
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    QTextCharFormat selectionFormat() const;
    // Applies the change to the format of every selected character, or with
    // nothing selected, to the format of the text typed next.
    void changeSelectionFormat(const std::function<void(QTextCharFormat&)>& change);
    void noteTextChange();

    long rightMargin_ = 0;
    QString lastText_;
};

}  // namespace quovix::ui
