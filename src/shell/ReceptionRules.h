#pragma once
// What Reception says and decides, without its window: the nine places and
// their explanations, the vetting advice, the restart question, and what
// Continue does for the place chosen.

#include <string>

namespace quovix {

inline constexpr int kReceptionPlaceCount = 9;

// The places in the order of Reception's option buttons (optMain).
enum ReceptionPlace : int {
    kReceptionStores = 0,
    kReceptionWorkshop,
    kReceptionFactory,  // "Factory and Simulator"
    kReceptionQualityControl,
    kReceptionDarkroom,
    kReceptionLaboratory,  // "Laboratory via Airlock"
    kReceptionLibrary,
    kReceptionLineLibrary,
    kReceptionOffice,
    kReceptionNoPlace = -1,  // none chosen yet
};

// The caption of the place's option button; empty outside 0 to 8.
std::string receptionPlaceCaption(int index);

// The place's explanation: paragraphs separated by a blank line (CR LF twice),
// the last one the verdict on starting there. Quality Control's names the
// error log's path. Any other index asks for a click.
std::string receptionExplanation(int index, const std::string& errorLogPath);

// A place's name in an order of its own (not that of optMain); "Error" for
// any other index. Nothing in the program asks for it.
std::string LocationName(int index);

// The advice before the content vetting, ending with the advice suffix.
std::string receptionVettingAdvice(const std::string& adviceSuffix);

// Reset's question when a critical location is set: restart or not.
std::string receptionRestartQuestion();

// The place whose window has this name ("frmStores" gives the Stores), -1 for
// a window that is no place.
int receptionPlaceOfWindow(const std::string& windowName);

// The guidance after the user has walked back to Reception from a place
// (named by its window) once a critical choice was made: the places are
// locked, Continue leads back there, and another place needs the restart
// that Reset offers (or End and a new start).
std::string receptionWalkBackGuidance(const std::string& windowName);

// Escape on the first window of the walk back (Reception, the Wizard).
inline constexpr const char* kTimeTravellersTitle = "QUOVIX\u00AE Message to Time Travellers";
std::string firstWindowEscapeMessage();

// --- Continue

enum class ReceptionTarget { Other, Library, WorkshopOrFactory };

struct ReceptionContinueState {
    ReceptionTarget target = ReceptionTarget::Other;
    int copyNumber = 1;
    bool timeTraveller = false;  // a walk back is under way
    bool criticalLocationsSet = false;
    int scriptMode = 0;   // 0 none, 1 recording, 2 playing
    int adviceLevel = 0;  // 0 Introductory, 1 Intermediate, 2 Expert, -1 none
};

struct ReceptionContinueDecision {
    bool endWalkBack = false;    // blnTimeTravellerGP becomes False
    bool vet = false;            // the Library's content is vetted first
    bool vettingAdvice = false;  // the advice is shown before the vetting
};

// The walk back ends when no script runs and no critical location is set.
// The Workshop and the Factory are vetted first in the first copy, outside a
// walk back, with the advice at the Introductory and Intermediate levels.
ReceptionContinueDecision receptionContinueDecision(const ReceptionContinueState& state);

}  // namespace quovix
