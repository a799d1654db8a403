/*
 * Exercises the libRTBs helpers on a RichTextBox placed in a plain QWidget: highlighting a line or
 * a phrase, colouring the whole box, and flashing. Look reduces each character's document format
 * to a foreground colour, a back colour and bold, with -1 meaning no such property is set, and the
 * tests compare whole runs of Looks. The helpers report failures by recording errors rather than
 * throwing, so SetUp and TearDown clear the recorded errors. Tests that flash install an
 * event-pump hook to watch or interfere while the helper waits, and TearDown resets all hooks.
 */
#include "ui/libRTBs.h"

#include <gtest/gtest.h>

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <memory>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "support/QtTestSupport.h"
#include "ui/Colours.h"
#include "ui/RichTextBox.h"

namespace quovix {
namespace {

constexpr long kRtbTestRed = 255;
constexpr long kRtbTestYellow = 0x00FFFF;
constexpr long kRtbTestWhite = 0xFFFFFF;
constexpr long kRtbTestGreen = 0x10EE00;

// What one character looks like, read from the document itself.
struct Look {
    long colour = -1;  // -1: the box's own
    long back = -1;
    bool bold = false;
    // The defaulted operator compares all three fields, so two runs of Looks are equal only when
    // every colour and weight matches.
    bool operator==(const Look&) const = default;
};

// Found by gtest through argument-dependent lookup, so failing comparisons print a Look's fields
// instead of raw bytes.
void PrintTo(const Look& look, std::ostream* os) {
    *os << "{colour " << look.colour << ", back " << look.back << ", bold " << look.bold << "}";
}

class RichTextHelpers : public ::testing::Test {
protected:
    void SetUp() override { clearRecordedErrors(); }
    void TearDown() override {
        hooks::resetAll();
        clearRecordedErrors();
    }

    // The look of the character at a document position.
    Look lookAt(int documentPosition) const {
        QTextCursor cursor(box->document());
        // Offset by one for the same reason as in formatAt: the cursor reports the format of the
        // character before it.
        cursor.setPosition(documentPosition + 1);
        const QTextCharFormat format = cursor.charFormat();
        Look look;
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            look.colour = ui::valueFromColour(format.foreground().color());
        }
        if (format.hasProperty(QTextFormat::BackgroundBrush)) {
            look.back = ui::valueFromColour(format.background().color());
        }
        // Any weight at or above Bold counts as bold.
        look.bold = format.fontWeight() >= QFont::Bold;
        return look;
    }

    // Looks of the characters at the document positions from..to - 1.
    std::vector<Look> looks(int from, int to) const {
        std::vector<Look> result;
        for (int at = from; at < to; ++at) result.push_back(lookAt(at));
        return result;
    }

    QWidget window;
    // Owned by window; deleting it early is fine, since Qt removes a deleted child from its
    // parent.
    ui::RichTextBox* box = new ui::RichTextBox(&window, "rtbAdvice");
};

TEST_F(RichTextHelpers, ActualLineSkipsTheIndent) {
    box->setText("AB\r\n  CD\r\nEF");
    HighlightActualLineLRTB(*box, 1, kRtbTestYellow);
    EXPECT_EQ(box->SelStart(), 6);
    EXPECT_EQ(box->SelLength(), 2);
    EXPECT_EQ(box->SelText(), "CD");
    const Look plain;
    const Look yellow{-1, kRtbTestYellow, false};
    // Document positions: AB sep, two blanks, CD, sep, EF.
    EXPECT_EQ(looks(0, 10),
              (std::vector<Look>{plain, plain, plain, plain, plain, yellow, yellow, plain, plain, plain}));
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(RichTextHelpers, AMissingLineIsLoggedAndNothingIsHighlighted) {
    for (const char* text : {"AB\r\nCD", ""}) {
        box->setText(text);
        box->setSelStart(1);
        HighlightActualLineLRTB(*box, 2, kRtbTestYellow);
        ASSERT_EQ(recordedErrors().size(), 1u) << text;
        EXPECT_EQ(recordedErrors()[0].number, 9);
        EXPECT_EQ(recordedErrors()[0].procedure, "HighlightActualLineLRTB");
        EXPECT_EQ(recordedErrors()[0].module, "libRTBs");
        clearRecordedErrors();
        // The selection is left as set, except that a start of 1 in empty text has already been
        // clamped to 0.
        EXPECT_EQ(box->SelStart(), std::string(text).empty() ? 0 : 1);
        EXPECT_EQ(box->SelLength(), 0);
        for (const Look& look : looks(0, box->document()->characterCount() - 1)) EXPECT_EQ(look, Look{});
    }
}

TEST_F(RichTextHelpers, EveryOccurrenceOfAPhraseIsMarkedTheLastStaysSelected) {
    box->setText("aaa b");
    // The "aa" matches at 0 and at 1 overlap, so all three 'a's are marked; foreground 0, back red
    // and bold show up in the Look, and the later match, start 1, stays selected.
    HighlightPhraseLRTB(*box, "aa", 0, kRtbTestRed, true);
    const Look marked{0, kRtbTestRed, true};
    EXPECT_EQ(looks(0, 5), (std::vector<Look>{marked, marked, marked, Look{}, Look{}}));
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelLength(), 2);

    // The match is case-sensitive, and a phrase longer than the text matches nothing; both leave
    // the text unformatted with no selection.
    for (const char* phrase : {"AA", "aaa b and more"}) {
        box->setText("aaa b");
        HighlightPhraseLRTB(*box, phrase, 0, kRtbTestRed, true);
        EXPECT_EQ(looks(0, 5), std::vector<Look>(5, Look{})) << phrase;
        EXPECT_EQ(box->SelLength(), 0) << phrase;
    }
}

TEST_F(RichTextHelpers, AnAdviceHeadingIsMarkedWithItsLineBreaks) {
    box->setText("Information\r\n\r\nThe Information you asked for.\r\n\r\n");
    // The CR LF pairs in the phrase match across the block breaks: 11 letters plus two
    // two-character breaks give length 15.
    HighlightPhraseLRTB(*box, "Information\r\n\r\n", 0, kRtbTestGreen, true);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 15);
    EXPECT_EQ(lookAt(10), (Look{0, kRtbTestGreen, true}));
    // Document 17 is the 'I' of the second "Information", after the letters 0..10, separators 11
    // and 12, and "The " at 13..16.
    EXPECT_EQ(lookAt(17), Look{});  // the second "Information" is not followed by two line breaks
}

