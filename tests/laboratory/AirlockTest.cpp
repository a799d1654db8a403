/*
 * Tests for the Airlock window, driven through its three steps: a Method type in Frame1, a Class
 * in Frame2 and an Environment in Frame3. Each test sets option buttons or picks from the
 * Environment list, then checks captions, which frames and buttons are enabled, and the globals
 * lngMethodClassGP, CurrentQuosGP and blnCriticalLocationsSetGP. Continue is only enabled once all
 * three steps are done. Choosing a new type or pressing Reset takes the form back to an earlier
 * step. Continue, the Laboratory's Return and Escape pass the visible window between Reception,
 * the Airlock and the Laboratory through the frmCalledByFP and frmNextFP links.
 */
#include "LaboratoryWindowSupport.h"
#include "laboratory/frmAirlock.h"
#include "shell/frmReception.h"
#include "ui/Colours.h"
#include "ui/KeyCodes.h"

namespace quovix::test {
namespace {

// Fixture that adds an environment reset to the window fixture, so every test starts with no
// Environment ID set; the check that typed text chooses nothing relies on this.
class Airlock : public LaboratoryWindowTest {
protected:
    void SetUp() override {
        LaboratoryWindowTest::SetUp();
        // Runs after the base SetUp, so the reset acts on whatever state the base leaves behind.
        resetCurrentEnvironment();
    }
};

// Expected state of one of the four class rows for one Method type; shown means visible within
// Frame2, enabled means the option button can be pressed.
struct CatalogueRow {
    int type, row;
    const char* option;      // nullptr: left as it was
    const char* classLabel;  // nullptr: left as it was
    const char* example;
    bool shown, enabled;
};

// Four types times four rows gives sixteen expectations; a nullptr text is not checked, because
// that type leaves the caption as the previous type wrote it.
TEST_F(Airlock, EachTypeWritesItsSixteenRowsOfTheCatalogue) {
    const std::vector<CatalogueRow> rows{
        {0, 0, "Explore a Maths Method with ONE Input Parameter", "Class 1",
         "eg 'Explore the Factorial of ONE Number'", true, true},
        {0, 1, "Explore a Maths Method with TWO Input Parameters ", "Class 2",
         "eg 'Explore Sum of the Reciprocal of TWO numbers'", true, true},
        {0, 2, "Explore a Maths Method with NO Input Parameters ", "Class 3", "eg 'Return 1028'", true, true},
        {0, 3, nullptr, nullptr, nullptr, false, true},
        {1, 0, "ONE Relevant NAMED OBJECT ", "Class 11", "eg 'Surface Temperature of Venus'", true, true},
        {1, 1, "TWO Relevant Named OBJECTS ", "Class 12", "eg 'Distance between Bird and Eagle'", true, true},
        {1, 2, "NO ONE OBJECT but Consider ALL CURRENT OBJECTS", "Class 13", "eg 'Weight of all Objects'",
         true, true},
        {1, 3, "ONE OBJECT and Consider ALL CURRENT OBJECTS", "Class 14",
         "eg 'The Object closest to the Radio'", true, true},
        {2, 0, "Explore how ONE Named Object behaves", "Class 21",
         "eg 'Explore how this Balloon expands with heat'", true, true},
        {2, 1, "Explore how ONE Named Object relates to another Named Object", "Class 22",
         "eg 'Explore how the Shark heads towards the Tuna'", true, true},
        {2, 2, "Explore the behaviour of ALL Current Objects in the Environment", "Class 23",
         "eg 'Explore how this flock of birds operate'", true, true},
        {2, 3, "Explore behaviour of ALL Current Objects re ONE other Object", "Class 24",
         "eg 'Explore how Particles move in relation to the Proton'", true, true},
        {3, 0, "Not currently in use", nullptr, "Not currently in use", true, false},
        {3, 1, "Not currently in use", nullptr, "Not currently in use", false, false},
        {3, 2, "Simulate the behaviour of ALL Current Objects in the Environment", nullptr,
         "eg 'Observe a Flock of Birds interacting'", false, false},
        {3, 3, "Explore a Method that enables the 'Intelligent Object' to attain its goals", "Class 34",
         "eg 'Explore a Method that defeats the Guided Missile'", true, true},
    };
    FrmAirlock& airlock = frmAirlock();
    airlock.Show();
    // rfind with a start position of 0 only matches at the start, so this checks that the guidance
    // begins with the sentence.
    EXPECT_EQ(
        airlock.lblGudance.Caption().toStdString().rfind("Before entering the actual Laboratory it is "
                                                         "necessary to specify the Class and the Environment",
                                                         0),
        0u);
    // Before any type is chosen, the first class label holds its placeholder caption.
    EXPECT_EQ(airlock.lblClass[0].Caption(), "Class X1");
    // Each type after the one before, so the rows a type leaves alone show what the last type wrote.
    for (int type = 0; type < 4; ++type) {
        // The row 3 option caption and the row 0 class label are saved before the type is set, so
        // they can be compared afterwards for the two types that leave them alone.
        const QString before[] = {airlock.optClass[3].Caption(), airlock.lblClass[0].Caption()};
        // Setting the option button runs the type's handler, which rewrites the class rows checked
        // below.
        airlock.optMethodType[type].setValue(true);
        for (const CatalogueRow& r : rows) {
            if (r.type != type) continue;
            SCOPED_TRACE(std::to_string(type) + "/" + std::to_string(r.row));
            // isVisibleTo asks about visibility relative to Frame2, so a hidden row is caught even
            // where the frame itself is disabled.
            EXPECT_EQ(airlock.optClass[r.row].isVisibleTo(&airlock.Frame2), r.shown);
            EXPECT_EQ(airlock.optClass[r.row].isEnabled(), r.enabled);
            if (r.option) {
                EXPECT_EQ(airlock.optClass[r.row].Caption().toStdString(), r.option);
            }
            if (r.classLabel) {
                EXPECT_EQ(airlock.lblClass[r.row].Caption().toStdString(), r.classLabel);
            }
            if (r.example) {
                EXPECT_EQ(airlock.lblReturn[r.row].Caption().toStdString(), r.example);
            }
        }
        if (type == 0) {
            // Type 0 is the first type chosen, so its row 3 must still show the caption the form
            // started with.
            EXPECT_EQ(airlock.optClass[3].Caption(), before[0]) << "MATHS leaves row 3 alone";
        }
        if (type == 3) {
            // Type 3 runs after type 2, so the label it leaves in place is the one type 2 wrote.
            EXPECT_EQ(airlock.lblClass[0].Caption(), before[1]) << "the Simulator's row 0 label stays";
        }
    }
    // The loop ends on type 3, so Frame2 keeps the Simulator's caption, and row 0 keeps type 2's
    // label "Class 21".
    EXPECT_EQ(airlock.Frame2.Caption(),
              " Step 2   Please select the MODE under which you wish to run the SIMULATOR  ");
    EXPECT_EQ(airlock.lblClass[0].Caption(), "Class 21");
}

// Walks the steps in order: a type resets the class to -1 and enables Frame2, a class enables the
// Environment list, and only a picked Environment builds it and enables Continue; choosing another
// type then undoes steps 2 and 3.
TEST_F(Airlock, TheThreeStepsEnableContinueAndANewTypeClearsClassListAndContinue) {
    FrmAirlock& airlock = frmAirlock();
    airlock.Show();
    EXPECT_FALSE(airlock.cmdContinue.isEnabled());
    EXPECT_FALSE(airlock.Frame2.isEnabled());
    airlock.optMethodType[0].setValue(true);
    EXPECT_EQ(lngMethodClassGP, -1);
    EXPECT_TRUE(airlock.Frame2.isEnabled());
    EXPECT_FALSE(airlock.Frame3.isEnabled());
    airlock.optClass[0].setValue(true);
    // Row 0 of type 0 sets the global class to 1.
    EXPECT_EQ(lngMethodClassGP, 1);
    EXPECT_TRUE(airlock.cmbEnvironment.isEnabled());
    ASSERT_EQ(airlock.cmbEnvironment.ListCount(), 2);
    EXPECT_EQ(airlock.cmbEnvironment.List(1), "2    100-000-001    Playground");
    EXPECT_FALSE(airlock.cmdContinue.isEnabled());
    // Typed text chooses nothing.
    airlock.cmbEnvironment.setText(QStringLiteral("2    100-000-001    Playground"));
    EXPECT_FALSE(blnCriticalLocationsSetGP);
    EXPECT_TRUE(CurrentQuosGP.strEnvironmentID.empty());

    pickEnvironment(airlock, QStringLiteral("Playground"));
    EXPECT_TRUE(blnCriticalLocationsSetGP);
    EXPECT_EQ(CurrentQuosGP.strEnvironmentID, "100-000-001");
    EXPECT_EQ(strEnvironmentNameGP, "Playground");
    // A value in lngMethodLines shows that picking the Environment also compiled its Methods.
    EXPECT_EQ(CurrentQuosGP.lngMethodLines[14], 5) << "the Methods are compiled";
    EXPECT_TRUE(airlock.cmdContinue.isEnabled());
    EXPECT_EQ(airlock.cmdContinue.BackColor(), ui::colourActNext);
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].calledFrom, "AWILUNWOINC");

