/*
 * Drives the Laboratory window through its controls under LaboratoryWindowTest, which supplies the
 * class-1 Environment, fake platform services, recorded message boxes and advice, and seeded
 * random sources. Each box has a Blue button that reads and locks its text into a page, and a Pink
 * button that opens it again. The view options, numbering, Compare and Contrast are enabled only
 * while a box is locked, so tests lock a box before choosing a view. View options are indexed box
 * * 8 + view, so box 1's Hex option is 9. Modal answers are queued before the click that asks, and
 * unloadAll lets a test load a fresh window, for instance at another advice level.
 */
#include <QApplication>

#include "LaboratoryTestSupport.h"
#include "LaboratoryWindowSupport.h"
#include "laboratory/LaboratoryGuidance.h"
#include "laboratory/LaboratoryReader.h"
#include "laboratory/LaboratoryViews.h"
#include "language/prjGeneral.h"
#include "ui/Colours.h"

namespace quovix::test {
namespace {

using LaboratoryWindow = LaboratoryWindowTest;

// The controls of a box as the lock leaves them: open or locked.
void expectBoxState(FrmLaboratory& lab, int box, bool locked) {
    // Tags any failure below with the state that was expected.
    SCOPED_TRACE(locked ? "locked" : "open");
    EXPECT_EQ(lab.cmdChanges[box].Caption(), locked ? "Pink Button" : "Blue Button");
    // Read in &HBBGGRR order, 0x8080FF is the pink of a locked box and 0xFF8080 the blue of an
    // open one.
    EXPECT_EQ(lab.cmdChanges[box].BackColor(), locked ? 0x8080FF : 0xFF8080);
    if (locked) {
        EXPECT_EQ(lab.FrameRight[box].Caption(), " Press Pink Button to Change above ");
    } else if (lab.FrameRight[box].Caption() != "  Press Blue Button when happy with the above  ") {
        EXPECT_EQ(lab.FrameRight[box].Caption(), " Press Blue Button when happy with above ");
    }
    EXPECT_EQ(lab.cmdPasteFromClipboard[box].isEnabled(), !locked);
    EXPECT_EQ(lab.cmdClear[box].isEnabled(), !locked);
    EXPECT_EQ(lab.cmdCompare[box].isEnabled(), locked);
    EXPECT_EQ(lab.cmdContrast[box].isEnabled(), locked);
    for (int view = 0; view < 8; ++view)
        EXPECT_EQ(lab.optCodeType[box * 8 + view].isEnabled(), locked) << view;
    EXPECT_EQ(lab.chkLineNumbers[box].isEnabled(), locked);
    EXPECT_EQ(lab.txtLineNumberFrom[box].isEnabled(), locked);
}

TEST_F(LaboratoryWindow, LoadsMaximisedWithTheGuidanceAndTheExampleMethod) {
    FrmLaboratory& lab = frmLaboratory();
    EXPECT_TRUE(lab.isMaximized());
    EXPECT_TRUE(lab.Visible());
    const std::string example = ReviewMethodAsStringPG(1);
    EXPECT_EQ(boxText(lab, 0).rfind(kLaboratoryHighlightPhrase, 0), 0u);
    // Box 0 holds the guidance followed by the example Method from ReviewMethodAsStringPG(1); box
    // 1 holds the example alone.
    EXPECT_EQ(boxText(lab, 0).substr(boxText(lab, 0).size() - example.size()), example);
    EXPECT_EQ(boxText(lab, 1), example);
    // The invitation stands out: black on red, bold.
    lab.rtbProg[0].setSelStart(1);
    lab.rtbProg[0].setSelLength(3);
    // 255 is red in &HBBGGRR order: the highlight behind characters 1 to 3 of the invitation.
    EXPECT_EQ(lab.rtbProg[0].SelBackColor(), 255);
    EXPECT_TRUE(lab.rtbProg[0].SelBold());
    EXPECT_EQ(lab.rtbProg[0].RightMargin(), lab.rtbProg[0].Width() - 500);
    ASSERT_NE(lab.cmdRevert, nullptr);
    EXPECT_FALSE(lab.cmdRevert->Visible());
    EXPECT_EQ(lab.optCodeType[13].Caption(), "Unused areas to 0");
    // The controls follow the window from the design of 13980 twips.
    EXPECT_NEAR(lab.FrameRTB[0].Width(), 13455.0 * lab.Width() / 13980.0, 30);
    expectBoxState(lab, 0, false);
    EXPECT_TRUE(recordedErrors().empty());
}

// Pressing Blue on the box as it loaded reads only the example's code lines.
TEST_F(LaboratoryWindow, TheGuidanceTextReadsAsTheExampleMethod) {
    FrmLaboratory& lab = frmLaboratory();
    lab.cmdChanges[0].click();
    EXPECT_EQ(lab.cmdChanges[0].Caption(), "Pink Button");
    EXPECT_TRUE(lab.optCodeType[3].Value());
    EXPECT_GT(lab.boxLines(0), 0);
    // No message box appears, so the guidance lines did not lead to a refusal.
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(LaboratoryWindow, TheLockTableHoldsAndALockedBoxTakesNoEdits) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[0].setText(kLabBasicLines);
    lab.cmdChanges[0].click();
    expectBoxState(lab, 0, true);
    expectBoxState(lab, 1, false);
    // The recognised view is marked; the box keeps the lines as read until a view is picked.
    EXPECT_TRUE(lab.optCodeType[3].Value());
    // Until a view is chosen, the box shows the lines as they were read, numbered "1: ", "2: " and
    // so on.
    EXPECT_EQ(boxText(lab, 0).rfind("1: ax = R + R\r\n2: bx = ax * 2\r\n3: ", 0), 0u) << boxText(lab, 0);
    EXPECT_TRUE(PagesIdentical(lab.boxPage(0), laboratoryExamplePage()));
    EXPECT_EQ(lab.rtbProg[0].FontName(), "Courier New");
    EXPECT_EQ(lab.rtbProg[0].FontSize(), 8);

    // Choosing Hex rewrites the whole box from the page.
    lab.optCodeType[1].setValue(true);
    EXPECT_EQ(boxText(lab, 0), kLabHexText);
    // Typing into the locked box is undone before the user is told.
    lab.rtbProg[0].setFocus();
    // keyClicks sends a real key event, so the locked box's own handling of typing is what gets
    // tested.
    QTest::keyClicks(&lab.rtbProg[0], "x");
    EXPECT_EQ(boxText(lab, 0), kLabHexText);
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"To make changes please press the Pink Button"});

