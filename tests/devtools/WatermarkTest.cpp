/*
 * Runs frmWatermark on real folders. The fixture opens the window, makes a fresh source folder and
 * names a destination inside another fresh folder, without making it. start types both folders and
 * a start number, then presses Start. savePicture writes a solid 64 x 48 picture, numbered builds
 * the expected result by printing the number on a reference PictureBox with the window's settings,
 * and redPixels counts exactly red pixels in an area.
 */
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <fstream>

#include "DevtoolsTestSupport.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/frmWatermark.h"

namespace quovix::test {
namespace {

namespace fs = std::filesystem;

const QRgb kRed = qRgb(255, 0, 0);

class WatermarkTest : public DevtoolsTest {
protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        openDeveloperWindow(QStringLiteral("frmWatermark"));
        from = folderFor("from");
        // The numbered folder is not made here, so the window has to make it.
        to = folderFor("to") / "numbered";
    }

    static FrmWatermark& window() { return frmWatermark(); }

    void start(const QString& first = QStringLiteral("7")) {
        window().txtReadFolder.setText(QString::fromStdString(from.string()));
        window().txtWriteFolder.setText(QString::fromStdString(to.string()));
        window().txtStart.setText(first);
        window().cmdStart.click();
    }

    static void savePicture(const fs::path& file, QColor colour, const char* format) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        // A failed ASSERT inside this void helper returns only from the helper, so the calling
        // test goes on.
        ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), format));
    }

    // What a number printed on the picture looks like, as the window prints it.
    static QImage numbered(const QImage& picture, int number) {
        ui::QuovixForm form(QStringLiteral("frmReference"));
        ui::PictureBox box(&form, QStringLiteral("picBox"));
        box.setAutoSize(true);
        box.setPicture(picture);
        // At 15 twips per pixel, 100 and 400 twips fall between pixels 6 and 7 and between 26 and
        // 27.
        box.setCurrentX(100);
        box.setCurrentY(400);
        // The low byte holds red in this colour order, which matches kRed in the saved files.
        box.setForeColor(0x0000FF);
        box.setFontSize(20);
        box.Print(QString::number(number));
        return box.Image();
    }

    static int redPixels(const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Only exact red is counted, so anti-aliased edge pixels in other shades are left out
            // and the count is a floor.
            for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == kRed;
        }
        return count;
    }

    fs::path from;
    fs::path to;
};

TEST_F(WatermarkTest, PicturesAreNumberedInListingOrderAndSavedAsBitmaps) {
    savePicture(from / "a.jpg", Qt::white, "JPG");
    // The GIF comes from a data folder beside the test program.
    fs::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/data/b.gif", from / "b.gif");
    savePicture(from / "c.bmp", Qt::green, "BMP");
    // The hidden file and the sub folder are neither written nor named in the left-out message;
    // only notes.txt is reported.
    savePicture(from / ".hidden.png", Qt::white, "PNG");
    fs::create_directory(from / "sub");
    std::ofstream(from / "notes.txt") << "not a picture";
    start();

    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(to)) written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp"}));
    struct Numbered {
        const char* source;
        const char* saved;
        int number;
    };
    for (const auto& [source, name, number] :
         {Numbered{"a.jpg", "a.bmp", 7}, {"b.gif", "b.bmp", 8}, {"c.bmp", "c.bmp", 9}}) {
        const QImage saved(QString::fromStdString((to / name).string()));
        const QImage original(QString::fromStdString((from / source).string()));
        ASSERT_EQ(saved.size(), original.size()) << name;
        // The number in red at 100, 400 twips: pixels 7, 27 onwards.
        EXPECT_GT(redPixels(saved, QRect(6, 26, 30, 24)), 20) << name;
        // No red above row 26 shows that the number starts at the given height and does not spill
        // upward.
        EXPECT_EQ(redPixels(saved, QRect(0, 0, saved.width(), 26)), 0) << name;
        const QImage expected = numbered(original, number).convertToFormat(QImage::Format_RGB32);
        // Both images are converted to one format, so how the bitmap was stored does not affect
        // the comparison.
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), expected) << name;
    }
    EXPECT_EQ(messages(),
              std::vector<QString>{QStringLiteral("These files were left out:\r\nnotes.txt: not a picture")});
    EXPECT_EQ(exits, 0);
}

TEST_F(WatermarkTest, AFourLetterExtensionLosesOnlyItselfAndAnEmptyFolderSaysNothing) {
    start();
    // Even with nothing to number, the destination folder is made and no left-out message appears.
    EXPECT_TRUE(fs::is_empty(to));  // made, and nothing written
    EXPECT_TRUE(messages().empty());
    // A four-letter extension is replaced whole, giving photo.bmp rather than a name with part of
    // the old extension left in.
    savePicture(from / "photo.jpeg", Qt::white, "JPG");
    start();
    EXPECT_TRUE(fs::exists(to / "photo.bmp"));
}

TEST_F(WatermarkTest, TheSameFolderOrAStartThatIsNotAWholeNumberIsRefused) {
    savePicture(from / "a.png", Qt::white, "PNG");
    // Source and destination are the same, so the first run is refused with a message naming the
    // same folder; the four runs after it use a fresh destination with a bad start number each.
    to = from;
    start();
    for (const char* first : {"x", "1.5", "", "99999999999"}) {
        to = folderFor("to") / "numbered";
        start(QString::fromLatin1(first));
    }
    EXPECT_FALSE(fs::exists(from / "a.bmp"));
    // None of the refused runs made its destination, so the checks come before the folder is
    // created.
    EXPECT_FALSE(fs::exists(to));
    ASSERT_EQ(messages().size(), 5u);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("same folder")));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(messages()[i], QStringLiteral("The start number must be a whole number."));
}

TEST_F(WatermarkTest, EndDuringTheWaitStopsWithThePicturesSavedSoFar) {
    installDeveloperToolsServices();
    for (const char* name : {"a.png", "b.png", "c.png"}) savePicture(from / name, Qt::white, "PNG");
    bool ended = false;
    // The hook presses End on its first call, which comes after the first picture is saved, as the
    // checks below show; the flag stops later calls from pressing it again.
    hooks::setEventPump([&ended] {
        if (ended) return;
        ended = true;
        window().cmdEnd.click();
    });
    start();
    EXPECT_TRUE(fs::exists(to / "a.bmp"));
    EXPECT_FALSE(fs::exists(to / "b.bmp"));
    // End also hides the window.
    EXPECT_FALSE(window().isVisible());
}

}  // namespace
}  // namespace quovix::test