    // Picking type 1 clears the class, empties the list back to its prompt, unsets every class
    // option (-1) and restores the plain button colour, but keeps the Environment already built.
    airlock.optMethodType[1].setValue(true);
    EXPECT_EQ(lngMethodClassGP, -1);
    EXPECT_FALSE(airlock.cmdContinue.isEnabled());
    EXPECT_EQ(airlock.cmdContinue.BackColor(), ui::vbButtonFace);
    EXPECT_EQ(airlock.cmbEnvironment.ListCount(), 0);
    EXPECT_EQ(airlock.cmbEnvironment.Text(),
              "Please select an EXISTING Type of Environment from the Library  ");
    EXPECT_EQ(OptionButtonNumberSetLFH(airlock, airlock.Frame2), -1);
    EXPECT_FALSE(airlock.Frame3.isEnabled());
    EXPECT_EQ(CurrentQuosGP.strEnvironmentID, "100-000-001")
        << "the Environment stays until another is chosen";
    EXPECT_TRUE(recordedErrors().empty());
}

// An Environment the Airlock refuses leaves no ID and Continue disabled, and the advice shown has
// type 113, not a fatal type; the list still works afterwards.
TEST_F(Airlock, ARefusedEnvironmentLeavesContinueDisabled) {
    // Writes the environment named "Crowded" into the test root before the window loads, so it
    // appears in the list.
    writeCrowdedEnvironment(root);
    FrmAirlock& airlock = frmAirlock();
    airlock.Show();
    airlock.optMethodType[0].setValue(true);
    airlock.optClass[0].setValue(true);
    pickEnvironment(airlock, QStringLiteral("Crowded"));
    EXPECT_FALSE(airlock.cmdContinue.isEnabled());
    EXPECT_TRUE(CurrentQuosGP.strEnvironmentID.empty());
    ASSERT_EQ(advice.shown.size(), 1u);
    EXPECT_EQ(advice.shown[0].type, 113) << "serious, never fatal";
    // Another Environment can still be chosen.
    pickEnvironment(airlock, QStringLiteral("Playground"));
    EXPECT_TRUE(airlock.cmdContinue.isEnabled());
}

