/*
 * Checks the data-root helpers: how the root is chosen from QUOVIX_ROOT or HOME, how parts and
 * Windows-style paths are joined under it, and which inputs are refused with a recorded report. It
 * also checks the lexical test and the link-following test of lying under or inside the root. The
 * fixture clears the shared error record before each test, so each test sees only its own reports.
 * Tests that loop over inputs clear it again for each input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied first, so the destructor can tell
    // an unset variable (restored by unsetting) from an empty one.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override { clearRecordedErrors(); }
};

TEST_F(DataRootTest, RootComesFromQuovixRootElseFromHome) {
    {
        ScopedEnv root("QUOVIX_ROOT", "/srv/data/QX/");
        EXPECT_EQ(dataRoot(), fs::path("/srv/data/QX"));
    }
    // With QUOVIX_ROOT unset, the root is HOME joined with QUOVIX.
    ScopedEnv root("QUOVIX_ROOT", nullptr);
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(dataRoot(), fs::path("/home/someone/QUOVIX"));
}

TEST_F(DataRootTest, PartsAreJoinedUnderTheRoot) {
    EXPECT_EQ(dataPath({"Factory", "Trials", "Pond V001.qpkt"}),
              dataRoot() / "Factory" / "Trials" / "Pond V001.qpkt");
    EXPECT_EQ(dataPath(std::vector<std::string>{"Library", "Class 1"}), dataRoot() / "Library" / "Class 1");
    // An empty list of parts yields the root itself.
    EXPECT_EQ(dataPath({}), dataRoot());
    // Unusual but harmless names pass.
    EXPECT_FALSE(dataPath({"...", " lead and trail ", "caf\xC3\xA9 (2).qtxt"}).empty());
    EXPECT_TRUE(recordedErrors().empty());
}

TEST_F(DataRootTest, UnsafePartsGiveAnEmptyPathAndAReport) {
    const std::string unsafe[] = {
        "", ".", "..", "a/b", "/etc", "a\\b", std::string("a\0b", 3), "tab\there", "line\nend", "del\x7f"};
    for (const std::string& part : unsafe) {
        SCOPED_TRACE(part);
        clearRecordedErrors();
        EXPECT_FALSE(isSafePathComponent(part));
        EXPECT_TRUE(dataPath({"Library", part}).empty());
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].number, 800);
        EXPECT_EQ(recordedErrors()[0].procedure, "dataPath");
        // A part holding a line end must not split the report into several lines.
        EXPECT_EQ(recordedErrors()[0].description.find('\n'), std::string::npos);
    }
}

TEST_F(DataRootTest, WindowsPathsMapOntoTheRoot) {
    EXPECT_EQ(dataPathFromWindows("C:\\QUOVIX\\Error Log\\Error Log.qtxt"),
              dataRoot() / "Error Log" / "Error Log.qtxt");
    // The drive letter and QUOVIX match in any case, and a trailing backslash adds no empty part.
    EXPECT_EQ(dataPathFromWindows("c:\\quovix\\Factory\\Trials\\"), dataRoot() / "Factory" / "Trials");
    EXPECT_EQ(dataPathFromWindows("C:\\QUOVIX\\"), dataRoot());
    EXPECT_EQ(dataPathFromWindows("C:\\QUOVIX"), dataRoot());
    EXPECT_TRUE(recordedErrors().empty());

    // Refused: another top folder or drive, a relative path, a .. part, an empty part from a
    // doubled backslash, a forward slash inside a part, and a Unix path.
    const char* rejected[] = {"C:\\_Downloads\\New Folder (2)\\",
                              "C:\\QUOVIX 2\\x",
                              "D:\\QUOVIX\\x",
                              "QUOVIX\\Library",
                              "C:\\QUOVIX\\..\\etc",
                              "C:\\QUOVIX\\a\\\\b",
                              "C:\\QUOVIX\\a/b",
                              "C:\\QUOVIX\\Library\\\\",
                              "/etc/passwd"};
    for (const char* path : rejected) {
        SCOPED_TRACE(path);
        clearRecordedErrors();
        EXPECT_TRUE(dataPathFromWindows(path).empty());
        EXPECT_EQ(recordedErrors().size(), 1u);
    }
}

TEST_F(DataRootTest, UnderAndStrictlyInsideTheRoot) {
    const fs::path root = dataRoot();
    EXPECT_TRUE(isUnderDataRoot(root));
    // Library/.. steps back to the root, so Factory beside it still counts as under.
    EXPECT_TRUE(isUnderDataRoot(root / "Library" / ".." / "Factory"));
    EXPECT_FALSE(isUnderDataRoot(root / ".." / "elsewhere"));
    // A sibling whose name only starts with the root's text is not under it, so whole path parts
    // are compared.
    EXPECT_FALSE(isUnderDataRoot(root.string() + "-twin"));
    EXPECT_FALSE(isUnderDataRoot({}));

    EXPECT_FALSE(isStrictlyInsideDataRoot(root));
    EXPECT_FALSE(isStrictlyInsideDataRoot(root / "Library" / ".."));
    EXPECT_TRUE(isStrictlyInsideDataRoot(root / "Library"));

    // A link inside the root that leads out of it does not count as inside.
    const fs::path outside = test::freshFolder("outside-target");
    // The root may not exist yet, and a link left by an earlier run is removed before the new one
    // is made.
    fs::create_directories(root);
    fs::remove(root / "escape");
    fs::create_directory_symlink(outside, root / "escape");
    // Being under follows the text of the path, while being strictly inside follows the link to
    // its target outside the root.
    EXPECT_TRUE(isUnderDataRoot(root / "escape" / "sub"));
    EXPECT_FALSE(isStrictlyInsideDataRoot(root / "escape" / "sub"));
    fs::remove(root / "escape");
}

}  // namespace
}  // namespace quovix
