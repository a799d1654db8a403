/*
 * Checks how ui::RichTextBox maps its VB-style view of the text onto the QTextDocument beneath it.
 * Each test starts from three lines, "AB", "  CD" and "EF". In Text and every selection a line end
 * is CR LF, two characters, while the document keeps one block per line with a single separator
 * between blocks, so positions drift apart after each line. The tests cover selection, format,
 * rich text, paste, wrap and handler properties by setting values through the box and then reading
 * both the box and the raw document. Errors the box raises are turned into their numbers by
 * rtbRaisedNumber.
 */
#include "ui/RichTextBox.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "TestForm.h"
#include "common/ErrorReport.h"
#include "support/TestEnvironment.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

constexpr long kBoxRed = 255;
constexpr long kBoxYellow = 0x00FFFF;

// Runs the action and returns the number of the RaisedError it throws, or 0 when it returns
// normally; any other exception is not caught and passes on to the caller.
long rtbRaisedNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const RaisedError& e) {
        return e.number();
    }
    return 0;
}

// Its TearDown comes from UiTest, which unloads every loaded window, so each test gets a fresh
// form and box.
class RichTextBoxTest : public UiTest {
protected:
    // Box positions:      A0 B1 CR2 LF3 _4 _5 C6 D7 CR8 LF9 E10 F11 (12)
    // Document positions: A0 B1 sep2    _3 _4 C5 D6 sep7    E8  F9  (10)
    void SetUp() override { box.setText("AB\r\n  CD\r\nEF"); }

    void select(long start, long length) {
        box.setSelStart(start);
        box.setSelLength(length);
    }

    // The format of the character at a document position.
    QTextCharFormat formatAt(int documentPosition) const {
        // Builds a cursor on the raw document, bypassing the box's own selection, so the box's
        // caret is left as it was.
        QTextCursor cursor(box.document());
        // QTextCursor::charFormat gives the format of the character before the cursor, hence the
        // +1: formatAt(5) puts the cursor at 6 and reads 'C'.
        cursor.setPosition(documentPosition + 1);
        return cursor.charFormat();
    }

    ui::QuovixForm form{QStringLiteral("frmRichText")};
    // Declared after form so that form is built first; the box is parented to it and Qt deletes it
    // along with the form.
    ui::RichTextBox& box = *new ui::RichTextBox(&form, "rtbAdvice");
};

TEST_F(RichTextBoxTest, IsAControlOfTheWindowWithNoKindCode) {
    EXPECT_EQ(form.control("rtbAdvice"), &box);
    EXPECT_EQ(box.kind(), ui::ControlKind::RichTextBox);
    EXPECT_EQ(box.kindCode(), 0);
    box.Move(240, 240, 8415, 4815);
    EXPECT_EQ(box.Width(), 8415);
}

TEST_F(RichTextBoxTest, TextHasCrLfLineEndsAndTheDocumentOneParagraphALine) {
    EXPECT_EQ(box.Text(), "AB\r\n  CD\r\nEF");
    EXPECT_EQ(box.document()->blockCount(), 3);
    // A bare LF also reads back as CR LF, and a trailing line end stays as a final empty line.
    box.setText("one\ntwo\r\n");
    EXPECT_EQ(box.Text(), "one\r\ntwo\r\n");
    box.setText("");
    EXPECT_EQ(box.Text(), "");
}

