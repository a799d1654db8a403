// What the user sets in the Office reaches the code that reads it, also after
// the Office's Continue has unloaded the window: the run's listings, its page
// mixer, tiling and background information, start-up's chances and the
// advice window. The program is started as the user starts it (Main on a
// fresh data root) and the Office is reached through Reception.

#include <QSettings>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ShellRoadSupport.h"
#include "common/FileStore.h"
#include "factory_run/SearchTestSupport.h"
#include "factory_run/SuccessMethodFile.h"
#include "language/PageListingWriter.h"
#include "platform/QtSettingsStore.h"
#include "shell/frmInformation.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

class OfficeReachTest : public ShellRoadTest {
protected:
    // The run window on the class-1 problem "Double", its steps answered.
    FrmQuovix& runWindowForDouble() {
        EXPECT_TRUE(chooseClassOneEnvironment());
        EXPECT_EQ(loadMathsProblem(standardProblem(root(), "Double")), 10);
        strProblemDescriptionGP = "Double";
        FrmQuovix& run = frmQuovix();
        run.lngMethodClassFP = 1;
        run.optSpecificMethod[0].setValue(true);
        run.optLineLibrary[0].setValue(true);
        run.optDecimals[6].setValue(true);
        run.cmbPageLines.setListIndex(1);
        run.cmbMathsTrials.setListIndex(run.cmbMathsTrials.ListCount() - 1);
        return run;
    }

    static void smallRun(SearchSettings& settings) {
        settings.seed = 20261214;
        settings.run.pDO_STATS = 100;
        settings.run.pPAGES_SINCE_SCREEN_UPDATE = 1000;
        settings.maxPages = 2000000;
    }

    static fs::path newestSuccessFile() {
        fs::path newest;
        for (const auto& entry : fs::directory_iterator(successMethodFolder())) {
            if (!entry.is_regular_file()) continue;
            if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
        }
        return newest;
    }
};

TEST_F(OfficeReachTest, TheMethodListingTakesTheInstructionFormatAndTheLanguage) {
    struct Row {
        int format;    // Step 2's option
        int language;  // Step 3's option
    };
    std::vector<std::string> listings;
    for (const Row row : {Row{0, 0}, Row{1, 1}, Row{2, 0}}) {
        SCOPED_TRACE("format " + std::to_string(row.format) + ", language " + std::to_string(row.language));
        changeOffice([row](FrmOffice& office) {
            office.optInstructionFormat[row.format].click();
            office.optCodeOutputType[row.language].click();
        });
        FrmQuovix& run = runWindowForDouble();
        run.blnStopAfterSuccessFP = true;
        RunPage found{};
        run.adjustSearchSettings = [&](SearchSettings& settings) {
            smallRun(settings);
            const auto success = settings.onSuccess;
            settings.onSuccess = [&, success](const SuccessFound& page) {
                found = page.page;
                success(page);
            };
        };
        run.cmdContinue_Click();
        ASSERT_EQ(run.lastRunEnd().reason, RunEndReason::successReached);

        std::string listing;
        PageSaveToDiskPFHR(listing, found, 2, false, row.language + 1, row.format);
        EXPECT_NE(readTextFile(newestSuccessFile()).find(listing), std::string::npos) << listing;
        listings.push_back(listing);
        run.Unload();
    }
    EXPECT_NE(listings[0], listings[2]) << "the formats show differently";
    EXPECT_NE(listings[1].find(';'), std::string::npos) << "QUOVIX C";
}

