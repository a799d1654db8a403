/*
 * Checks the text helpers that build and read freedesktop files, then the functions that write our
 * entries and decide which program opens an extension. The text helpers cover extension
 * normalising, Exec quoting, desktop entry and MIME package text, key-file lookup, globs2 weights
 * and desktop ids. The folder tests use a fixture that points one user data folder, one system
 * data folder and one user config folder into a fresh folder per test, so each case starts with
 * nothing installed. Those tests then lay files out the way a desktop does and check what the
 * lookups conclude.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformTestFiles.h"
#include "platform/FreedesktopFiles.h"
#include "support/TestEnvironment.h"

namespace quovix::platform {
namespace {

namespace fs = std::filesystem;

// The executable of this test: a program that exists.
std::string thisProgram() {
    // On Linux /proc/self/exe links to the running executable, so this gives an absolute path to a
    // program that exists, which the association checks below require.
    return fs::read_symlink("/proc/self/exe").string();
}

TEST(FreedesktopFiles, ExtensionsAreTrimmedLowerCasedAndDotted) {
    EXPECT_EQ(dottedExtension("qpkt"), ".qpkt");
    // Blanks are trimmed and letters lower-cased, so " .QSCT " becomes ".qsct"; a blank-only input
    // gives an empty string rather than a lone dot.
    EXPECT_EQ(dottedExtension(" .QSCT "), ".qsct");
    EXPECT_EQ(dottedExtension("  "), "");
    EXPECT_TRUE(isDataFileExtension(".qthd"));
    EXPECT_FALSE(isDataFileExtension(".txt"));
    // The type name is built from the extension without its dot.
    EXPECT_EQ(mimeTypeOf(".qtxt"), "application/x-quovix-qtxt");
}

// Quoted per the Desktop Entry standard: \" \` \$ \\ inside the quotes,
// then every backslash doubled by the string escapes; a literal % doubled.
TEST(FreedesktopFiles, ExecArgumentIsQuotedAndEscaped) {
    struct Case {
        std::string path;
        std::string exec;
    };
    const Case cases[] = {
        {"/opt/quovix/quovix", R"("/opt/quovix/quovix")"},
        {"/home/Ann Lee/bin/quovix", R"("/home/Ann Lee/bin/quovix")"},
        {"/x/$HOME/quovix", R"("/x/\\$HOME/quovix")"},
        {"/x/`id`/quovix", R"("/x/\\`id\\`/quovix")"},
        {R"(/x/say "hi"/quovix)", R"("/x/say \\"hi\\"/quovix")"},
        {R"(/x/back\slash/quovix)", R"("/x/back\\\\slash/quovix")"},
        {"/x/100%/quovix", R"("/x/100%%/quovix")"},
        {"/x/it's;&|<>*?#()~/quovix", R"("/x/it's;&|<>*?#()~/quovix")"},
    };
    // Each case round-trips: the argument goes into a whole entry, keyFileValue reads it back and
    // execProgramOf unquotes it to the original path.
    for (const Case& c : cases) {
        EXPECT_EQ(execProgramArgument(c.path), c.exec) << c.path;
        // What a desktop reads back from the entry is the path itself.
        const std::string entry = desktopEntryText(*execProgramArgument(c.path), {".qpkt"});
        const std::optional<std::string> exec = keyFileValue(entry, "Desktop Entry", "Exec");
        ASSERT_TRUE(exec.has_value());
        // The entry follows the program with the %f field code.
        EXPECT_EQ(*exec, c.exec + " %f");
        EXPECT_EQ(execProgramOf(*exec), c.path);
    }
    // A newline or the DEL control character cannot be written on a key-file line, so no argument
    // is produced.
    EXPECT_FALSE(execProgramArgument("/x/new\nline").has_value());
    EXPECT_FALSE(execProgramArgument(std::string("/x/\x7F")).has_value());
}

TEST(FreedesktopFiles, EntriesNameEveryTypeInTheUsualOrder) {
    // The set is ordered, so .qpkt comes before .qthd and MimeType lists the types in that order,
    // each ended by ';'.
    const std::set<std::string> extensions{".qthd", ".qpkt"};
    const std::string entry = desktopEntryText(R"("/opt/q")", extensions);
    EXPECT_EQ(keyFileValue(entry, "Desktop Entry", "MimeType"),
              "application/x-quovix-qpkt;application/x-quovix-qthd;");
    EXPECT_EQ(keyFileValue(entry, "Desktop Entry", "Type"), "Application");

    const std::string package = mimePackageText(extensions);
    EXPECT_NE(package.find("<mime-type type=\"application/x-quovix-qthd\">"), std::string::npos);
    EXPECT_NE(package.find("<glob pattern=\"*.qpkt\"/>"), std::string::npos);
    // Parsing the package text gives back the set it was built from, which is how ourExtensions
    // reads what was written.
    EXPECT_EQ(extensionsInMimePackage(package), extensions);
}

TEST(FreedesktopFiles, KeyFileValuesComeFromTheirGroup) {
    // A CRLF comment line, the same key in another group, and blanks around the key and '=' are
    // all mixed in.
    const std::string text =
        "# a comment\r\n"
        "[Added Associations]\n"
        "text/plain=wrong.desktop;\n"
        "[Default Applications]\n"
        "  text/plain = editor.desktop;other.desktop;\n"
        "Exec=x\n";
    // Only the named group is searched, and the value comes back with its surrounding blanks
    // trimmed.
    EXPECT_EQ(keyFileValue(text, "Default Applications", "text/plain"), "editor.desktop;other.desktop;");
    EXPECT_EQ(keyFileValue(text, "Default Applications", "image/png"), std::nullopt);
    // Exec exists but sits under Default Applications, not Desktop Entry.
    EXPECT_EQ(keyFileValue(text, "Desktop Entry", "Exec"), std::nullopt);
    // The list is split on ';' and empty pieces, from ";;" and the trailing ';', are dropped.
    EXPECT_EQ(listEntries("editor.desktop;;other.desktop;"),
              (std::vector<std::string>{"editor.desktop", "other.desktop"}));
    EXPECT_EQ(execProgramOf("gedit %U"), "gedit");
    // Leading blanks are skipped, the quoted first word is unquoted with \s read as a space, and
    // the arguments after it are dropped.
    EXPECT_EQ(execProgramOf(R"(  "/opt/my\sapp/run" --new %f)"), "/opt/my app/run");
}

TEST(FreedesktopFiles, GlobOfHighestWeightGivesTheType) {
    const std::string globs2 =
        "# glob weights\n"
        "80:text/x-special:*.QTXT:cs\n"
        "60:text/x-report:*.QTxt\n"
        "50:text/plain:*.qtxt\n"
        "90:text/x-other:*.txt\n";
    // *.QTXT carries the cs flag, so it does not match ".qtxt"; *.QTxt at 60 then beats *.qtxt at
    // 50, and *.txt never matches.
    EXPECT_EQ(mimeTypeForExtension(globs2, ".qtxt"), "text/x-report");
    EXPECT_EQ(mimeTypeForExtension(globs2, ".qpkt"), std::nullopt);
}

TEST(FreedesktopFiles, OnlyPlainDesktopIdsNameFiles) {
    // Ids with a slash, an empty name before ".desktop", or another suffix are refused, so an id
    // can only name a file inside the applications folder.
    EXPECT_TRUE(isPlainDesktopId("org.gnome.gedit.desktop"));
    EXPECT_FALSE(isPlainDesktopId("../../evil.desktop"));
    EXPECT_FALSE(isPlainDesktopId("kde/editor.desktop"));
    EXPECT_FALSE(isPlainDesktopId(".desktop"));
    EXPECT_FALSE(isPlainDesktopId("editor.sh"));
}

class DesktopFolders : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path root =
            test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // data[0] is the user's data folder, where entries are written, and data[1] is a system
        // one; config[0] holds mimeapps.list.
        folders.data = {root / "home-data", root / "system-data"};
        folders.config = {root / "home-config"};
    }
    fs::path userData() const { return folders.data[0]; }

    XdgFolders folders;
};

TEST_F(DesktopFolders, WrittenEntriesAssociateTheirExtensionsOnly) {
    ASSERT_TRUE(writeOurEntries(folders, thisProgram(), {".qpkt", ".qthd"}));
    EXPECT_TRUE(fs::exists(userData() / "mime/packages/quovix.xml"));
    EXPECT_TRUE(fs::exists(userData() / "applications/quovix.desktop"));
    EXPECT_EQ(ourExtensions(folders), (std::set<std::string>{".qpkt", ".qthd"}));
    // The program is read back from the Exec line of the written entry.
    EXPECT_EQ(ourProgram(folders), thisProgram());
    EXPECT_TRUE(associatedWithUs(folders, ".qpkt"));
    EXPECT_TRUE(associatedWithUs(folders, ".qthd"));
    EXPECT_FALSE(associatedWithUs(folders, ".qsct"));
}

TEST_F(DesktopFolders, AnEntryForAMissingProgramDoesNotCount) {
    // Writing succeeds for a program that does not exist, but the entry is not counted as ours.
    ASSERT_TRUE(writeOurEntries(folders, "/nowhere/quovix", {".qpkt"}));
    EXPECT_FALSE(associatedWithUs(folders, ".qpkt"));
}

TEST_F(DesktopFolders, TheUsersChoiceOfAnotherProgramWins) {
    ASSERT_TRUE(writeOurEntries(folders, thisProgram(), {".qtxt"}));
    // The user's default for our type names another desktop entry, and that choice outranks ours.
    testfiles::writeWhole(folders.data[1] / "applications/editor.desktop",
                          "[Desktop Entry]\nExec=/usr/bin/editor %F\n");
    testfiles::writeWhole(folders.config[0] / "mimeapps.list",
                          "[Default Applications]\napplication/x-quovix-qtxt=editor.desktop;\n");
    EXPECT_FALSE(associatedWithUs(folders, ".qtxt"));
}

// The package is written first: when the desktop entry cannot be written the
// extension is not reported as associated.
TEST_F(DesktopFolders, AFailedEntryIsNoSuccess) {
    // A plain file occupies the applications folder's path, so the desktop entry cannot be
    // created.
    testfiles::writeWhole(userData() / "applications", "a file where the folder should be");
    EXPECT_FALSE(writeOurEntries(folders, thisProgram(), {".qsct"}));
    EXPECT_FALSE(associatedWithUs(folders, ".qsct"));
    // A path with a newline cannot be quoted for Exec, so nothing is written.
    EXPECT_FALSE(writeOurEntries(folders, "/bad\npath", {".qsct"}));
}

TEST_F(DesktopFolders, NoExtensionsLeftRemovesBothFiles) {
    ASSERT_TRUE(writeOurEntries(folders, thisProgram(), {".qpkt"}));
    // An empty set deletes both files rather than writing empty ones.
    ASSERT_TRUE(writeOurEntries(folders, thisProgram(), {}));
    EXPECT_FALSE(fs::exists(userData() / "mime/packages/quovix.xml"));
    EXPECT_FALSE(fs::exists(userData() / "applications/quovix.desktop"));
}

TEST_F(DesktopFolders, ProgramOfAnExtensionFollowsTheMimeDatabase) {
    testfiles::writeWhole(folders.data[1] / "mime/globs2", "50:text/x-report:*.qtxt\n");
    testfiles::writeWhole(folders.data[1] / "applications/editor.desktop",
                          "[Desktop Entry]\nExec=\"/usr/bin/my editor\" %F\n");
    testfiles::writeWhole(folders.data[1] / "applications/viewer.desktop",
                          "[Desktop Entry]\nExec=/usr/bin/viewer %f\n");
    // Without mimeapps.list or mimeinfo.cache, no program is known for the type.
    EXPECT_EQ(programForExtension(folders, ".qtxt"), "");

    // The MIME cache of the installed programs is the fallback...
    testfiles::writeWhole(folders.data[1] / "applications/mimeinfo.cache",
                          "[MIME Cache]\ntext/x-report=viewer.desktop;\n");
    EXPECT_EQ(programForExtension(folders, ".qtxt"), "/usr/bin/viewer");

    // ...the user's default comes first; ids that would leave the folder are skipped.
    testfiles::writeWhole(folders.config[0] / "mimeapps.list",
                          "[Default Applications]\ntext/x-report=../../evil.desktop;editor.desktop;\n");
    // The id that climbs out of the folder is passed over, and the next id's quoted Exec gives a
    // path with a space.
    EXPECT_EQ(programForExtension(folders, ".qtxt"), "/usr/bin/my editor");
    // globs2 gives no type for .qpkt, so there is no program.
    EXPECT_EQ(programForExtension(folders, ".qpkt"), "");
}

}  // namespace
}  // namespace quovix::platform