TEST_F(RichTextBoxTest, SelectionsCountALineBreakAsTwoCharacters) {
    struct Case {
        long start, length;
        QString selected;
        long readStart, readLength;
    };
    // Each row is the start and length set, the text expected, then the start and length read
    // back. Out-of-range values are clamped: {10, 99} keeps only "EF" and reads length 2, and {99,
    // 5} puts the caret at the end, 12, with nothing selected. {2, 2} selects exactly the CR LF
    // pair of the first break.
    const Case cases[] = {
        {4, 2, "  ", 4, 2},    {6, 2, "CD", 6, 2}, {2, 2, "\r\n", 2, 2},     {0, 12, box.Text(), 0, 12},
        {10, 99, "EF", 10, 2}, {99, 5, "", 12, 0}, {4, 6, "  CD\r\n", 4, 6},
    };
    for (const Case& c : cases) {
        select(c.start, c.length);
        EXPECT_EQ(box.SelText(), c.selected) << c.start << "," << c.length;
        EXPECT_EQ(box.SelStart(), c.readStart) << c.start << "," << c.length;
        EXPECT_EQ(box.SelLength(), c.readLength) << c.start << "," << c.length;
    }
    // A new start drops the selection.
    select(6, 2);
    box.setSelStart(1);
    EXPECT_EQ(box.SelLength(), 0);

    // A negative start or length raises error 380 instead of being clamped.
    EXPECT_EQ(rtbRaisedNumber([&] { box.setSelStart(-1); }), 380);
    EXPECT_EQ(rtbRaisedNumber([&] { box.setSelLength(-1); }), 380);
}

TEST_F(RichTextBoxTest, WhereTheUserPutsTheCaretReadsInBoxPositions) {
    box.setSelStart(0);
    // The key goes through the widget itself, so the caret moves inside the document and its
    // position is turned back into box positions: the start of the second line is document 3 but
    // reads as 4.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.SelStart(), 4);
    QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box.SelStart(), 4);
    // Shift+End from 4 covers "  CD", and the line break is not part of the selection.
    EXPECT_EQ(box.SelLength(), 4);
    EXPECT_EQ(box.GetLineFromChar(box.SelStart()), 1);
    // Position 11 is 'F', on the third line, and lines count from 0.
    EXPECT_EQ(box.GetLineFromChar(11), 2);
}

TEST_F(RichTextBoxTest, CharactersBeyondTheFirstPlaneCountOnce) {
    // The emoji takes two UTF-16 units in a QString but counts as one box position, giving a0
    // emoji1 b2 CR3 LF4 c5.
    box.setText(
        "a\xF0\x9F\x98\x80"
        "b\r\nc");
    select(2, 1);
    EXPECT_EQ(box.SelText(), "b");
    select(5, 1);
    EXPECT_EQ(box.SelText(), "c");
}