TEST_F(OfficeReachTest, MutationTilingAndBackgroundInformationReachTheRunWindow) {
    struct Row {
        int randomLines, linesMutated, mutationsPerLine;
        int tiling;      // Step 4's option
        int background;  // Step 5's option
    };
    for (const Row row : {Row{25, 55, 7, 1, 0}, Row{0, 100, 10, 0, 1}}) {
        SCOPED_TRACE("tiling " + std::to_string(row.tiling));
        changeOffice([row](FrmOffice& office) {
            office.sldSetting[0].setValue(row.randomLines);
            office.sldSetting[1].setValue(row.linesMutated);
            office.sldSetting[2].setValue(row.mutationsPerLine);
            office.optAutoTile[row.tiling].click();
            office.optQuovixBackInfo[row.background].click();
        });
        FrmQuovix& run = runWindowForDouble();
        EXPECT_EQ(run.chkBackgroundInfoShow.Value(), row.background) << "the layout reset follows Step 5";

        run.blnRefreshFormSequenceFP = false;
        run.Show();
        run.Form_Resize();
        EXPECT_EQ(run.blnRefreshFormSequenceFP, row.tiling == 1) << "the resize tiles the copies";

        engine::MixSettings mix;
        bool refreshedAtCheck = false;
        run.adjustSearchSettings = [&](SearchSettings& settings) {
            smallRun(settings);
            settings.successScore = 1e300;
            settings.maxPages = 300;
            mix = settings.mix;
            const auto check = settings.onPeriodicCheck;
            settings.onPeriodicCheck = [&, check] {
                run.blnRefreshFormSequenceFP = false;
                check();
                refreshedAtCheck = refreshedAtCheck || run.blnRefreshFormSequenceFP;
            };
        };
        run.cmdContinue_Click();
        EXPECT_EQ(mix.randomLinesPercent, row.randomLines);
        EXPECT_EQ(mix.linesMutatedPercent, row.linesMutated);
        EXPECT_EQ(mix.mutationsPerLine, row.mutationsPerLine);
        EXPECT_EQ(refreshedAtCheck, row.tiling == 1) << "the copies check tiles the copies";
        ASSERT_NE(ui::loadedInstance<FrmInformation>(), nullptr) << "the run start loads it";
        EXPECT_FALSE(frmInformation().Visible());
        run.Unload();
    }
}

TEST_F(OfficeReachTest, TheChancesSetInTheOfficeDecideTheOfferAtTheNextStart) {
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 2) << "a first start has three chances and uses one";
    changeOffice([](FrmOffice& office) {
        office.cmdResetRuns.click();  // "Set to Three"
        office.cmdResetRuns.click();  // "Set to Zero"
    });
    restartProgram();
    EXPECT_TRUE(messageBoxTexts().empty()) << "no chance left: no offer";
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 0);

    changeOffice([](FrmOffice& office) { office.cmdResetRuns.click(); });
    restartProgram();
    EXPECT_EQ(messageBoxTexts().size(), 4u) << "three chances again: the offer asks";
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 2);
}

TEST_F(OfficeReachTest, TheAdviceLevelGoesBothWaysBetweenTheOfficeAndTheAdviceWindow) {
    changeOffice([](FrmOffice& office) { office.optAdvice[2].click(); });
    EXPECT_TRUE(frmAdvice().optGuide[2].Value());
    EXPECT_EQ(hooks::adviceLevel(), 2);

    // The Office is unloaded; a level chosen on the advice window reaches it and the store.
    frmAdvice().optGuide[1].click();
    EXPECT_TRUE(frmOffice().optAdvice[1].Value());
    EXPECT_EQ(platform::fakes().settings.values["Frame 01"], "1");
}

// The same program on the settings store it uses on a desktop (in the test's
// own config folder), holding the standard settings when the program starts.
class OfficeRestartTest : public OfficeReachTest {
protected:
    void SetUp() override {
        OfficeReachTest::SetUp();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "QUOVIX", kProgramTitle)
            .remove(QStringLiteral("Office Settings"));
        platform::install({.settings = &store_});
        storeSettings({});
        restartProgram();
    }

    // The standard settings with these keys changed, as another copy (or an
    // earlier run) writes them.
    void storeSettings(const std::map<std::string, std::string>& changes) {
        for (int i = 0; i < kOfficeStoredSettingCount; ++i) {
            const std::string key = officeStoredSettings()[i].key;
            const auto changed = changes.find(key);
            store_.setValue(
                key, changed != changes.end() ? changed->second : std::to_string(officeStandardValues()[i]));
        }
        ASSERT_TRUE(store_.sync());
    }
    // Another copy writes only the keys it changed.
    void anotherCopyStores(const std::map<std::string, std::string>& changes) {
        platform::QtSettingsStore other;
        for (const auto& [key, text] : changes) other.setValue(key, text);
        ASSERT_TRUE(other.sync());
    }
    static std::string stored(const std::string& key) { return platform::QtSettingsStore().value(key); }

    platform::QtSettingsStore store_;
};

