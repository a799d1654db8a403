// Every writer of the scripts, the folder trees, the first-run Library, the Library's records, archive
// copies and trial folders, the start-up check's moves and the error log, each on a small full disk (no
// byte and no name left) and on a read-only one: a refusal is said once, as a serious problem naming the
// file or folder in the system's words, never a fatal one; nothing partial is left; the caller goes on.
// A deletion or a move needs no room: on a full disk it is done.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LibraryEditorFixture.h"
#include "common/FileStore.h"
#include "copies/prjQuovixCopies.h"
#include "library/FirstRunLibrary.h"
#include "library/LibraryFixtures.h"
#include "library/LibraryFormatVetting.h"
#include "library/prjFileHandlingRoutines.h"
#include "services/libUtilitiesVB.h"
#include "support/MountedFolder.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// One kind of disk a writer meets: its name goes into each test's name, its kind is how the folder
// is mounted, and its system words are the text a refusal must quote.
struct Disk {
    const char* name;
    MountedFolder::Kind kind;
    const char* systemWords;
};

// The first-run Library copied beside the test program is the one installed, in any build folder.
struct FirstRunBesideTheTests {
    // The variable is overwritten if already set, and removed when the object dies, so every
    // fixture holding one reads the first-run Library from beside the test program; copying is
    // deleted so that only one object removes it.
    FirstRunBesideTheTests() { setenv("QUOVIX_FIRST_RUN_DIR", fixtureBesideTests("first-run").c_str(), 1); }
    ~FirstRunBesideTheTests() { unsetenv("QUOVIX_FIRST_RUN_DIR"); }
    FirstRunBesideTheTests(const FirstRunBesideTheTests&) = delete;
    FirstRunBesideTheTests& operator=(const FirstRunBesideTheTests&) = delete;
};

// The second test parameter indexes this array: 0 is a disk with no byte and no name left, 1 is
// read-only, and Range(0, 2) below depends on there being just these two.
const Disk kDisks[] = {{"Full", MountedFolder::Kind::FullOfNames, "No space left on device"},
                       {"ReadOnly", MountedFolder::Kind::ReadOnly, "Read-only file system"}};

// Declared ahead because WriterRow's functions take a RefusingDisk before its class is defined.
class RefusingDisk;

// One writer at work on a disk that refuses its folder.
struct WriterRow {
    const char* name;
    Strings refusing;  // the folder the disk refuses, under the data root
    // Runs before the mount, while the disk still takes writes; it may be empty, and it must say
    // no problem.
    std::function<void(RefusingDisk&)> prepare;
    // Runs while the disk refuses the row's folder.
    std::function<void(RefusingDisk&)> write;
    // On a read-only disk every row counts as refused; on a full one, only the rows marked here.
    bool needsRoom;  // else a full disk lets it be done
    // Joined under the data root by at(); an empty last part ends the path with a separator, so
    // the refusal must name something inside that folder.
    Strings named;   // what the refusal names (the start of its path), under the data root
    // Gets the same refused flag the test computed, so its checks can differ between a refused
    // write and one done on a full disk.
    std::function<void(RefusingDisk&, bool refused)> after;
};

// Parameterised by a pair: the index of a row of rows(), then the index of a disk in kDisks.
class RefusingDisk : public LibraryEditorTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    // Static so that the instantiation can count and name the rows before any fixture exists; each
    // call builds the rows afresh.
    static std::vector<WriterRow> rows();

