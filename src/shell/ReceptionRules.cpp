/*
 * Builds Reception's texts and its Continue decision without any window. Texts are joined in two
 * ways: paragraphs puts a blank line (CR LF twice) only between parts, while lines ends every
 * part, the last too, with CR LF. Captions, explanations and window names follow the
 * ReceptionPlace order, each table bounds-checked before use, while LocationName keeps an order of
 * its own; receptionWalkBackGuidance links a window name back to its caption through
 * receptionPlaceOfWindow.
 */
#include "shell/ReceptionRules.h"

#include <initializer_list>

#include "factory_run/LineLibraryPool.h"

namespace quovix {

namespace {

// The line break of every text here, so both paragraphs and lines give CR LF breaks.
constexpr const char* kReceptionCrLf = "\r\n";

// Paragraphs separated by a blank line.
std::string paragraphs(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in only once text is non-empty, so no text starts with a blank line,
        // and an empty first part is followed by no separator; {"A","B"} gives "A\r\n\r\nB".
        if (!text.empty()) text += std::string(kReceptionCrLf) + kReceptionCrLf;
        text += part;
    }
    return text;
}

// Lines, each ended by a line break.
std::string lines(std::initializer_list<const char*> parts) {
    std::string text;
    // An empty part yields just CR LF, which is how the message texts get their blank lines.
    for (const char* part : parts) text += std::string(part) + kReceptionCrLf;
    return text;
}

}  // namespace

std::string receptionPlaceCaption(int index) {
    static const char* const captions[kReceptionPlaceCount] = {
        "Stores",          "Workshop",     "Factory and Simulator",
        "Quality Control", "Darkroom",     "Laboratory via Airlock",
        "Library",         "Line Library", "Office"};
    // Out-of-range indexes, kReceptionNoPlace among them, give empty text instead of reading
    // outside the table.
    return index >= 0 && index < kReceptionPlaceCount ? captions[index] : "";
}

std::string receptionExplanation(int index, const std::string& errorLogPath) {
    const std::string notHere = "This is NOT a good place to start.";
    switch (index) {
        case kReceptionStores:
            return paragraphs(
                {"In the Stores you can view stored Starting Positions ('Static Trials'), "
                 "stored 'Dynamic Trials' and also the results of Simulations which "
                 "have been saved to disk.",
                 "THIS IS A GOOD PLACE TO START."});
        case kReceptionWorkshop:
            return paragraphs(
                {"In the Workshop you can amend and create Starting Positions "
                 "('Static Trials') as well as create 'Dynamic Trials'. This can be quite "
                 "demanding.",
                 notHere});
        case kReceptionFactory:
            return paragraphs(
                {"The Factory and the Simulator share the same facilities. ",
                 "In the Factory you can organise and watch Methods ( ie computer programs) "
                 "being made by the evolutionary technique of Genetic Programming.",
                 "The Simulator allows an 'Intelligent Object' to use all of the "
                 "Methods made in the Factory to solve an immediate problem, such as surviving in a hostile "
                 "environment.",
                 "If you are a programmer you may well find this to be the most "
                 "interesting part of QUOVIX but it is NOT a good place to start."});
        case kReceptionQualityControl:
            // The error log's path stands as its own paragraph, between the sentence that leads to
            // it and the advice about deleting it.
            return paragraphs(
                {"In Quality Control you can view a log of all of the significant "
                 "errors that have occurred since QUOVIX was first run. The file is here:",
                 errorLogPath,
                 "You can delete parts of the file or all of it and even the folder itself "
                 "without doing any damage, but it is better left alone, so that a troubling "
                 "error can still be reported.",
                 "By all means start here but, hopefully, there will not be much to see!"});
        case kReceptionDarkroom:
            return paragraphs(
                {"In the Darkroom you can turn film, video clips or a series of still images "
                 "into Dynamic Trials taken from real life, and derive the Methods at work in "
                 "them. That is a task of its own, best left until you know the other "
                 "facilities well.",
                 "This is currently under development and will feature in a future version "
                 "of QUOVIX"});
        case kReceptionLaboratory:
            return paragraphs(
                {"In the Laboratory you can dissect Methods and see how they evolved.  You can "
                 "also translate them between QUOVIX Basic, QUOVIX C, hexadecimal, decimal and "
                 "binary.",
                 "Please note that you CANNOT actually run Methods in the Laboratory - that "
                 "is done in the Factory. The Laboratory is about the STRUCTURE of Methods.",
                 "If you DO decide to visit the Laboratory you will enter via the Airlock.", notHere});
        case kReceptionLibrary:
            return paragraphs(
                {"In the Library you can create and amend Environments, Objects and Properties "
                 "and Organise Methods. Essentially, this is all administrative work "
                 "and is not particularly interesting.",
                 notHere});
        case kReceptionLineLibrary:
            // The first two paragraphs are the line library pool's own texts, so they read as they
            // do there; only the verdict is added here.
            return paragraphs({kLineLibraryIntroduction, kLineLibraryUse, notHere});
        case kReceptionOffice:
            return paragraphs(
                {"In the Office you can set your individual preferences. This is better left "
                 "to later and in the meantime QUOVIX will set these preferences for you.",
                 "If you insist on going to the Office then it is not a good idea to change "
                 "things before their consequences are understood.",
                 "If you DO change something and wish to revert to the original settings, "
                 "please click the 'Default Settings' button and this will repair the damage!",
                 notHere});
        default:
            // Reached for kReceptionNoPlace and any other index outside the nine places.
            return "Click an Option Button to see the explanation";
    }
}