    lab.cmdChanges[0].click();  // Pink: the box opens and keeps text and page
    expectBoxState(lab, 0, false);
    EXPECT_EQ(boxText(lab, 0), kLabHexText);
    EXPECT_TRUE(PagesIdentical(lab.boxPage(0), laboratoryExamplePage()));
    QTest::keyClicks(&lab.rtbProg[0], "y");
    // There is still only the one earlier message; typing after the box opened raised no second
    // one.
    EXPECT_EQ(messageBoxTexts().size(), 1u) << "an open box takes edits";
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LaboratoryWindow, EachViewShowsThePageAndLineNumbersComeAndGo) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[1].setText(kLabHexText);
    lab.cmdChanges[1].click();
    // Hex text locks as box 1's Hex option, 8 + 1.
    EXPECT_TRUE(lab.optCodeType[9].Value());
    const std::pair<int, const char*> views[] = {{8, kLabCurrencyText},       {10, kLabBinaryText},
                                                 {13, kLabBinaryText},        {14, kLabBinaryFieldsText},
                                                 {15, kLabDecimalFieldsText}, {9, kLabHexText}};
    for (const auto& [option, text] : views) {
        lab.optCodeType[option].setValue(true);
        EXPECT_EQ(boxText(lab, 1), text) << option;
    }
    lab.txtLineNumberFrom[1].setText("31");
    lab.chkLineNumbers[1].setValue(1);
    // With the start box at 31, the first Hex line is numbered 30 here and the second 31.
    EXPECT_EQ(boxText(lab, 1).rfind("30: &H0000100400000000\r\n31: ", 0), 0u) << boxText(lab, 1);
    lab.chkLineNumbers[1].setValue(0);
    EXPECT_EQ(boxText(lab, 1), kLabHexText);
    lab.optCodeType[12].setValue(true);  // C numbers its lines "lineN: "
    lab.chkLineNumbers[1].setValue(1);
    EXPECT_EQ(boxText(lab, 1).rfind("line30: ", 0), 0u);
    lab.optCodeType[10].setValue(true);  // another view: unnumbered and the box unticked
    EXPECT_EQ(boxText(lab, 1), kLabBinaryText);
    EXPECT_EQ(lab.chkLineNumbers[1].Value(), 0);
    EXPECT_TRUE(messageBoxTexts().empty());
}

