#pragma once

// Test support: a "probe" action that sends its own number on "Out" and records what its slots
// receive, and a fixture whose builder knows it.

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <boost/signals2/signal.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

class ProbeAction : public Signals, public Slots, public ISmartComponentListener {
public:
    explicit ProbeAction(const std::string& title) : ISmartComponentListener(title)
    {
        RegisterSignal("Out", &out);
        RegisterSignal("OutText", &outText);
        RegisterSignal("OutDouble", &outDouble);
        RegisterSlot<void(int)>("In", [this](int value) { ints.push_back(value); });
        RegisterSlot<void(double)>("InDouble", [this](double value) { doubles.push_back(value); });
        RegisterSlot<void(const std::string&)>("InText",
                                               [this](const std::string& text) { texts.push_back(text); });
    }

    boost::signals2::signal<void(int)> out;
    boost::signals2::signal<void(const std::string&)> outText;
    boost::signals2::signal<void(double)> outDouble;
    std::vector<int> ints;
    std::vector<double> doubles;
    std::vector<std::string> texts;
};

// Makes the builder create a ProbeAction for every "probe" element.
inline void RegisterProbeAction(ActionFactory& factory)
{
    factory.Register("probe", [](const ActionCreation& creation) {
        return MakeRegisteredListener(std::make_unique<ProbeAction>(creation.title));
    });
}

inline ProbeAction& FindProbe(UIBuilder& builder, const std::string& title)
{
    auto* probe = dynamic_cast<ProbeAction*>(builder.FindComponentListener(title));
    if (!probe)
        throw std::runtime_error("no probe " + title);
    return *probe;
}

// Calls the slot of a component or action as a signal of the given signature would.
template <typename Sig, typename... Args>
void CallBuiltSlot(UIBuilder& builder, const std::string& name, const std::string& slot, Args... args)
{
    SignalSlotEntry entry;
    ASSERT_TRUE(builder.GetShared().GetSlotsByName(name)->GetSlot(entry, slot)) << name << " has no " << slot;
    (*boost::any_cast<std::function<Sig>>(&entry.value))(args...);
}

// The sections of a GUI file with one component "Panel" and the actions.
inline std::string ActionsGuiFile(const std::string& actions)
{
    return GuiFile(R"(<components><smartcomponent x="0" y="0" title="Panel" w="10" h="10"/></components>
            <actions>)" +
                   actions + "</actions>");
}

// A builder test whose builder creates a ProbeAction for every "probe" element.
class ActionsTest : public BuilderTest {
protected:
    ActionsTest() { RegisterProbeAction(builder->GetActionFactory()); }

    ProbeAction& Probe(const std::string& title) { return FindProbe(*builder, title); }

    template <typename Sig, typename... Args>
    void CallSlot(const std::string& name, const std::string& slot, Args... args)
    {
        CallBuiltSlot<Sig>(*builder, name, slot, args...);
    }

    // Builds a GUI file with one component "Panel" and the actions.
    bool BuildActions(const std::string& actions) { return Build(ActionsGuiFile(actions)); }
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