TEST_F(RichTextHelpers, WholeBackgroundLeavesTheCaretAtTheEnd) {
    box->setText("one\r\ntwo");
    // The colour becomes the box's BackColor as well as every character's back format, and the
    // caret ends at box position 8, the end of "one\r\ntwo".
    ChangeAllBackgroundColorLRTB(*box, kRtbTestWhite);
    EXPECT_EQ(box->BackColor(), kRtbTestWhite);
    EXPECT_EQ(looks(0, 7), std::vector<Look>(7, Look{-1, kRtbTestWhite, false}));
    EXPECT_EQ(box->SelStart(), 8);
    EXPECT_EQ(box->SelLength(), 0);

    box->setText("");
    ChangeAllBackgroundColorLRTB(*box, kRtbTestYellow);
    EXPECT_EQ(box->BackColor(), kRtbTestYellow);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(RichTextHelpers, WholeForegroundKeepsTheTextSelected) {
    box->setText("one\r\ntwo");
    // Only "two" gets foreground red and back yellow; the whole-box change that follows replaces
    // the foreground and adds bold but keeps that back colour.
    HighlightPhraseLRTB(*box, "two", kRtbTestRed, kRtbTestYellow, false);
    ChangeAllForegroundColorLRTB(*box, 0, true);
    EXPECT_EQ(lookAt(0), (Look{0, -1, true}));
    EXPECT_EQ(lookAt(4), (Look{0, kRtbTestYellow, true}));  // the back colour stays
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 8);
}

TEST_F(RichTextHelpers, FlashingAlternatesThenPutsThePlainTextBack) {
    box->setText("F5 Step\r\nF9 Clear");
    HighlightPhraseLRTB(*box, "Step", kRtbTestRed, kRtbTestYellow, true);
    // The caret is moved away before flashing; the helper still ends with it at 0.
    box->setSelStart(3);

    // Every look the first character shows while the program waits.
    std::vector<Look> seen;
    // Called while the helper waits; it records the look of 'F' each time that look differs from
    // the last one seen, so the sequence shows each change once.
    hooks::setEventPump([&] {
        const Look now = lookAt(0);
        if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
    });
    RtbFlashesLRTB(*box, kRtbTestRed, 5, 2);

    const Look flash{kRtbTestRed, kRtbTestYellow, true};
    const Look rest{0, kRtbTestWhite, false};
    // Two flashes alternate the flash look and a rest look, and afterwards every format is gone,
    // including the earlier "Step" highlight.
    EXPECT_EQ(seen, (std::vector<Look>{flash, rest, flash, rest}));
    EXPECT_EQ(box->Text(), "F5 Step\r\nF9 Clear");
    EXPECT_EQ(looks(0, 16), std::vector<Look>(16, Look{}));
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(RichTextHelpers, NoFlashesStillPutThePlainTextBack) {
    box->setText("F4 Run to");
    HighlightPhraseLRTB(*box, "Run", kRtbTestRed, kRtbTestYellow, true);
    int waits = 0;
    hooks::setEventPump([&] { ++waits; });
    // With a count of 0 the helper never waits, yet it still strips every format, including the
    // "Run" highlight.
    RtbFlashesLRTB(*box, kRtbTestRed, 100, 0);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(looks(0, 9), std::vector<Look>(9, Look{}));
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 0);
}

TEST_F(RichTextHelpers, ABoxClosedDuringAFlashEndsIt) {
    box->setText("F4 Run to");
    hooks::setEventPump([&] {
        delete box;  // later calls delete nothing
        box = nullptr;
    });
    // The box disappears on the first wait; the helper must stop without touching it again and
    // without recording an error.
    RtbFlashesLRTB(*box, kRtbTestRed, 5, 3);
    EXPECT_EQ(box, nullptr);
    // Drops the lambda that refers to the fixture's box before TearDown runs.
    hooks::setEventPump({});
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix
