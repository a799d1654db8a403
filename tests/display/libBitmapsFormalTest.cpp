/*
 * Tests for PictureBoxToDiskInBMPFormatLBF, which writes what a picture box shows, including
 * printed text, as a 32-bit BMP and replaces any existing file. The save creates missing folders.
 * When it cannot write, it returns false and records one non-fatal error naming the procedure,
 * module and path. The fixture sizes a box to 40 by 30 pixels and sets its colours and font before
 * each test.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "display/libBitmapsFormal.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix::test {
namespace {

class BitmapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hooks::resetAll();
        clearRecordedErrors();
        // 600 by 450 units at 15 units per pixel give 40 by 30 pixels.
        box.Move(0, 0, 600, 450);  // 40 x 30 pixels
        box.setBackColor(0x00FF00);
        box.setForeColor(0x0000FF);
        box.setFontSize(12);
    }
    void TearDown() override { clearRecordedErrors(); }

    ui::QuovixForm form{QStringLiteral("frmPicture")};
    ui::PictureBox box{&form, QStringLiteral("picBox")};
};

TEST_F(BitmapsTest, SavesWhatTheBoxShowsTextIncluded) {
    box.PSet(15, 15, 0xFF0000);
    box.Print(QStringLiteral("7"));
    const std::filesystem::path file = freshFolder("bitmaps-save") + "/shown.bmp";
    PictureBoxToDiskInBMPFormatLBF(box, file);
    // Saving twice must not grow the file.
    PictureBoxToDiskInBMPFormatLBF(box, file);  // replaced, not added to

    EXPECT_TRUE(recordedErrors().empty());
    const std::string bytes = fileBytes(file);
    // A 54-byte header plus 4 bytes for each of the 1200 pixels: 4854 bytes.
    EXPECT_EQ(bytes.size(), 54u + 4u * 40u * 30u);
    const QImage read(QString::fromStdString(file.string()));
    ASSERT_EQ(read.size(), QSize(40, 30));
    int differing = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) differing += read.pixel(x, y) != box.Image().pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(read.pixel(1, 1), qRgb(0, 0, 255));
    // What was drawn is now the box's picture.
    box.Cls();
    EXPECT_EQ(box.Image().pixel(1, 1), qRgb(0, 0, 255));
}

TEST_F(BitmapsTest, AMissingFolderIsMadeAndAFailureIsSaidOnceAsASeriousProblem) {
    const std::filesystem::path folder = freshFolder("bitmaps-fail");
    EXPECT_TRUE(PictureBoxToDiskInBMPFormatLBF(box, folder / "new folder" / "shown.bmp"));
    EXPECT_TRUE(recordedErrors().empty());

    // A regular file where a folder is needed makes the save fail.
    std::ofstream(folder / "a file") << "not a folder";
    const std::filesystem::path file = folder / "a file" / "shown.bmp";
    EXPECT_FALSE(PictureBoxToDiskInBMPFormatLBF(box, file));
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].procedure, "PictureBoxToDiskInBMPFormatLBF");
    EXPECT_EQ(recordedErrors()[0].module, "libBitmapsFormal");
    // Source "113" marks a serious but non-fatal error.
    EXPECT_EQ(recordedErrors()[0].source, "113") << "never fatal";
    EXPECT_NE(recordedErrors()[0].description.find((folder / "a file").string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace quovix::test