protected:
    // The start stamp set here is the one firstScript() expects in the first script's file name.
    void SetUp() override {
        LibraryEditorTest::SetUp();
        strStartStampGP = "2026-12-16@10.11.12";
        lngScriptModeGP = 1;
    }
    void TearDown() override {
        // The folder's MountedFolder is released first, before the script state and the base
        // fixture are reset.
        mount.reset();
        resetScriptState();
        lngScriptModeGP = 0;
        // Clears any sink a writer installed, such as the Error Log row's logger.
        setErrorSink({});
        LibraryEditorTest::TearDown();
    }

    const Disk& disk() const { return kDisks[std::get<1>(GetParam())]; }
    // True for every kind but ReadOnly; in kDisks that leaves only FullOfNames.
    bool full() const { return disk().kind != MountedFolder::Kind::ReadOnly; }

    // An empty part appends a trailing separator, as the named paths with "" rely on.
    fs::path at(const Strings& parts) const {
        fs::path path = root;
        for (const std::string& part : parts) path /= part;
        return path;
    }
    static fs::path scripts() { return dataPath({"Factory", "Scripts"}); }
    // The files of a folder, by name, but a full disk's filler.
    static Strings filesIn(const fs::path& folder) {
        Strings files;
        // Subfolders and the filler a full disk holds are left out, so a full disk's folder with
        // nothing written reads as empty.
        for (const std::string& name : namesBesideTheFiller(folder))
            if (fs::is_regular_file(folder / name)) files.push_back(name);
        return files;
    }
    static std::string firstScript() { return "Script 2026-12-16@10.11.12 .qsct"; }
    // Each call records one Factory action; the first one writes the script file that
    // firstScript() names.
    static void recordAnAction() { ScriptRecorderPQC("frmFactory", "optClass", 0, "0", ""); }

    // The problems said since the writer started: errors reported and problem advices, each as its type or
    // source and its text.
    Strings problems() const {
        Strings said;
        // A reported error reads as its source then its description, so an error whose source is
        // "113" starts with "113 ".
        for (const ErrorInfo& error : recordedErrors())
            said.push_back(error.source + " " + error.description);
        for (const AdviceRequest& request : advice.shown)
            if (request.type >= 111) said.push_back(std::to_string(request.type) + " " + request.text);
        return said;
    }

    // The rows' checks show the archive copy is made before the record file goes: a refused
    // archive keeps the record and its row.
    void deleteChosenRecord(int kind, const std::string& id) {
        chooseKind(kind, 0);
        clickRecord(id);
        model->cmdContinue_Click();
    }
    // Box 2 takes the new name and box 5 a new value; the row expects the PlayRoom trial folder to
    // follow the name to Nursery.
    void renamePlayRoomToNursery() {
        chooseKind(kEnvironments);
        clickRecord("100-000-001");
        model->setEditBoxText(2, "Nursery");
        model->setEditBoxText(5, "1, 22");
        model->cmdContinue_Click();
    }

    // A member so that the variable is set for each fixture's whole life, setup and teardown
    // included.
    FirstRunBesideTheTests firstRun;
    std::unique_ptr<MountedFolder> mount;
    // Filled by the ScriptRecorder row before the mount, to compare the script with afterwards.
    std::string kept;  // a file's bytes before the disk refused
};