// The start box holds a number in a form the numeric test admits: the lines
// are numbered from the number it means, and nothing is reported.
TEST_F(LaboratoryWindow, LineNumbersStartFromTheNumberTheStartBoxMeans) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[0].setText(kLabBasicLines);
    lab.cmdChanges[0].click();
    lab.optCodeType[1].setValue(true);  // Hex, unnumbered
    const std::string hex = boxText(lab, 0);
    // ".5E1" means 5 and "2E1" means 20, shown with two digits as "05" and "20"; the start box
    // keeps the text as typed.
    const std::pair<const char*, const char*> starts[] = {{".5E1", "05: &H"}, {"2E1", "20: &H"}};
    for (const auto& [typed, first] : starts) {
        lab.txtLineNumberFrom[0].setText(typed);
        lab.chkLineNumbers[0].setValue(1);
        EXPECT_EQ(boxText(lab, 0).rfind(first, 0), 0u) << typed << "\n" << boxText(lab, 0);
        EXPECT_EQ(lab.txtLineNumberFrom[0].Text(), typed);
        lab.chkLineNumbers[0].setValue(0);
        // Unticking restores exactly the unnumbered Hex text.
        EXPECT_EQ(boxText(lab, 0), hex);
    }
    EXPECT_TRUE(recordedErrors().empty()) << recordedErrors().front().description;
    EXPECT_TRUE(advice.shown.empty() || advice.shown.back().type != 114);
    EXPECT_TRUE(lab.isVisible());
}

// A refused read leaves nothing of the lock behind: the box is open whole.
TEST_F(LaboratoryWindow, ARefusedReadRestoresTheWholeOpenState) {
    FrmLaboratory& lab = frmLaboratory();
    // Three texts the reader refuses. After each one the box is open, its page zeroed and its
    // first character not bold.
    for (const char* text : {"1.2.3", "12&Hff", "0\r\n0"}) {
        lab.rtbProg[0].setText(text);
        lab.cmdChanges[0].click();
        expectBoxState(lab, 0, false);
        EXPECT_EQ(messageBoxTexts().back(), "This Program does not appear to be a legitimate Class 1 Method")
            << text;
        EXPECT_TRUE(PagesIdentical(lab.boxPage(0), PageSetAtZero()));
        lab.rtbProg[0].setSelStart(0);
        lab.rtbProg[0].setSelLength(1);
        EXPECT_FALSE(lab.rtbProg[0].SelBold());
    }
    // Index 1 holds the Hex refusal. So "1.2.3" raised one message, and "12&Hff" was first refused
    // as Hex before the class-1 refusal.
    EXPECT_EQ(messageBoxTexts()[1], "This is NOT a proper Hex Program");
    // An empty box is refused before anything changes.
    lab.rtbProg[1].setText("");
    lab.cmdChanges[1].click();
    EXPECT_EQ(messageBoxTexts().back(), "Please put a program in the box BELOW");
    expectBoxState(lab, 1, false);
    // No refusal brought guidance, and none brought an advice of type 114.
    EXPECT_EQ(guidanceShown(), 0);
    for (const AdviceRequest& shown : advice.shown) EXPECT_NE(shown.type, 114);
}

