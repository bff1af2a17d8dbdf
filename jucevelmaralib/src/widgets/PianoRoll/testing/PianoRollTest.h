#pragma once

// Test support of the step rolls: a builder whose parameters come from a model, the library's
// elements registered, mouse events, signal listeners and a painter.

#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class PianoRollTest : public ModelBuilderTest {
protected:
    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterPianoRollComponents(builder.GetFactory());
    }
    // A data parameter holding `bytes` zero bytes.
    void AddBlock(int id, std::size_t bytes)
    {
        model.AddData(id);
        model.parameters[id].text.assign(bytes, '\0');
    }
};

// Calls `slot` on every emission of the component's signal of that name and signature.
template <typename Sig, typename F>
void ListenTo(DeclarativeUI::Signals& signals, const std::string& name, F&& slot)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(signals.GetSignal(entry, name)) << name;
    boost::any_cast<boost::signals2::signal<Sig>*>(entry.value)->connect(std::forward<F>(slot));
}

}  // namespace Velmara::JuceVelmaraLib::Testing