// Every character typed reads back, a non-breaking space among them (which Qt's own plain text makes a
// blank); Shift+Return's line separator reads as the line end it shows.
TEST_F(RichTextBoxTest, TextKeepsEveryCharacterTyped) {
    const QString typed = QString::fromUtf8("caf\u00E9\u00A0au lait \u65E5\u672C\r\n\u00A0\U0001F600");
    box.setText(typed);
    EXPECT_EQ(box.Text(), typed);
    select(0, 5);
    EXPECT_EQ(box.SelText(), QString::fromUtf8("caf\u00E9\u00A0"));
    box.setText("");
    QTest::keyClicks(&box, QString::fromUtf8("a\u00A0b"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, "c");
    EXPECT_EQ(box.Text(), QString::fromUtf8("a\u00A0b\r\nc"));
}

TEST_F(RichTextBoxTest, FormatsGoToTheSelectedCharactersOnly) {
    // Box 6..8 is "CD", which is document positions 5 and 6; those are the ones checked, and its
    // neighbours 4 (a blank) and 8 ('E') must stay unformatted.
    select(6, 2);
    box.setSelColor(kBoxRed);
    box.setSelBackColor(kBoxYellow);
    box.setSelBold(true);
    box.setSelFontName("Courier New");
    box.setSelFontSize(14);
    for (int at : {5, 6}) {
        const QTextCharFormat format = formatAt(at);
        EXPECT_EQ(ui::valueFromColour(format.foreground().color()), kBoxRed);
        EXPECT_EQ(ui::valueFromColour(format.background().color()), kBoxYellow);
        EXPECT_EQ(format.fontWeight(), QFont::Bold);
        EXPECT_EQ(format.fontPointSize(), 14);
    }
    for (int at : {4, 8}) {
        EXPECT_FALSE(formatAt(at).hasProperty(QTextFormat::ForegroundBrush));
        EXPECT_FALSE(formatAt(at).hasProperty(QTextFormat::BackgroundBrush));
    }
    select(6, 1);
    EXPECT_EQ(box.SelColor(), kBoxRed);
    EXPECT_EQ(box.SelBackColor(), kBoxYellow);
    EXPECT_TRUE(box.SelBold());
    EXPECT_EQ(box.SelFontName(), "Courier New");
    EXPECT_EQ(box.SelFontSize(), 14);
    // 'A' has no formats of its own, so reading it gives the box's ForeColor and BackColor rather
    // than -1 or black.
    select(0, 1);
    EXPECT_EQ(box.SelColor(), box.ForeColor());
    EXPECT_EQ(box.SelBackColor(), box.BackColor());
    EXPECT_FALSE(box.SelBold());
}

TEST_F(RichTextBoxTest, AChangeKeepsTheOtherFormatsAndMinusOneRestoresTheBoxColour) {
    select(6, 2);
    box.setSelColor(kBoxRed);
    // Box 4..10 is "  CD" plus its break, document 3..7. Adding bold there must not drop the red
    // already on "CD".
    select(4, 6);
    box.setSelBold(true);
    EXPECT_EQ(ui::valueFromColour(formatAt(5).foreground().color()), kBoxRed);
    EXPECT_EQ(formatAt(3).fontWeight(), QFont::Bold);

    select(0, 12);
    // -1 removes the foreground property entirely, so SelColor falls back to ForeColor, while bold
    // set earlier survives.
    box.setSelColor(-1);
    box.setSelBackColor(0xFFFFFFFF);
    EXPECT_FALSE(formatAt(5).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatAt(5).fontWeight(), QFont::Bold);
    EXPECT_EQ(box.SelColor(), box.ForeColor());
}

TEST_F(RichTextBoxTest, WithNothingSelectedTheFormatIsForTheTextTypedNext) {
    // With the caret at the end and nothing selected, a format change sets the typing format: only
    // the 'G' typed next, at document 10, gets the yellow back colour.
    box.setSelStart(12);
    box.setSelBackColor(kBoxYellow);
    EXPECT_EQ(box.SelBackColor(), kBoxYellow);
    QTest::keyClicks(&box, "G");
    EXPECT_EQ(box.Text(), "AB\r\n  CD\r\nEFG");
    EXPECT_EQ(ui::valueFromColour(formatAt(10).background().color()), kBoxYellow);
    EXPECT_FALSE(formatAt(9).hasProperty(QTextFormat::BackgroundBrush));
}

TEST_F(RichTextBoxTest, SettingTheTextClearsEveryFormatAndRunsOnChangeOnlyForNewText) {
    int changes = 0;
    box.onChange = [&] { ++changes; };
    select(4, 4);
    box.setSelColor(kBoxRed);
    box.setSelBold(true);
    EXPECT_EQ(changes, 0);  // formats alone are no change of text

    // Setting the same text again runs no onChange, yet it still wipes every format and puts the
    // caret at 0.
    box.setText("AB\r\n  CD\r\nEF");
    EXPECT_EQ(changes, 0);
    for (int at = 0; at < 10; ++at) {
        EXPECT_FALSE(formatAt(at).hasProperty(QTextFormat::ForegroundBrush)) << at;
        EXPECT_FALSE(formatAt(at).hasProperty(QTextFormat::FontWeight)) << at;
    }
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);

    box.setText("new");
    EXPECT_EQ(changes, 1);
    // setText left the caret at 0, so the typed 'x' goes in front of "new" and counts as a second
    // change.
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.Text(), "xnew");
}

