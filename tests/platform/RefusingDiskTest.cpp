// The desktop services' writers on a disk that refuses them (a full tmpfs, a read-only bind mount): a
// printout written as a PDF file and the file associations. Neither ends the program nor leaves part of
// a file; the printout's refusal is said once, naming the file in the system's words.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlatformTestFiles.h"
#include "common/ErrorReport.h"
#include "platform/QtFileAssociations.h"
#include "platform/QtPrinting.h"
#include "support/MountedFolder.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"

namespace quovix::platform {
namespace {

namespace fs = std::filesystem;
using test::MountedFolder;

struct Refusal {
    const char* name;
    MountedFolder::Kind kind;
    const char* systemWords;
};

const Refusal kRefusals[] = {
    {"full", MountedFolder::Kind::Full, "No space left on device"},
    {"read-only", MountedFolder::Kind::ReadOnly, "Read-only file system"},
};

std::string thisTestsName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

TEST(RefusingDisk, APrintoutTheDiskRefusesIsSaidOnceAndLeavesNoFile) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        const fs::path folder = test::freshFolder(thisTestsName() + "-" + refusal.name);
        MountedFolder refusing(folder, refusal.kind);
        if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";
        clearRecordedErrors();
        QtPrinting printing(folder);
        std::unique_ptr<PrintJob> job = printing.startJob("QUOVIX Advice");
        ASSERT_NE(job, nullptr) << "the job is made in memory, whatever the disk";
        const std::string file = job->outputFile();
        job->printLine("There is an error in Line 0");

        EXPECT_TRUE(job->endDocument()) << "the refusal is said by the job, not again by its caller";
        EXPECT_EQ(job->outputFile(), "") << "no file to name as written";
        ASSERT_EQ(recordedErrors().size(), 1u);
        EXPECT_EQ(recordedErrors()[0].source, "113") << "a serious problem, never a fatal one";
        EXPECT_NE(recordedErrors()[0].description.find("'" + file + "' (" + refusal.systemWords + ")"),
                  std::string::npos)
            << recordedErrors()[0].description;
        EXPECT_TRUE(test::namesBesideTheFiller(folder).empty()) << "no file, no part of one, no temporary";
    }
    clearRecordedErrors();
}

TEST(RefusingDisk, AFileAssociationTheDiskRefusesIsNotMadeAndLeavesTheFilesAgreeing) {
    const fs::path dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path program = fs::path(test::freshFolder(thisTestsName() + " program")) / "quovix";
    testfiles::writeExecutable(program, "#!/bin/sh\n");
    // No desktop tools: their caches would stand beside our files.
    const QStringList noTools{QString::fromStdString(test::freshFolder(thisTestsName() + " tools"))};
    const fs::path package = dataHome / "mime" / "packages" / "quovix.xml";
    const fs::path entry = dataHome / "applications" / "quovix.desktop";
    // The package's folder or the entry's refuses: the second file refused takes the first back.
    for (const fs::path& refusingFolder : {package.parent_path(), entry.parent_path()}) {
        for (const Refusal& refusal : kRefusals) {
            SCOPED_TRACE(refusingFolder.string() + " " + refusal.name);
            fs::remove_all(dataHome / "mime");
            fs::remove_all(dataHome / "applications");
            QtFileAssociations associations(QString::fromStdString(program.string()), noTools);
            ASSERT_TRUE(associations.associate("qsct"));
            const std::string packageBefore = testfiles::readWhole(package);
            // A full disk still holds what the folder held.
            MountedFolder refusing(refusingFolder, refusal.kind == MountedFolder::Kind::Full
                                                       ? MountedFolder::Kind::FullHoldingItsFiles
                                                       : refusal.kind);
            if (!refusing.mounted()) GTEST_SKIP() << "this process may not mount";

            EXPECT_FALSE(associations.associate("qpkt"));
            EXPECT_FALSE(associations.isAssociatedWithUs(".qpkt"));
            EXPECT_TRUE(associations.isAssociatedWithUs(".qsct")) << "what was associated stays";
            EXPECT_EQ(testfiles::readWhole(package), packageBefore) << "the package agrees with the entry";
            std::vector<std::string> names = test::namesBesideTheFiller(refusingFolder);
            EXPECT_EQ(names.size(), 1u) << "no temporary left: " << ::testing::PrintToString(names);
        }
    }
}

}  // namespace
}  // namespace quovix::platform