std::vector<WriterRow> RefusingDisk::rows() {
    using T = RefusingDisk;
    return {
        {"ScriptRecorder",
         {"Factory", "Scripts"},
         [](RefusingDisk& t) {
             // One action first, so the script exists and its bytes can be kept before the disk
             // refuses.
             T::recordAnAction();
             t.kept = fileBytes(T::scripts() / T::firstScript());
         },
         [](RefusingDisk&) {
             // More than the room a file's last block has to spare.
             for (int i = 0; i < 80; ++i) T::recordAnAction();
         },
         true,
         {"Factory", "Scripts", "Script 2026-12-16@10.11.12 .qsct"},
         [](RefusingDisk& t, bool) {
             // 81 is the one action of prepare plus the 80 of write.
             EXPECT_EQ(ScriptRecordsGP.size(), 81u) << "the records stay in memory";
             // A full disk leaves no part of the script; a read-only one leaves it as it was.
             if (t.full()) {
                 EXPECT_EQ(T::filesIn(T::scripts()), Strings{}) << "no part of a script left";
             } else {
                 EXPECT_EQ(fileBytes(T::scripts() / T::firstScript()), t.kept) << "as it was";
             }
         }},
        {"ScriptRename",
         {"Factory", "Scripts"},
         [](RefusingDisk&) { T::recordAnAction(); },
         [](RefusingDisk&) {
             // A rename needs no room, so on a full disk it is done and the file carries the new
             // title.
             strScriptTitleGP = "Class 01 Double";
             ScriptChangeFileNamePQC(0);
         },
         false,
         {"Factory", "Scripts", "Script 2026-12-16@10.11.12 Class 01 Double.qsct"},
         [](RefusingDisk&, bool refused) {
             const Strings renamed{"Script 2026-12-16@10.11.12 Class 01 Double.qsct"};
             EXPECT_EQ(T::filesIn(T::scripts()), refused ? Strings{T::firstScript()} : renamed);
         }},
        {"ScriptDelete",
         {"Factory", "Scripts"},
         [](RefusingDisk&) { T::recordAnAction(); },
         [](RefusingDisk&) { ScriptDeleteWrittenFilePQC(); },
         false,
         {"Factory", "Scripts", "Script 2026-12-16@10.11.12 .qsct"},
         [](RefusingDisk&, bool refused) {
             EXPECT_EQ(T::filesIn(T::scripts()), refused ? Strings{T::firstScript()} : Strings{});
         }},
        {"FolderTree",
         {"Factory", "Scripts"},
         [](RefusingDisk& t) {
             // The whole tree is made first, then three folders taken away so that the refused
             // call must make them again.
             FolderCheckerPFHR();
             fs::remove_all(T::scripts() / "History");
             fs::remove_all(T::scripts() / "Interesting");
             fs::remove_all(t.at({"Factory", "Movies"}));
         },
         [](RefusingDisk&) { FolderCheckerPFHR(); },
         true,
         {"Factory", "Scripts", "History"},
         [](RefusingDisk& t, bool) {
             EXPECT_EQ(T::filesIn(T::scripts()), Strings{});
             // Movies lies outside the refused Scripts folder, so its folders are still made.
             EXPECT_TRUE(fs::is_directory(t.at({"Factory", "Movies", "Interesting", "Folder 05"})))
                 << "the folders the disk takes are made all the same";
         }},
        {"TrialFoldersAtStart",
         {"Factory", "Trials"},
         [](RefusingDisk& t) {
             // Trials must exist before the mount, which covers it.
             fs::create_directories(t.at({"Factory", "Trials"}));
         },
         [](RefusingDisk&) { CheckEnvironmentFoldersPL(); },
         true,
         {"Factory", "Trials", ""},
         [](RefusingDisk& t, bool) {
             EXPECT_EQ(namesBesideTheFiller(t.at({"Factory", "Trials"})), Strings{});
         }},
        {"TrialFoldersOfACopiedEnvironment",
         {"Factory", "Trials"},
         [](RefusingDisk& t) {
             fs::create_directories(t.at({"Factory", "Trials"}));
         },
         [](RefusingDisk& t) {
             // Action 2 copies PlayRoom as Garden: the new record lands in the Library, which the
             // disk does not refuse, while its trial folders are refused.
             t.chooseKind(kEnvironments, 2);
             t.clickRecord("100-000-001");
             t.model->setEditBoxText(2, "Garden");
             t.model->cmdContinue_Click();
         },
         true,
         {"Factory", "Trials", ""},
         [](RefusingDisk& t, bool) {
             EXPECT_FALSE(t.recordText("Library", "ENVIRONMENTS", "100-000-002").empty())
                 << "the record is saved";
             EXPECT_TRUE(t.adviceGiven("JDHSDJHD"));
             EXPECT_EQ(namesBesideTheFiller(t.at({"Factory", "Trials"})), Strings{});
         }},
        {"FirstRunLibrary",
         {"Library"},
         [](RefusingDisk& t) {
             // Emptied and made again so that the mount covers a Library with no records.
             fs::remove_all(t.at({"Library"}));
             fs::create_directories(t.at({"Library"}));
         },
         [](RefusingDisk&) { EXPECT_EQ(installFirstRunLibrary(), -1); },
         true,
         {"Library", ""},
         [](RefusingDisk& t, bool) { EXPECT_EQ(namesBesideTheFiller(t.at({"Library"})), Strings{}); }},
        {"ArchiveCopyOfASave",
         {"Library", "Archives"},
         [](RefusingDisk& t) {
             fs::create_directories(t.at({"Library", "Archives"}));
         },
         [](RefusingDisk&) {
             LibraryRecordFile changed = *readLibraryRecord("Library", "OBJECTS", "300-000-005");
             changed.sections[0][1] = "Blue Ball";
             // Filled beforehand to show the save empties it: the refusal is said only by the
             // error report.
             std::string report = "earlier";
             EXPECT_FALSE(saveRecordAfterArchiving("Library", "OBJECTS", "300-000-005", changed, report));
             EXPECT_EQ(report, "") << "said once, by the error report";
         },
         true,
         {"Library", "Archives", "Object 300-000-005 001.qtxt"},
         [](RefusingDisk& t, bool) {
             EXPECT_EQ(T::filesIn(t.at({"Library", "Archives"})), Strings{});
             // The record keeps the name it had before the refused save.
             EXPECT_NE(t.recordText("Library", "OBJECTS", "300-000-005").find("Red Ball"), std::string::npos);
         }},
        {"RecordDeletion",
         {"Library", "Properties"},
         {},
         [](RefusingDisk& t) { t.deleteChosenRecord(kProperties, "200-000-003"); },
         false,
         {"Library", "Properties", "Property 200-000-003.qtxt"},
         [](RefusingDisk& t, bool refused) {
             // A deletion needs no room: on a full disk the row and file go, and the archive copy
             // is made in the unrefused Archives.
             const Strings listed = t.ids(1);
             EXPECT_EQ(std::count(listed.begin(), listed.end(), "200-000-003"), refused ? 1 : 0);
             EXPECT_EQ(t.recordText("Library", "PROPERTIES", "200-000-003").empty(), !refused);
             EXPECT_EQ(t.archives("Library"), refused ? Strings{} : Strings{"Property 200-000-003 001.qtxt"});
             EXPECT_FALSE(t.adviceGiven("XQNTARCHVD"));
         }},
        {"ArchiveCopyOfADeletion",
         {"Library", "Archives"},
         [](RefusingDisk& t) {
             fs::create_directories(t.at({"Library", "Archives"}));
         },
         [](RefusingDisk& t) { t.deleteChosenRecord(kProperties, "200-000-003"); },
         true,
         {"Library", "Archives", "Property 200-000-003 001.qtxt"},
         [](RefusingDisk& t, bool) {
             EXPECT_FALSE(t.recordText("Library", "PROPERTIES", "200-000-003").empty());
             // All four Properties rows stay when the archive copy is refused.
             EXPECT_EQ(t.ids(1).size(), 4u) << "the row stays";
             EXPECT_FALSE(t.adviceGiven("XQNTARCHVD"));
         }},
        {"EmptyTrialFolderOfADeletedEnvironment",
         {"Factory", "Trials"},
         [](RefusingDisk&) { makeEnvironmentTrialFolders("PlayRoom"); },
         [](RefusingDisk& t) { t.deleteChosenRecord(kEnvironments, "100-000-001"); },
         false,
         {"Factory", "Trials", "PlayRoom"},
         [](RefusingDisk& t, bool refused) {
             // The record is removed before its trial folder, so it is gone whether or not the
             // folder is refused.
             EXPECT_TRUE(t.recordText("Library", "ENVIRONMENTS", "100-000-001").empty())
                 << "the record has gone first";
             EXPECT_EQ(fs::exists(t.at({"Factory", "Trials", "PlayRoom"})), refused);
         }},
        {"TrialFolderOfARenamedEnvironment",
         {"Factory", "Trials"},
         [](RefusingDisk&) { makeEnvironmentTrialFolders("PlayRoom"); },
         [](RefusingDisk& t) { t.renamePlayRoomToNursery(); },
         false,
         {"Factory", "Trials", "Nursery"},
         [](RefusingDisk& t, bool refused) {
             // The record is saved before its trial folder is renamed, so a refused rename leaves
             // PlayRoom beside a record named Nursery.
             EXPECT_NE(t.recordText("Library", "ENVIRONMENTS", "100-000-001").find("\r\nNursery\r\n"),
                       std::string::npos)
                 << "the record is saved";
             EXPECT_EQ(fs::is_directory(t.at({"Factory", "Trials", "PlayRoom"})), refused);
             EXPECT_EQ(t.messages(), Strings{}) << "said once, by the error report";
         }},
        {"RefusedSuccessMethodMovedAside",
         {"Factory", "Methods", "Success"},
         [](RefusingDisk& t) {
             // A file that is not a Method, for the vetting to move into a Refused folder it has
             // to make, which a full disk refuses.
             saveTextFileAtomically(t.at({"Factory", "Methods", "Success", "Method 600-001-003.qthd"}),
                                    "not a Method\r\n");
         },
         [](RefusingDisk&) { VetQuovsFormatPL("Factory", "METHODS"); },
         true,
         {"Factory", "Methods", "Success", "Refused"},
         [](RefusingDisk& t, bool) {
             EXPECT_TRUE(fs::exists(t.at({"Factory", "Methods", "Success", "Method 600-001-003.qthd"})))
                 << "left where it is";
         }},
        {"ErrorLog",
         {"Error Log"},
         {},
         [](RefusingDisk&) {
             // The logger is installed for this row alone and its sink cleared at once, so the
             // logger's failure must show inside the one advice for the error.
             installErrorLogger();
             ErrorInfo info{800, "a serious problem to log", "aProcedure", false, "aModule", "113"};
             reportError(info);
             setErrorSink({});
         },
         true,
         {"Error Log", "Error Log.qtxt"},
         [](RefusingDisk& t, bool) {
             // One advice only: the logger's own failure is added to the error's advice, not given
             // as a second one.
             ASSERT_EQ(t.advice.shown.size(), 1u) << "no advice of the logger's own";
             EXPECT_NE(t.advice.shown[0].text.find("a serious problem to log"), std::string::npos);
             EXPECT_NE(t.advice.shown[0].text.find("This error could not be added to the Error Log: "),
                       std::string::npos);
         }},
    };
}