std::string LocationName(int index) {
    static const char* const names[kReceptionPlaceCount] = {"Stores",    "Workshop", "Factory",
                                                            "Dark Room", "Library",  "Line Library",
                                                            "Airlock",   "Office",   "Quality Control"};
    // Index 6 here is "Airlock" while optMain's 6 is the Library, so indexes taken from optMain do
    // not map onto these names.
    return index >= 0 && index < kReceptionPlaceCount ? names[index] : "Error";
}

std::string receptionVettingAdvice(const std::string& adviceSuffix) {
    return paragraphs(
        {"QUOVIX will now carry out a comprehensive vetting of Method, "
         "Object, Property and Environment files. If any errors are detected "
         "you will be given the opportunity to correct them. Indeed you will "
         "be forced to correct them if you wish to use QUOVIX again.",
         "Any errors detected here can be corrected EITHER by re-starting "
         "QUOVIX and going DIRECTLY to the Library OR by editing the "
         "respective file which is at fault.",
         adviceSuffix});
}

std::string receptionRestartQuestion() {
    return lines({"Because you are a Time Traveller AND have set some ",
                  "of the controls in Critical Locations this action ",
                  "will reset ALL forms and variables by automatically ",
                  "closing down this copy of QUOVIX and creating a new ", "copy.", "",
                  "Or you can just close QUOVIX yourself and start again. ", "",
                  "Do you wish to proceed by automatically closing down ",
                  "this copy of QUOVIX and creating a new copy?"});
}

int receptionPlaceOfWindow(const std::string& windowName) {
    // Same order as ReceptionPlace, the Laboratory's window being the Airlock at 5, so an index
    // found here can be passed straight to receptionPlaceCaption.
    static const char* const windows[kReceptionPlaceCount] = {
        "frmStores",  "frmWorkshop", "frmFactory",     "frmQualityControl", "frmDarkroom",
        "frmAirlock", "frmLibrary",  "frmLineLibrary", "frmOffice"};
    for (int index = 0; index < kReceptionPlaceCount; ++index) {
        // The match is exact and case-sensitive; the nine names all differ, so at most one
        // matches.
        if (windowName == windows[index]) return index;
    }
    return -1;
}

std::string receptionWalkBackGuidance(const std::string& windowName) {
    const int place = receptionPlaceOfWindow(windowName);
    // A known window shows its caption, e.g. "frmAirlock" gives 'Laboratory via Airlock'; an
    // unknown one shows its own name, still in quotes.
    const std::string name = "'" + (place >= 0 ? receptionPlaceCaption(place) : windowName) + "'";
    return paragraphs({"You have walked back to Reception from " + name + " with the Escape key.",
                       "Choices made there cannot be undone without starting afresh, so the places here "
                       "are locked. Press Continue to go forward again to " +
                           name + ".",
                       "To work in another place, press Reset: QUOVIX asks first, then closes this copy "
                       "and starts a new one, in which you can choose any place. Or press 'End QUOVIX' "
                       "and start it again yourself."});
}

std::string firstWindowEscapeMessage() {
    return lines({"This is the first form in QUOVIX and you are not ",
                  "able to go back further in time than this point.", "",
                  "This message will disappear if you press the ", "Escape Button again"});
}

ReceptionContinueDecision receptionContinueDecision(const ReceptionContinueState& state) {
    ReceptionContinueDecision decision;
    // A script being recorded or played, or a critical location set, keeps the walk back going.
    decision.endWalkBack = state.scriptMode == 0 && !state.criticalLocationsSet;
    // Only a time traveller whose walk back does not end here counts as walking back.
    const bool walkingBack = state.timeTraveller && !decision.endWalkBack;
    // Example: a time traveller in copy 1 with no script and no critical location, heading for the
    // Workshop, ends the walk back, so walkingBack is false and the vetting runs; the same user
    // with scriptMode 1 is still walking back, and one in copy 2 is never vetted.
    decision.vet =
        state.target == ReceptionTarget::WorkshopOrFactory && !walkingBack && state.copyNumber == 1;
    // Advice comes only with a vetting and at the Introductory (0) or Intermediate (1) level;
    // Expert (2) and no level (-1) are vetted without it.
    decision.vettingAdvice = decision.vet && (state.adviceLevel == 0 || state.adviceLevel == 1);
    return decision;
}

}  // namespace quovix
