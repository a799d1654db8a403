// Editing a static trial's objects with the mouse, without the window: the
// pick, the rim test, a drag that moves or resizes, the release and Delete.

#include <gtest/gtest.h>

#include "DisplayTestSupport.h"
#include "common/ErrorReport.h"
#include "display/DisplayEditing.h"
#include "display/prjObjectDisplay.h"
#include "language/CurrentEnvironment.h"
#include "language/ScreenProperties.h"
#include "library/TrialData.h"

namespace quovix {
namespace {

// Black, so a pixel that Delete erases back to the background reads as 0.
constexpr std::int32_t kBackground = 0x000000;

// Trial 2, step 1: three objects (X, Y, colour, radius in properties 1 to 4).
class DisplayEditingTest : public test::DisplayDataTest {
protected:
    // The pixel buffer is sized to the frame so that move and deleteKey have a picture to paint
    // into.
    void SetUp() override {
        DisplayDataTest::SetUp();
        place(1, 100, 100, 0x0000FF, 50);
        place(2, 160, 100, 0x00FF00, 50);  // overlaps object 1 between x 110 and 150
        place(3, 400, 300, 0xFF0000, 0);   // radius 0: never picked
        bytDisplayPixelsGP.resize(frame.width, frame.height);
    }
    // The index order is (object, property, trial, step), and every object goes into trial 2, step
    // 1.
    static void place(int object, double x, double y, double colour, double radius) {
        dblTrialValuesGP(object, 1, 2, 1) = x;
        dblTrialValuesGP(object, 2, 2, 1) = y;
        dblTrialValuesGP(object, 3, 2, 1) = colour;
        dblTrialValuesGP(object, 4, 2, 1) = radius;
    }
    // Only the low 24 colour bits are compared, so the top byte of a stored pixel is masked off.
    static std::uint32_t pixel(int x, int y) { return bytDisplayPixelsGP.row(y)[x] & 0x00FFFFFFu; }

