/*
 * Builds and runs the Information window. The constructor lays out the website, about and contact
 * frames and the button row, then wires the buttons to their handlers. Whether the website and
 * contact addresses are reachable is checked during construction. That result chooses each frame's
 * text and whether its button (and for the website, the URL box) is shown. Form_Load fills in the
 * running program's file name, version and folder and centres the window. Return and the constants
 * button both hide this window: Return shows the recorded caller, and the constants button makes
 * this window the constants window's caller.
 */
#include "shell/frmInformation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVersionNumber>
#include <string>

#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "forms/prjGeneralNavigation.h"
#include "platform/PlatformServices.h"
#include "platform/WebOpener.h"
#include "shell/InformationAddresses.h"
#include "shell/StartupWindowOpeners.h"

namespace quovix {

namespace {

constexpr const char* kInformationForm = "frmInformation";
constexpr long kInformationGreen = 0x00FF00;

// The program's version as major.minor.patch, each a plain number.
QString versionShown() {
    // The application version is parsed and printed again as three plain numbers. A fourth part or
    // a text suffix is dropped, and a missing part shows as 0, so "1.2" appears as 1.2.0 and an
    // empty version as 0.0.0.
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

}  // namespace

// Each design call places controls that the member initialisers have already created; the click
// handlers are bound only after all four have run.
FrmInformation::FrmInformation() : QuovixForm(QStringLiteral("frmInformation")) {
    setCaption(QStringLiteral(" "));
    setWidth(9255);
    setHeight(8160);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QString::fromUtf8("Welcome to QUOVIX\u00AE Information"));
    lblTitle.Move(2520, 240, 4935, 375);
    designWebsiteFrame();
    designAboutFrame();
    designContactFrame();
    designButtons();

    cmdOnlineHelp.onClick = [this] { cmdOnlineHelp_Click(); };
    cmdProgramConstants.onClick = [this] { cmdProgramConstants_Click(); };
    cmdContact.onClick = [this] { cmdContact_Click(); };
    cmdReturn.onClick = [this] { cmdReturn_Click(); };
    cmdEnd.onClick = [this] { cmdEnd_Click(); };
}

void FrmInformation::designWebsiteFrame() {
    FrameWebsite.setCaption(QStringLiteral("   QUOVIX Website  "));
    FrameWebsite.Move(240, 720, 8775, 1575);
    // lblExplanation is a control array whose one label, index 0, is created here with the website
    // frame as its parent.
    ui::Label& explanation =
        lblExplanation.add(new ui::Label(&FrameWebsite, QStringLiteral("lblExplanation"), 0));
    explanation.setWordWrap(true);
    // One reachability check chooses both the explanation text and whether the URL box and website
    // button are shown.
    const bool reachable = websiteAddressReachable(kQuovixWebsiteAddress);
    explanation.setCaption(
        reachable
            ? QStringLiteral("To access the QUOVIX website, please press the button on the right. If this "
                             "does NOT work, then please copy and paste the URL as below into your browser")
            : QStringLiteral("QUOVIX has no website yet: its help is in the program itself. Press F1 on "
                             "any window to read it."));
    explanation.Move(240, 360, 6495, 735);
    explanation.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtURL.Move(240, 960, 6255, 315);
    // Locked but given the text cursor, the URL can be selected and copied but not edited.
    txtURL.setLocked(true);
    txtURL.setCursor(Qt::IBeamCursor);
    txtURL.setText(QString::fromLatin1(kQuovixWebsiteAddress));
    txtURL.raise();  // over the foot of the explanation, whose box reaches into it
    cmdOnlineHelp.setCaption(QStringLiteral("QUOVIX Website"));
    cmdOnlineHelp.Move(6840, 720, 1695, 585);
    // When the address is unreachable, both are hidden and only the explanation remains, pointing
    // the user to F1.
    txtURL.setVisible(reachable);
    cmdOnlineHelp.setVisible(reachable);
    FrameWebsite.setFontSize(9.75);
}

void FrmInformation::designAboutFrame() {
    FrameAbout.setCaption(QStringLiteral("  About QUOVIX and Program Constants  "));
    FrameAbout.Move(240, 2520, 8775, 2775);
    lblProgramConstants.setCaption(QString::fromUtf8(
        "To see the Constant Values used in QUOVIX\u00AE please press the button on the right"));
    lblProgramConstants.Move(240, 360, 6495, 255);
    const char* names[] = {"Name:", "Version:", "Path:"};
    // Three name labels and three empty value labels, one row every 240 twips from 720 (720, 960,
    // 1200); showRunningProgram fills the values at load.
    for (int i = 0; i < 3; ++i) {
        ui::Label& name = lblApp.add(new ui::Label(&FrameAbout, QStringLiteral("lblApp"), i));
        name.setCaption(QString::fromLatin1(names[i]));
        name.Move(240, 720 + 240 * i, 705, 255);
        lblAppValue.add(new ui::Label(&FrameAbout, QStringLiteral("lblAppValue"), i))
            .Move(960, 720 + 240 * i, 5775, 255);
    }
    // Each notice's top in twips, paired with its text.
    const std::pair<long, const char*> notices[] = {
        {1440, "QUOVIX is the name of this program; QUOVIX Basic is its Method language."},
        {1680, "All rights reserved."},
        {2400, "Thank you to everyone who tries QUOVIX and tells us what they find."},
    };
    for (int i = 0; i < 3; ++i) {
        ui::Label& notice = lblNotice.add(new ui::Label(&FrameAbout, QStringLiteral("lblNotice"), i));
        notice.setCaption(QString::fromLatin1(notices[i].second));
        notice.Move(240, notices[i].first, 6495, 255);
    }
    cmdProgramConstants.setCaption(QStringLiteral("QUOVIX Constants"));
    cmdProgramConstants.Move(6840, 1920, 1695, 585);
    FrameAbout.setFontSize(9.75);
}

void FrmInformation::designContactFrame() {
    FrameContact.setCaption(QStringLiteral("  Contact us  "));
    FrameContact.Move(240, 5520, 8775, 1215);
    lblContact.setWordWrap(true);
    lblContact.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The contact address is checked on its own, so the contact button can be shown or hidden
    // whatever the website check found.
    const bool reachable = websiteAddressReachable(quovixContactAddress());
    lblContact.setCaption(
        reachable ? QStringLiteral("Before contacting us with requests for assistance, please go to "
                                   "the Office and set the advice level to Introductory Mode. Also "
                                   "read the website.  Failing that, please press the button on "
                                   "the right")
                  : QStringLiteral("Before contacting us with requests for assistance, please go to "
                                   "the Office and set the advice level to Introductory Mode."));
    cmdContact.setVisible(reachable);
    lblContact.Move(240, 360, 6375, 735);
    cmdContact.setCaption(QStringLiteral("Online Contact"));
    cmdContact.Move(6840, 360, 1695, 585);
    FrameContact.setFontSize(9.75);
}

void FrmInformation::designButtons() {
    FrameButtons.Move(240, 6960, 8775, 975);
    // Return takes button slot 1 and End slot 2; only Return gets the green back colour.
    designFrameButtons({{cmdReturn, "Return", 1}, {cmdEnd, "End QUOVIX", 2}});
    cmdReturn.setBackColor(kInformationGreen);
}

void FrmInformation::Form_Load() {
    try {
        // Any exception from loading, filling the labels or centring is caught here and reported
        // under this procedure and form name, rather than leaving the event.
        patternFormLoad(*this);
        showRunningProgram();
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kInformationForm, true);
    }
}

// The executable's own file name (no ".exe" on this platform), the version
// the program was built as, and its folder.
void FrmInformation::showRunningProgram() {
    // fileName keeps only the last part of the path; the folder appears separately in the third
    // row.
    lblAppValue[0].setCaption(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    lblAppValue[1].setCaption(versionShown());
    lblAppValue[2].setCaption(QCoreApplication::applicationDirPath());
}

void FrmInformation::Form_Activate() {
    try {
        FormCaptionAndKludgeLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Activate", kInformationForm, true);
    }
}

void FrmInformation::Form_KeyDown(int& KeyCode, int Shift) {
    try {
        EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
    } catch (...) {
        reportCurrentException("Form_KeyDown", kInformationForm, true);
    }
}

void FrmInformation::cmdReturn_Click() {
    try {
        // With no caller recorded, the click does nothing and this window stays shown.
        if (!frmCalledByFP) return;
        Hide();
        frmCalledByFP->Show();
    } catch (...) {
        reportCurrentException("cmdReturn_Click", kInformationForm, true);
    }
}

void FrmInformation::cmdProgramConstants_Click() {
    try {
        ui::QuovixForm* constants = programConstantsWindow();
        // Until start-up installs the opener this is nullptr, and the click returns before hiding
        // anything, so this window stays on screen.
        if (!constants) return;
        // The caller is recorded before this window hides and the constants window shows; this is
        // the same frmCalledByFP link that cmdReturn_Click follows here.
        constants->frmCalledByFP = this;
        Hide();
        constants->Show();
    } catch (...) {
        reportCurrentException("cmdProgramConstants_Click", kInformationForm, true);
    }
}

void FrmInformation::cmdOnlineHelp_Click() {
    // Both link buttons go through openPage and pass their own procedure name for the exception
    // report.
    openPage("cmdOnlineHelp_Click", kQuovixWebsiteAddress);
}

void FrmInformation::cmdContact_Click() {
    openPage("cmdContact_Click", quovixContactAddress());
}

void FrmInformation::openPage(const char* procedure, const std::string& address) {
    try {
        // Uses the web opener from the platform services; any exception it throws is reported
        // under the clicked button's procedure name.
        platform::services().web->openWebAddress(address);
    } catch (...) {
        reportCurrentException(procedure, kInformationForm, true);
    }
}

void FrmInformation::cmdEnd_Click() {
    // Ending goes through the shared end pattern, with no exception handler of its own.
    patternEndClick();
}

}  // namespace quovix