TEST_F(LaboratoryWindow, GuidanceComesOnTheFirstTwoLocksOnlyAndNeverAtExpert) {
    FrmLaboratory& lab = frmLaboratory();
    // Box 1 is emptied, so the guidance names the LOWER area as the place to fill.
    lab.rtbProg[1].setText("");
    for (int lock = 1; lock <= 3; ++lock) {
        lab.rtbProg[0].setText(kLabCurrencyText);
        lab.cmdChanges[0].click();
        // After locks 1, 2 and 3 the count is 1, 2 and 2, that is min(lock, 2).
        EXPECT_EQ(guidanceShown(), std::min(lock, 2)) << lock;
        // Pink reopens the box so the next pass can lock it again.
        lab.cmdChanges[0].click();
    }
    const AdviceRequest& first = advice.shown.front();
    EXPECT_EQ(first.type, 0);
    EXPECT_EQ(first.caption1, "Continue");
    EXPECT_EQ(first.text.rfind("The Method you have entered appears to be correct.You can", 0), 0u);
    EXPECT_NE(first.text.find("in the LOWER area"), std::string::npos) << "box 1 is empty";

    // The window is unloaded so the next frmLaboratory() loads a new one, which reads adviceLevel
    // 2.
    ui::QuovixForm::unloadAll();
    advice.shown.clear();
    adviceLevel = 2;
    FrmLaboratory& expert = frmLaboratory();
    expert.rtbProg[0].setText(kLabCurrencyText);
    expert.cmdChanges[0].click();
    EXPECT_EQ(expert.cmdChanges[0].Caption(), "Pink Button");
    EXPECT_EQ(guidanceShown(), 0);
}

TEST_F(LaboratoryWindow, ThreeClearsWalkTheCycleToARandomMethodOfTheLevelsLength) {
    struct Level {
        int level;
        long fewest, most;
    };
    // The fewest and most lines of the random Method at each advice level; level -1 expects the
    // same range as level 0.
    for (const Level& l : std::vector<Level>{{0, 4, 6}, {1, 4, 10}, {2, 8, 32}, {-1, 4, 6}}) {
        SCOPED_TRACE(l.level);
        adviceLevel = l.level;
        FrmLaboratory& lab = frmLaboratory();
        // A start box of 9 shows that Clear resets it to "1".
        lab.txtLineNumberFrom[0].setText("9");
        // The first click (Clear Above) empties the box, and the second (Show Message) restores
        // the guidance. The third (Random Method) fills and locks the box in Binary and brings the
        // caption back to Clear Above.
        lab.cmdClear[0].click();
        EXPECT_EQ(boxText(lab, 0), "");
        EXPECT_EQ(lab.cmdClear[0].Caption(), "Show Message");
        EXPECT_EQ(lab.txtLineNumberFrom[0].Text(), "1");
        lab.cmdClear[0].click();
        EXPECT_EQ(boxText(lab, 0).rfind(kLaboratoryHighlightPhrase, 0), 0u);
        EXPECT_EQ(lab.cmdClear[0].Caption(), "Random Method");
        lab.cmdClear[0].click();
        EXPECT_EQ(lab.cmdClear[0].Caption(), "Clear Above");
        EXPECT_EQ(lab.cmdChanges[0].Caption(), "Pink Button");
        EXPECT_TRUE(lab.optCodeType[2].Value());
        EXPECT_GE(lab.boxLines(0), l.fewest);
        EXPECT_LE(lab.boxLines(0), l.most);
        // The box text must equal the Binary view of the page and line count the lock recorded.
        EXPECT_EQ(boxText(lab, 0), pageViewText(lab.boxPage(0), lab.boxLines(0), kViewBinary, 1));
        // Unloading makes each level start from a freshly loaded window, at the first step of the
        // cycle.
        ui::QuovixForm::unloadAll();
    }
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(LaboratoryWindow, ResetOpensBothLockedBoxesAndMovesEachClearCycleOneStep) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[0].setText(kLabHexText);
    lab.cmdChanges[0].click();
    lab.rtbProg[1].setText(kLabBinaryText);
    lab.cmdChanges[1].click();
    ui::queueModalAnswer(vbNo);  // reset in place, no restart
    lab.cmdReset.click();
    // Both boxes are open and empty, and each Clear cycle moved one step, from Clear Above to Show
    // Message.
    for (int box = 0; box < 2; ++box) {
        expectBoxState(lab, box, false);
        EXPECT_EQ(boxText(lab, box), "");
        EXPECT_EQ(lab.cmdClear[box].Caption(), "Show Message");
    }
    // Cancel on the next reset question leaves each cycle where it was.
    ui::queueModalAnswer(vbCancel);
    lab.cmdReset.click();
    EXPECT_EQ(lab.cmdClear[0].Caption(), "Show Message") << "a cancelled reset changes nothing";
}