TEST_P(RefusingDisk, AWriterIsRefusedOnceAndGoesOn) {
    const std::vector<WriterRow> writers = rows();
    // The row is the first parameter's index into a fresh copy of the rows.
    const WriterRow& row = writers[static_cast<std::size_t>(std::get<0>(GetParam()))];
    if (row.prepare) row.prepare(*this);
    // Nothing may be said before the mount, so what follows is the writer's alone.
    ASSERT_EQ(problems(), Strings{}) << "before the disk refuses";
    mount = std::make_unique<MountedFolder>(at(row.refusing), disk().kind);
    if (!mount->mounted()) GTEST_SKIP() << "this process may not mount";
    // Advices from setup and prepare are dropped; recorded errors were just shown to be none.
    advice.shown.clear();

    row.write(*this);

    // For example a deletion (no room needed) on the full disk is not refused, while every row on
    // the read-only disk is.
    const bool refused = !full() || row.needsRoom;
    const Strings said = problems();
    if (refused) {
        ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
        EXPECT_TRUE(said[0].starts_with("113 ")) << said[0];
        EXPECT_NE(said[0].find(disk().systemWords), std::string::npos) << said[0];
        // The refusal must name the row's path under the data root, trailing separator included
        // where the last part is empty.
        EXPECT_NE(said[0].find(at(row.named).string()), std::string::npos) << said[0];
    } else {
        EXPECT_EQ(said, Strings{}) << "done on a full disk";
    }
    row.after(*this, refused);
}

