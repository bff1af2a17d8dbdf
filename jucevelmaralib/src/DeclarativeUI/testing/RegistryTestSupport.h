#pragma once

// Test support: an object with signal and slot registries, a few signals and recording slots.

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {

class Endpoint : public Signals, public Slots {
public:
    Endpoint()
    {
        RegisterSignal("Clicked", &clicked);
        RegisterSignal("ValueChanged", &valueChanged);
        RegisterSignal("NameChanged", &nameChanged);
        RegisterSlot<void()>("Show", [this] { calls.push_back("Show"); });
        RegisterSlot<void(double)>("SetValue",
                                   [this](double v) { calls.push_back("SetValue " + std::to_string(v)); });
        RegisterSlot<void(const std::string&)>(
            "SetText", [this](const std::string& t) { calls.push_back("SetText " + t); });
    }

    // Declared after the registries' bases: destroyed first, as a component's own signals are.
    boost::signals2::signal<void()> clicked;
    boost::signals2::signal<void(double)> valueChanged;
    boost::signals2::signal<void(const std::string&)> nameChanged;
    std::vector<std::string> calls;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
