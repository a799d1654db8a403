// The Office's nine settings go to the settings store through the window's
// own controls and come back into a freshly loaded Office; a store it cannot
// read whole gives every default.

#include <QSettings>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "OfficeStoreSupport.h"
#include "ShellTestSupport.h"
#include "forms/libFormHandler.h"
#include "platform/QtSettingsStore.h"
#include "shell/frmReception.h"

namespace quovix::test {
namespace {

using OfficeStoreTest = ShellTest;

// What the Office's stored controls show, in the order of the key table.
OfficeStoredValues shownSettings(FrmOffice& office) {
    // The values must come in the order of officeStoredSettings (chances, then the frames and
    // sliders as listed) so the whole array can be compared with officeStandardValues in one
    // expectation; each frame's option is read back with OptionButtonNumberSetLFH.
    return {office.txtOpportunities.Text().toInt(),
            OptionButtonNumberSetLFH(office, office.Frame01),
            office.sldSetting[0].Value(),
            office.sldSetting[1].Value(),
            office.sldSetting[2].Value(),
            OptionButtonNumberSetLFH(office, office.Frame05),
            OptionButtonNumberSetLFH(office, office.Frame04),
            OptionButtonNumberSetLFH(office, office.Frame02),
            OptionButtonNumberSetLFH(office, office.Frame03)};
}

// The public values follow the standard settings.
void expectStandardPublicValues(FrmOffice& office) {
    EXPECT_EQ(office.lngInstructionFormatFP, 1);
    // The language is the Step 3 option plus one, as the table below shows (option 1 gives 2, a
    // stored 2 gives 3), so the standard option 0 reads as 1.
    EXPECT_EQ(lngCodeLanguageGP, 1);
    EXPECT_EQ(office.lngAutoTileFP, 1);
    EXPECT_TRUE(officeValues().backgroundInfoShown);
    EXPECT_EQ(office.lngRandomLinesFP, 10);
    EXPECT_EQ(office.lngLinesMutatedFP, 30);
    EXPECT_EQ(office.lngMutationsPerLineFP, 3);
    EXPECT_EQ(office.lngFileAssocOppsFP, 3);
    // The slider label must follow the slider value, not just the public field.
    EXPECT_EQ(office.lblRandomLinesValue.Caption(), "10");
}

// One row per stored key: its position in the key table, the user's change through the window's
// controls, the exact text Continue must store, and the checks a freshly loaded Office must pass
// when it reads that text back.
struct StoredStep {
    int position;
    std::function<void(FrmOffice&)> change;  // as the user changes it
    const char* stored;                      // the text under the key
    std::function<void(FrmOffice&)> expectShown;
};

// Nine rows, one for each stored key, so the loop below checks every setting in turn.
const StoredStep kStoredSteps[] = {
    {kOfficeChances,
     [](FrmOffice& office) {
         // From the standard three, the first click leaves three and the second gives zero, so "0"
         // is stored.
         office.cmdResetRuns.click();  // 3
         office.cmdResetRuns.click();  // 0
     },
     "0", [](FrmOffice& office) { EXPECT_EQ(office.txtOpportunities.Text(), "0"); }},
    {kOfficeAdvice, [](FrmOffice& office) { office.optAdvice[2].click(); }, "2",
     [](FrmOffice& office) {
         EXPECT_TRUE(office.optAdvice[2].Value());
         EXPECT_EQ(hooks::adviceLevel(), 2) << "the advice window takes the stored level";
     }},
    {kOfficeRandomLines, [](FrmOffice& office) { QTest::keyClick(&office.sldSetting[0], Qt::Key_End); },
     "100",
     [](FrmOffice& office) {
         // End drives the slider to its maximum of 100, which must reach the public field and the
         // label.
         EXPECT_EQ(office.sldSetting[0].Value(), 100);
         EXPECT_EQ(office.lngRandomLinesFP, 100);
         EXPECT_EQ(office.lblRandomLinesValue.Caption(), "100");
     }},
    {kOfficeLinesMutated, [](FrmOffice& office) { QTest::keyClick(&office.sldSetting[1], Qt::Key_Home); },
     "0",
     [](FrmOffice& office) {
         // Home drives the slider to its minimum of 0.
         EXPECT_EQ(office.sldSetting[1].Value(), 0);
         EXPECT_EQ(office.lngLinesMutatedFP, 0);
         EXPECT_EQ(office.lblLinesMutatedValue.Caption(), "0");
     }},
    {kOfficeMutationsPerLine,
     [](FrmOffice& office) {
         // Four Right presses from the standard 3 give 7, one step per press.
         for (int i = 0; i < 4; ++i) QTest::keyClick(&office.sldSetting[2], Qt::Key_Right);
     },
     "7",
     [](FrmOffice& office) {
         EXPECT_EQ(office.sldSetting[2].Value(), 7);
         EXPECT_EQ(office.lngMutationsPerLineFP, 7);
         EXPECT_EQ(office.lblMutationsPerLineValue.Caption(), "7");
     }},
    {kOfficeBackgroundInfo, [](FrmOffice& office) { office.optQuovixBackInfo[0].click(); }, "0",
     [](FrmOffice& office) {
         EXPECT_TRUE(office.optQuovixBackInfo[0].Value());
         // Option 0 of Step 5 means the background information is not shown.
         EXPECT_FALSE(officeValues().backgroundInfoShown);
     }},
    {kOfficeAutoTile, [](FrmOffice& office) { office.optAutoTile[0].click(); }, "0",
     [](FrmOffice& office) {
         EXPECT_TRUE(office.optAutoTile[0].Value());
         EXPECT_EQ(office.lngAutoTileFP, 0);
     }},
    {kOfficeInstructionFormat, [](FrmOffice& office) { office.optInstructionFormat[2].click(); }, "2",
     [](FrmOffice& office) {
         EXPECT_TRUE(office.optInstructionFormat[2].Value());
         EXPECT_EQ(office.lngInstructionFormatFP, 2);
     }},
    {kOfficeCodeOutputType, [](FrmOffice& office) { office.optCodeOutputType[1].click(); }, "1",
     [](FrmOffice& office) {
         EXPECT_TRUE(office.optCodeOutputType[1].Value());
         // Option 1 of Step 3 gives language 2.
         EXPECT_EQ(lngCodeLanguageGP, 2);
     }},
};

TEST_F(OfficeStoreTest, EachSettingChangedInTheOfficeIsStoredByContinueAndReadBackByTheNextOffice) {
    for (const StoredStep& step : kStoredSteps) {
        const std::string key = officeStoredSettings()[step.position].key;
        SCOPED_TRACE(key);
        // The fake store is emptied each round, so the count of nine and the values checked come
        // only from this round's Continue.
        store().clear();
        FrmOffice& office = frmOffice();
        step.change(office);
        office.cmdContinue.click();

        ASSERT_EQ(ui::loadedInstance<FrmOffice>(), nullptr) << "Continue unloads the Office";
        EXPECT_TRUE(frmReception().Visible());
        // Continue writes all nine keys, not only the changed one, since the store held nothing
        // before.
        ASSERT_EQ(store().size(), 9u) << "every key is written";
        for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
            // Every key except the changed one must hold its standard value as text, for example
            // "10" for the random-lines slider.
            const std::string expected =
                i == step.position ? step.stored : std::to_string(officeStandardValues()[i]);
            EXPECT_EQ(store()[officeStoredSettings()[i].key], expected) << officeStoredSettings()[i].key;
        }

        // Unloading every form and resetting the shared Office values makes the next frmOffice()
        // load afresh from the store; the same is repeated after the checks so the next row starts
        // clean.
        ui::QuovixForm::unloadAll();
        resetOfficeValues();
        step.expectShown(frmOffice());
        ui::QuovixForm::unloadAll();
        resetOfficeValues();
    }
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(OfficeStoreTest, AnEmptyStoreGivesTheDefaultsWithoutAQuestionAndWritesNothing) {
    FrmOffice& office = frmOffice();
    EXPECT_EQ(shownSettings(office), officeStandardValues());
    expectStandardPublicValues(office);
    // The advice window follows the Office's level, 0 for the standard settings.
    EXPECT_TRUE(frmAdvice().optGuide[0].Value()) << "the advice window takes the Office's level";
    EXPECT_FALSE(office.blnResetFP);
    EXPECT_TRUE(ui::modalTranscript().empty());
    // Loading defaults must not fill the store; only a save writes.
    EXPECT_TRUE(store().empty());
}

// One key the Office cannot use, among otherwise readable non-standard
// settings, gives every default: no question, no error advice.
TEST_F(OfficeStoreTest, AnyKeyThatIsNoNumberOrOutOfItsControlsRangeGivesEveryDefault) {
    // Each pair puts one unusable text under one key: no number, a number too large for the 32-bit
    // values, an option or slider value outside its range, a fraction, or, for the empty text, no
    // key at all.
    const std::pair<int, const char*> faults[] = {
        {kOfficeChances, "lots"},        {kOfficeChances, "4294967296"},  {kOfficeAdvice, "3"},
        {kOfficeAdvice, "-1"},           {kOfficeRandomLines, "101"},     {kOfficeLinesMutated, "-1"},
        {kOfficeMutationsPerLine, "11"}, {kOfficeBackgroundInfo, "2"},    {kOfficeAutoTile, "1.5"},
        {kOfficeChances, "-1"},          {kOfficeInstructionFormat, "7"}, {kOfficeCodeOutputType, "3"},
        {kOfficeCodeOutputType, ""},
    };
    for (const auto& [position, text] : faults) {
        SCOPED_TRACE(std::string(officeStoredSettings()[position].key) + " = '" + text + "'");
        // Every other key holds a valid non-standard value, so seeing the standards afterwards
        // shows the whole set fell back, not just the faulty key.
        storeOfficeSettings({{kOfficeChances, 1},
                             {kOfficeAdvice, 2},
                             {kOfficeRandomLines, 50},
                             {kOfficeLinesMutated, 60},
                             {kOfficeMutationsPerLine, 9},
                             {kOfficeBackgroundInfo, 0},
                             {kOfficeAutoTile, 0},
                             {kOfficeInstructionFormat, 2},
                             {kOfficeCodeOutputType, 1}});
        const std::string key = officeStoredSettings()[position].key;
        // The empty text row erases the key instead of writing it, covering a store that lacks a
        // key.
        if (*text == '\0') {
            store().erase(key);
        } else {
            store()[key] = text;
        }
        // A copy taken before the Office loads, so the check below can show that reading changed
        // no key.
        const auto before = store();

        FrmOffice& office = frmOffice();
        EXPECT_EQ(shownSettings(office), officeStandardValues());
        expectStandardPublicValues(office);
        EXPECT_TRUE(ui::modalTranscript().empty());
        EXPECT_TRUE(recordedErrors().empty());
        EXPECT_EQ(store(), before) << "reading writes nothing";
        ui::QuovixForm::unloadAll();
        resetOfficeValues();
    }
}

// Another copy changed a key after this Office read the store: Continue and
// the exit's save write what this copy's user changed, and only that.
TEST_F(OfficeStoreTest, ASaveWritesOnlyWhatThisCopyChanged) {
    // The standards are stored and the Office loads; two keys are then changed behind it, as
    // another copy would change them.
    storeOfficeSettings();
    FrmOffice& office = frmOffice();
    store()["Frame 07 slider 0"] = "50";
    store()["Frame 01"] = "2";

    office.SaveOfficeSettings(true);
    EXPECT_EQ(store()["Frame 07 slider 0"], "50") << "nothing changed here: nothing written";
    EXPECT_EQ(store()["Frame 01"], "2");

    // Only the Step 4 change is written: "Frame 04" becomes "0" while the other copy's two keys
    // stay.
    office.optAutoTile[0].click();
    office.cmdContinue.click();
    EXPECT_EQ(store()["Frame 04"], "0");
    EXPECT_EQ(store()["Frame 07 slider 0"], "50");
    EXPECT_EQ(store()["Frame 01"], "2");

    // A store with a key the Office cannot use gave the defaults: the next
    // save writes the whole window, as the user saw it.
    store()["Frame 02"] = "7";
    // "7" is outside Step 2's options, so this Office loads every default, and its Continue writes
    // the whole window: "1" for Step 2, and the other copy's "50" and "2" replaced by the standard
    // "10" and "0".
    FrmOffice& again = frmOffice();
    again.cmdContinue.click();
    EXPECT_EQ(store()["Frame 02"], "1");
    EXPECT_EQ(store()["Frame 07 slider 0"], "10");
    EXPECT_EQ(store()["Frame 01"], "0");
}

TEST_F(OfficeStoreTest, StepThreeStoredAsTwoSelectsTheHiddenOptionForBothLanguages) {
    // A stored 2 for Step 3 selects option 2, which the user cannot see, and gives language 3.
    storeOfficeSettings({{kOfficeCodeOutputType, 2}});
    FrmOffice& office = frmOffice();
    EXPECT_TRUE(office.optCodeOutputType[2].Value());
    EXPECT_FALSE(office.optCodeOutputType[2].isVisibleTo(&office));
    EXPECT_EQ(lngCodeLanguageGP, 3);
}

// The program's own store: the user's config folder, which the test main
// points at a folder of this test process.
TEST_F(OfficeStoreTest, TheRealSettingsStoreKeepsTheOfficeBetweenLoads) {
    {
        // Removing the group first keeps keys from earlier runs in the test's config folder from
        // satisfying the checks; the braces end the QSettings object before the store is used.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "QUOVIX", kProgramTitle);
        settings.remove(QStringLiteral("Office Settings"));
    }
    platform::QtSettingsStore qtStore;
    // The Qt-backed store replaces the fake for this test only; platform::reset at the end undoes
    // the install.
    platform::install({.settings = &qtStore});

    FrmOffice& office = frmOffice();
    office.sldSetting[2].setValue(9);
    office.optAdvice[1].click();
    office.cmdContinue.click();

    // A separate store object reads what Continue wrote: every key present, slider 2 as "9" and
    // the advice level as "1".
    platform::QtSettingsStore reread;
    for (const OfficeStoredSetting& setting : officeStoredSettings())
        EXPECT_NE(reread.value(setting.key), "");
    EXPECT_EQ(reread.value("Frame 07 slider 2"), "9");
    EXPECT_EQ(reread.value("Frame 01"), "1");

    ui::QuovixForm::unloadAll();
    resetOfficeValues();
    // A fresh Office after unloading must take 9 and level 1 back from the real store.
    FrmOffice& again = frmOffice();
    EXPECT_EQ(again.sldSetting[2].Value(), 9);
    EXPECT_EQ(again.lngMutationsPerLineFP, 9);
    EXPECT_TRUE(again.optAdvice[1].Value());
    ui::QuovixForm::unloadAll();
    platform::reset();
}

}  // namespace
}  // namespace quovix::test