// Reset clears what the form shows back to step 1 but keeps the chosen class 2 and the built
// Environment in the globals; the advice count staying at one shows that nothing is built again.
TEST_F(Airlock, ResetOffersStepOneAgainAndKeepsWhatWasChosen) {
    FrmAirlock& airlock = frmAirlock();
    airlock.Show();
    airlock.optMethodType[0].setValue(true);
    airlock.optClass[1].setValue(true);
    pickEnvironment(airlock, QStringLiteral("Playground"));
    // Queued before the click, so the question the reset asks takes this answer instead of waiting
    // for a user.
    ui::queueModalAnswer(vbNo);
    airlock.cmdReset.click();
    EXPECT_EQ(OptionButtonNumberSetLFH(airlock, airlock.Frame1), -1);
    EXPECT_FALSE(airlock.Frame2.isEnabled());
    EXPECT_FALSE(airlock.Frame3.isEnabled());
    EXPECT_FALSE(airlock.cmdContinue.isEnabled());
    EXPECT_EQ(airlock.cmdContinue.Caption(), "Continue");
    EXPECT_EQ(airlock.cmbEnvironment.Text(),
              "Please select an EXISTING Type of Environment from the Library  ");
    EXPECT_EQ(lngMethodClassGP, 2);
    EXPECT_EQ(CurrentQuosGP.strEnvironmentID, "100-000-001");
    EXPECT_TRUE(blnCriticalLocationsSetGP);
    EXPECT_EQ(advice.shown.size(), 1u) << "a reset builds nothing";
}

// Continue loads the Laboratory and hides the Airlock, and the two are linked both ways; the
// Laboratory's Return shows the Airlock again, and Escape then shows the form set as the Airlock's
// caller.
TEST_F(Airlock, ContinueOpensTheLaboratoryAndEscapeWalksBackToReception) {
    FrmReception& reception = frmReception();
    FrmAirlock& airlock = frmAirlock();
    airlock.frmCalledByFP = &reception;
    airlock.Show();
    airlock.optMethodType[0].setValue(true);
    airlock.optClass[0].setValue(true);
    pickEnvironment(airlock, QStringLiteral("Playground"));
    airlock.cmdContinue.click();
    FrmLaboratory* lab = ui::loadedInstance<FrmLaboratory>();
    ASSERT_NE(lab, nullptr);
    EXPECT_TRUE(lab->Visible());
    EXPECT_FALSE(airlock.Visible());
    EXPECT_EQ(lab->frmCalledByFP.data(), &airlock);
    EXPECT_EQ(airlock.frmNextFP.data(), lab);
    lab->cmdReturn.click();
    EXPECT_TRUE(airlock.Visible());
    EXPECT_FALSE(lab->Visible());
    int key = ui::vbKeyEscape;
    airlock.Form_KeyDown(key, 0);
    EXPECT_TRUE(reception.Visible());
    EXPECT_FALSE(airlock.Visible());
}

}  // namespace
}  // namespace quovix::test