    const DisplayFrame frame{640, 480, kBackground};
    // Properties 1 to 4 give X, Y, colour and radius, matching what place() writes.
    const DrawingProperties properties{1, 2, 3, 4};
};

// At x 125, object 1 is 25 away and object 2 is 35 away; at 135 the distances swap. At 130 both
// are 30, so the tie goes to 1. At x 50 the distance equals the radius of 50, which does not count
// as inside.
TEST_F(DisplayEditingTest, ThePickIsTheNearestCentreStrictlyInsideTiesToTheLowerNumber) {
    EXPECT_EQ(ObjectChosen(properties, 125, 100, 2), 1);
    EXPECT_EQ(ObjectChosen(properties, 135, 100, 2), 2);
    EXPECT_EQ(ObjectChosen(properties, 130, 100, 2), 1) << "equally near: the lower number";
    EXPECT_EQ(ObjectChosen(properties, 50, 100, 2), kNoObjectChosen) << "on the rim is not inside";
    EXPECT_EQ(ObjectChosen(properties, 400, 300, 2), kNoObjectChosen) << "a radius of 0";
    EXPECT_EQ(ObjectChosen(properties, 125, 100, 1), kNoObjectChosen) << "another trial";
}

// The rim band keeps the distance from the radius under 5. For radius 50 that means 46 to 54
// pixels from the centre, so 45 and 55 are outside the band.
TEST_F(DisplayEditingTest, APressNearTheRimResizesAndOneFurtherInMoves) {
    EXPECT_FALSE(pressNearRim(100, 100, 50, 145, 100));
    EXPECT_TRUE(pressNearRim(100, 100, 50, 146, 100));
    EXPECT_TRUE(pressNearRim(100, 100, 50, 154, 100)) << "outside the rim too";
    EXPECT_FALSE(pressNearRim(100, 100, 50, 155, 100));
}

// (80, 90) lies about 22 from object 1 and about 81 from object 2, so object 1 is picked. It is
// well inside the rim, so the drag moves it. The pointer's 300.4 and 200.6 are stored rounded, as
// 300 and 201.
TEST_F(DisplayEditingTest, ADragPutsTheCentreUnderThePointerAndStoresIt) {
    DisplayEditing editing;
    editing.press(80, 90, 2);
    EXPECT_EQ(editing.objectChosen(), 1);
    ASSERT_TRUE(editing.dragging());
    EXPECT_FALSE(editing.resizing());
    const EditingOutcome moved = editing.move(300.4f, 200.6f, 2, frame);
    EXPECT_TRUE(moved.showArray);
    EXPECT_TRUE(moved.changesMade);
    EXPECT_EQ(dblTrialValuesGP(1, 1, 2, 1), 300);
    EXPECT_EQ(dblTrialValuesGP(1, 2, 2, 1), 201);
    EXPECT_EQ(pixel(300, 201), pixelOfColour(0x0000FF));
    const EditingOutcome released = editing.release();
    EXPECT_EQ(released.panelObject, 1);
    EXPECT_TRUE(released.printNames);
    EXPECT_FALSE(editing.dragging());
}

// (100, 148) is 48 from the centre, inside the rim band, so the drag resizes. The pointer at (100,
// 170) is 70 away, and that becomes the radius.
TEST_F(DisplayEditingTest, ADragFromTheRimGivesThePointersDistanceAsTheRadius) {
    DisplayEditing editing;
    editing.press(100, 148, 2);
    ASSERT_EQ(editing.objectChosen(), 1);
    ASSERT_TRUE(editing.resizing());
    editing.move(100, 170, 2, frame);
    EXPECT_EQ(dblTrialValuesGP(1, 4, 2, 1), 70);
    EXPECT_EQ(dblTrialValuesGP(1, 1, 2, 1), 100) << "the centre stays";
}

// (600, 400) is inside no disk, and object 3's radius of 0 can never be picked.
TEST_F(DisplayEditingTest, APressOnNoObjectStartsNoDragAndItsReleaseOpensNoPanel) {
    DisplayEditing editing;
    editing.press(600, 400, 2);
    EXPECT_EQ(editing.objectChosen(), kNoObjectChosen);
    EXPECT_FALSE(editing.dragging());
    EXPECT_FALSE(editing.move(10, 10, 2, frame).showArray);
    EXPECT_EQ(editing.release().panelObject, 0);
}

// (170, 100) is 70 from object 1 but 10 from object 2, so object 2 is picked. Delete repaints only
// the picture with the background and leaves the trial values as they were.
TEST_F(DisplayEditingTest, DeleteErasesThePickedDiskFromThePictureOnly) {
    DisplayEditing editing;
    EXPECT_FALSE(editing.deleteKey(frame).showArray) << "nothing picked yet";
    paintDisk(bytDisplayPixelsGP, frame.width, frame.height, 160, 100, 50, 0x00FF00, true, true);
    editing.press(170, 100, 2);
    ASSERT_EQ(editing.objectChosen(), 2);
    const EditingOutcome deleted = editing.deleteKey(frame);
    EXPECT_TRUE(deleted.showArray);
    EXPECT_FALSE(deleted.changesMade) << "the trial values keep the object";
    EXPECT_EQ(pixel(160, 100), 0u);
    EXPECT_EQ(dblTrialValuesGP(2, 1, 2, 1), 160);
    // A press on nothing: Delete does nothing at all.
    paintDisk(bytDisplayPixelsGP, frame.width, frame.height, 160, 100, 50, 0x00FF00, true, true);
    // This press picks nothing, so the previous pick is dropped and the repainted disk survives
    // Delete.
    editing.press(600, 400, 2);
    EXPECT_FALSE(editing.deleteKey(frame).showArray);
    EXPECT_EQ(pixel(160, 100), pixelOfColour(0x00FF00));
}

}  // namespace
}  // namespace quovix