TEST_F(RichTextBoxTest, RightMarginSetsTheWrapWidth) {
    // A nonzero margin switches to wrapping at a fixed pixel width; 0 switches back to wrapping at
    // the widget's width, and a negative margin raises 380.
    box.setRightMargin(8015);
    EXPECT_EQ(box.RightMargin(), 8015);
    EXPECT_EQ(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(box.lineWrapColumnOrWidth(), 534);
    box.setRightMargin(0);
    EXPECT_EQ(box.lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(rtbRaisedNumber([&] { box.setRightMargin(-1); }), 380);
}

TEST_F(RichTextBoxTest, RichTextCarriesTheColoursAndBoldToAnotherBox) {
    select(4, 4);
    box.setSelColor(kBoxRed);
    box.setSelBold(true);
    // A second box on the same form, owned by it, receives RichText; loading it counts as one
    // change and resets the caret to 0.
    ui::RichTextBox& other = *new ui::RichTextBox(&form, "rtbOther");
    int changes = 0;
    other.onChange = [&] { ++changes; };
    other.setRichText(box.RichText());
    EXPECT_EQ(other.Text(), box.Text());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(other.SelStart(), 0);
    // Box 6..8 is "CD", which carried the red and bold, while "AB" at 0..2 did not.
    other.setSelStart(6);
    other.setSelLength(2);
    EXPECT_EQ(other.SelColor(), kBoxRed);
    EXPECT_TRUE(other.SelBold());
    other.setSelStart(0);
    other.setSelLength(2);
    EXPECT_FALSE(other.SelBold());
}

// Rich text from another program keeps its characters and formats only:
// nothing it names is loaded, and no image or link comes with it.
TEST_F(RichTextBoxTest, RichTextFromOutsideLoadsNothingAndKeepsCharactersAndFormats) {
    // The style sheet written here would colour bold text green if it were ever loaded, so the
    // colour read later shows whether it was.
    const std::string folder = freshFolder("rich-paste");
    {
        QFile sheet(QString::fromStdString(folder + "/look.css"));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("b { color: #00ff00; }");
    }
    const QString url = QUrl::fromLocalFile(QString::fromStdString(folder)).toString();
    const QString html = "<html><head><link rel=\"stylesheet\" href=\"" + url +
                         "/look.css\"></head><body>"
                         "<b style=\"color:#0000ff\">10</b><img src=\"" +
                         url +
                         "/a.png\">"
                         "<a href=\"http://example.invalid/\">01</a><p style=\"background-image:url(" +
                         url + "/b.png)\">11</p></body></html>";
    box.setRichText(html);
    // The image adds no character, the link keeps only its text "01", and the paragraph turns into
    // a CR LF.
    EXPECT_EQ(box.Text(), "1001\r\n11");
    select(0, 2);
    EXPECT_EQ(box.SelColor(), 0xFF0000) << "the page's own colour, not the style sheet's";
    EXPECT_TRUE(box.SelBold());
    // Walks every fragment of every block to confirm that no image or anchor format came through.
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
            EXPECT_FALSE(it.fragment().charFormat().isAnchor());
        }
    }
}

TEST_F(RichTextBoxTest, AKeyboardPasteIsRichOnlyInABoxThatAcceptsRichText) {
    auto paste = [this] {
        // QClipboard::setMimeData takes ownership of the data, so a new object is built for each
        // paste.
        auto* data = new QMimeData;
        data->setHtml("<b>11</b><img src=\"file:///tmp/x.png\">");
        data->setText("plain");
        QGuiApplication::clipboard()->setMimeData(data);
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    };
    paste();
    // By default the box ignores the HTML form on the clipboard and pastes the plain text over the
    // selected text.
    EXPECT_EQ(box.Text(), "plain");
    box.setAcceptRichText(true);
    paste();
    // Once rich text is accepted, the HTML form is used: its image is dropped and "11" keeps its
    // bold.
    EXPECT_EQ(box.Text(), "11");
    select(0, 2);
    EXPECT_TRUE(box.SelBold());
}

TEST_F(RichTextBoxTest, AClickRunsOnClick) {
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    // The resize gives the viewport a real size so that the click at (5, 5) lands inside it.
    box.resize(200, 100);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quovix::test
