#pragma once

// Test support: a builder whose parameters are states the test sets, knowing the buttons, the
// actions of this library and the "probe" action.

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/StateBuilderTestSupport.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"

#include <boost/any.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

class UIActionsTest : public StateBuilderTest<RegisterButtonsComponents> {
protected:
    UIActionsTest() { RegisterActions(); }

    // A fresh builder over a new root, for a test that builds again.
    void Restart()
    {
        Reset();
        RegisterActions();
    }
    void RegisterActions()
    {
        RegisterUIActions(builder->GetActionFactory());
        RegisterProbeAction(builder->GetActionFactory());
    }

    bool BuildActions(const std::string& actions) { return Build(ActionsGuiFile(actions)); }
    // Builds the components, then the actions.
    bool BuildWith(const std::string& components, const std::string& actions)
    {
        return Build(
            GuiFile("<components>" + components + "</components><actions>" + actions + "</actions>"));
    }
    ProbeAction& Probe(const std::string& title) { return FindProbe(*builder, title); }
    template <typename T>
    T& Action(const std::string& title)
    {
        return *builder->GetShared().GetRequiredComponentListenerAs<T>(title);
    }
    template <typename Sig, typename... Args>
    void CallSlot(const std::string& name, const std::string& slot, Args... args)
    {
        CallBuiltSlot<Sig>(*builder, name, slot, args...);
    }
};

// Records every emission of a named signal as its arguments joined by ",".
template <typename... Args>
void RecordSignal(Signals& signals, const std::string& name, std::vector<std::string>& record)
{
    SignalSlotEntry entry;
    ASSERT_TRUE(signals.GetSignal(entry, name)) << name;
    auto* signal = boost::any_cast<boost::signals2::signal<void(Args...)>*>(entry.value);
    signal->connect([&record](Args... values) {
        std::ostringstream text;
        [[maybe_unused]] const char* separator = "";
        ((text << separator << values, separator = ","), ...);
        record.push_back(text.str());
    });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
