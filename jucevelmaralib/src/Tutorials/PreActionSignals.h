#pragma once

#include "jucevelmaralib/src/Tutorials/TutorialRecords.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

struct BasicShared;

namespace DeclarativeUI {
class Signals;
}

// The runner's slot calls: one signal per slot signature, named "__Internal_PreAction" followed by
// the signature's name ("void", "int", "int_int", "int_float", "string", "string_string",
// "string_int", "string_int_int", "double", "double_double", "double_int"), created when a
// connection first asks for it. A send connects the signal to the slot, emits the value's
// "|"-separated tokens and disconnects again.
class PreActionSignals {
public:
    // The signals are registered in `owner`, which outlives this object.
    explicit PreActionSignals(DeclarativeUI::Signals& owner);
    ~PreActionSignals();

    // Creates the signal of that full name and registers it; false for any other name.
    bool Register(const std::string& name);
    // Calls the slot; true when it was called or has a signature this does not send. Failures
    // (unknown destination or slot, wrong token count, a token that is not a number) are logged
    // "Tutorials - [SendPreSignal] ..." on "gui" and answered false.
    bool Send(const TutoPreSignal& signal, BasicShared& shared);

private:
    struct Held;
    bool SendToSlots(const TutoPreSignal& signal, BasicShared& shared);

    DeclarativeUI::Signals& mOwner;
    std::unique_ptr<Held> mHeld;
};

}  // namespace Velmara::JuceVelmaraLib