// Every row crossed with both disks: with 14 rows that is 28 tests.
INSTANTIATE_TEST_SUITE_P(
    EveryWriter, RefusingDisk,
    ::testing::Combine(::testing::Range(0, static_cast<int>(RefusingDisk::rows().size())),
                       ::testing::Range(0, 2)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
        // For example the first row on the first disk is named ScriptRecorderOnFull.
        return std::string(RefusingDisk::rows()[static_cast<std::size_t>(std::get<0>(info.param))].name) +
               "On" + kDisks[std::get<1>(info.param)].name;
    });

// A first-run Library larger than the room the disk has left: the install stops at the file that does not
// fit, says so once, and takes back what it copied, so that the next start with room installs it whole.
class FirstRunOnAFillingDisk : public LibraryEditorTest {
protected:
    // The variable must be set before the install reads it, as in RefusingDisk.
    FirstRunBesideTheTests firstRun;
};

TEST_F(FirstRunOnAFillingDisk, ALibraryThatDoesNotFitIsTakenBackAndInstalledWholeLater) {
    const fs::path library = root / "Library";
    fs::remove_all(library);
    // Full here, unlike the other rows' FullOfNames, leaves some bytes free once cleared.
    MountedFolder disk(library, MountedFolder::Kind::Full);
    if (!disk.mounted()) GTEST_SKIP() << "this process may not mount";
    disk.clear();  // 64 KiB of room, not enough for the whole first-run Library

    // -1 stands for an install that stopped; one error is said, with source "113" and the system's
    // words.
    EXPECT_EQ(installFirstRunLibrary(), -1);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].source, "113");
    EXPECT_NE(recordedErrors()[0].description.find("No space left on device"), std::string::npos);
    std::vector<fs::path> left;
    // Only regular files are gathered, so folders the install made and left empty are not counted.
    for (const auto& entry : fs::recursive_directory_iterator(library))
        if (entry.is_regular_file()) left.push_back(entry.path());
    EXPECT_EQ(left, std::vector<fs::path>{}) << "no part of a Library left";

    // With the mount gone the disk has room again, and the same install now copies a Library that
    // holds records.
    disk.unmount();
    clearRecordedErrors();
    EXPECT_GT(installFirstRunLibrary(), 0);
    EXPECT_EQ(recordedErrors().size(), 0u);
    EXPECT_FALSE(libraryHoldsNoRecords());
}

}  // namespace
}  // namespace quovix::test