TEST_F(OfficeRestartTest, StepFiveHoldsAfterARestartAndTheRunWindowShowsOrHidesTheBackground) {
    struct Row {
        int option;  // Step 5: 0 No, 1 Yes
        const char* caption;
        bool shown;
    };
    for (const Row row : {Row{0, "Tick to Show", false}, Row{1, "Tick to Hide", true}}) {
        SCOPED_TRACE(row.caption);
        changeOffice([row](FrmOffice& office) { office.optQuovixBackInfo[row.option].click(); });
        restartProgram();
        EXPECT_TRUE(frmOffice().optQuovixBackInfo[row.option].Value());

        FrmQuovix& run = runWindowForDouble();
        EXPECT_EQ(run.chkBackgroundInfoShow.Value(), row.option);
        EXPECT_EQ(run.chkBackgroundInfoShow.Caption(), row.caption);
        EXPECT_EQ(run.lblBackValue[3].isVisibleTo(&run), row.shown) << "the background information";
        EXPECT_TRUE(run.chkBackgroundInfoShow.isVisibleTo(&run));
        run.Unload();
    }
}

// Copy 1 took the standard settings at its start; a second copy then chose
// Expert and more random lines and ended. What copy 1 does afterwards must not
// put its own, older values back.
TEST_F(OfficeRestartTest, AnAdviceWritesNoSettingAndALevelChosenOnItWritesOnlyTheLevel) {
    anotherCopyStores({{"Frame 01", "2"}, {"Frame 07 slider 0", "50"}});

    hooks::advice({"Continue", "Print", "", "A note.\r\n", 0, "NOTEONLY", false});
    EXPECT_EQ(adviceReferences.back(), "NOTEONLY");
    EXPECT_EQ(stored("Frame 01"), "2") << "showing an advice changes no setting";
    EXPECT_EQ(stored("Frame 07 slider 0"), "50");

    frmAdvice().optGuide[1].click();  // copy 1's user chooses Intermediate
    EXPECT_EQ(stored("Frame 01"), "1");
    EXPECT_EQ(stored("Frame 07 slider 0"), "50") << "the other copy's choice stays";

    restartProgram();
    EXPECT_EQ(hooks::adviceLevel(), 1);
    EXPECT_EQ(frmOffice().sldSetting[0].Value(), 50);
    EXPECT_EQ(frmOffice().lngRandomLinesFP, 50);
}

TEST_F(OfficeRestartTest, AStoredNegativeChanceCountIsRefusedAsAnyValueOutOfRangeIs) {
    storeSettings({{"Frame 06", "-3"}, {"Frame 01", "2"}});
    restartProgram();  // no problem logged
    EXPECT_TRUE(recordedErrors().empty());
    EXPECT_EQ(hooks::adviceLevel(), 0) << "every setting takes its default";
    EXPECT_EQ(frmOffice().txtOpportunities.Text(), "2") << "three chances, one used by this start";

    // The next save writes the settings the user has seen, the mended count among them.
    changeOffice([](FrmOffice&) {});
    EXPECT_EQ(stored("Frame 06"), "2");
    EXPECT_EQ(stored("Frame 01"), "0");
    restartProgram();
    EXPECT_EQ(frmOffice().lngFileAssocOppsFP, 1);
    EXPECT_EQ(hooks::adviceLevel(), 0);
}

}  // namespace
}  // namespace quovix::test