TEST_F(LaboratoryWindow, CopyPutsBothFormsAndPasteTakesRichThenPlainElseNothing) {
    FrmLaboratory& lab = frmLaboratory();
    platform::FakeClipboard& clipboard = platform::fakes().clipboard;
    lab.rtbProg[0].setText(kLabBinaryText);
    lab.cmdChanges[0].click();
    lab.optCodeType[2].setValue(true);
    lab.chkDoLineNumber[0].setValue(1);
    lab.txtLine[0].setText("2");
    lab.cmdContrast[0].click();  // colours the chosen line of box 0 green
    lab.cmdCopyToClipboard[0].click();
    // The plain copy is the Binary view text; the rich copy contains the second line's digits too.
    EXPECT_EQ(clipboard.content, kLabBinaryText);
    EXPECT_NE(clipboard.richContent.find("0000010000000001"), std::string::npos);

    // A copy from the locked, coloured box pasted into the other open box: same text, same colours.
    lab.cmdChanges[1].click();  // box 1 was locked by the Contrast: open it
    lab.cmdPasteFromClipboard[1].click();
    EXPECT_EQ(boxText(lab, 1), kLabBinaryText);
    for (long position : {0L, 66L, 100L, 132L}) {
        const CharacterLook was = lookAt(lab.rtbProg[0], position);
        const CharacterLook now = lookAt(lab.rtbProg[1], position);
        EXPECT_EQ(now.colour, was.colour) << position;
        EXPECT_EQ(now.bold, was.bold) << position;
    }
    EXPECT_EQ(lookAt(lab.rtbProg[1], 70).colour, 65280);

    // setText puts plain text only; with no rich form on the clipboard, the plain one fills the
    // box.
    clipboard.setText("&H12");  // plain text alone fills the box
    lab.cmdPasteFromClipboard[1].click();
    EXPECT_EQ(boxText(lab, 1), "&H12");
    clipboard.setText("");  // nothing on the clipboard: the box stays as it was
    lab.cmdPasteFromClipboard[1].click();
    EXPECT_EQ(boxText(lab, 1), "&H12");
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(LaboratoryWindow, CompareAndContrastColourTheBoxesAsTheirSpansSay) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[0].setText(kLabBinaryText);
    lab.cmdChanges[0].click();
    lab.optCodeType[2].setValue(true);
    // Box 0's Binary view copied and pasted into box 1 reads as Binary.
    lab.cmdCopyToClipboard[0].click();
    // Paste then Blue on box 1 reads box 0's Binary text back into the same page.
    lab.cmdPasteFromClipboard[1].click();
    lab.cmdChanges[1].click();
    EXPECT_TRUE(lab.optCodeType[10].Value()) << "read as Binary";
    EXPECT_TRUE(PagesIdentical(lab.boxPage(1), laboratoryExamplePage()));
    // Now lines 1, 2 and 1 again of that view.
    lab.cmdChanges[1].click();
    const std::string lines = boxText(lab, 0);
    const std::string firstLine = lines.substr(0, 66);
    platform::fakes().clipboard.setText(firstLine + lines.substr(66, 66) + firstLine);
    lab.cmdPasteFromClipboard[1].click();
    lab.cmdChanges[1].click();
    ASSERT_TRUE(lab.optCodeType[10].Value());

    lab.chkDoLineNumber[0].setValue(1);
    lab.txtLine[0].setText("1");
    lab.cmdCompare[0].click();
    EXPECT_EQ(lab.compareLine(0), 1);
    for (long position : {0L, 40L, 63L}) {
        EXPECT_EQ(lookAt(lab.rtbProg[0], position).colour, 65280) << position;
        EXPECT_TRUE(lookAt(lab.rtbProg[0], position).bold) << position;
        EXPECT_EQ(lookAt(lab.rtbProg[1], position).colour, 65280) << position;
        EXPECT_EQ(lookAt(lab.rtbProg[1], 132 + position).colour, 65280) << position;
    }
    EXPECT_FALSE(lookAt(lab.rtbProg[1], 66).bold) << "line 2 differs";
    // After Compare, none of the 16 view options stays selected.
    for (int option = 0; option < 16; ++option) EXPECT_FALSE(lab.optCodeType[option].Value()) << option;

    // Contrast of line 2 against every line of box 1, by the data's runs.
    lab.txtLine[0].setText("2");
    lab.cmdContrast[0].click();
    // contrastSpans gives the expected runs for the two texts. The first and last character of
    // each run in box 1 must carry that run's colour, in bold.
    const ContrastResult expected = contrastSpans(boxText(lab, 0), 2, boxText(lab, 1));
    ASSERT_FALSE(expected.otherBox.empty());
    for (const ColourSpan& run : expected.otherBox) {
        for (long position : {run.start, run.start + run.length - 1}) {
            const CharacterLook look = lookAt(lab.rtbProg[1], position);
            EXPECT_EQ(look.colour, run.colour) << position;
            EXPECT_TRUE(look.bold) << position;
        }
    }
    EXPECT_EQ(lookAt(lab.rtbProg[0], 66).colour, 65280);
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(LaboratoryWindow, CompareEndsOnAnEmptyOrRefusedOtherBox) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[1].setText(kLabHexText);
    lab.cmdChanges[1].click();
    // Box 1 is locked as Hex while box 0 is empty.
    lab.rtbProg[0].setText("");
    lab.cmdCompare[1].click();
    EXPECT_EQ(messageBoxTexts(), std::vector<std::string>{"Please put a program in the box ABOVE"});
    // Compare switched box 1 to Binary before the empty box ended it.
    EXPECT_EQ(boxText(lab, 1), kLabBinaryText) << "this box is already in Binary";
    EXPECT_EQ(lab.compareLine(1), 1);
    lab.rtbProg[0].setText("not a Method");
    lab.cmdContrast[1].click();
    EXPECT_EQ(messageBoxTexts().back(), "This Program does not appear to be a legitimate Class 1 Method");
    // compareLine reads 1 after the Compare and 2 after the Contrast, though both were cut short.
    EXPECT_EQ(lab.compareLine(1), 2);
    EXPECT_FALSE(lookAt(lab.rtbProg[0], 0).bold) << "nothing coloured in the refused box";
}

TEST_F(LaboratoryWindow, ThePhraseHighlighterMarksTheFirstOccurrenceOnItsLineOnly) {
    FrmLaboratory& lab = frmLaboratory();
    lab.rtbProg[1].setText("ax = 1\r\nbx = ax\r\n");
    lab.RtbHighlightPhrase(lab.rtbProg[1], 2, "ax", 0, 255);
    EXPECT_TRUE(lookAt(lab.rtbProg[1], 13).bold);
    EXPECT_FALSE(lookAt(lab.rtbProg[1], 0).bold);
    // A phrase missing from its line records nothing; a line past the end of the box records the
    // single error checked below.
    lab.RtbHighlightPhrase(lab.rtbProg[1], 1, "cx", 0, 255);
    lab.RtbHighlightPhrase(lab.rtbProg[1], 9, "ax", 0, 255);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].description, "Line (9) MUST be less than 4");
    EXPECT_NE(recordedErrors()[0].source, "114");
}

TEST_F(LaboratoryWindow, TheEnlargedLayoutIsOneBigBoxAndRevertGoesBack) {
    FrmLaboratory& lab = frmLaboratory();
    const long top1 = lab.FrameRTB[1].Top();
    // The Run handler switches the window to the enlarged layout.
    lab.cmdRun_Click();
    EXPECT_FALSE(lab.FrameRTB[0].isVisible());
    EXPECT_TRUE(lab.cmdRevert->isVisible());
    EXPECT_FALSE(lab.cmdCompare[1].isVisible());
    // Box 1's frame moves up to where box 0's frame was, leaving one large box.
    EXPECT_EQ(lab.FrameRTB[1].Top(), lab.FrameRTB[0].Top());
    EXPECT_EQ(lab.FrameLeft[1].Caption(), " Input appropriate Data  ");
    lab.cmdRevert->click();
    EXPECT_TRUE(lab.FrameRTB[0].isVisible());
    EXPECT_FALSE(lab.cmdRevert->isVisible());
    // Revert restores box 1's original top and clears its caption.
    EXPECT_EQ(lab.FrameRTB[1].Top(), top1);
    EXPECT_EQ(lab.FrameLeft[1].Caption(), "");
}

}  // namespace
}  // namespace quovix::test
