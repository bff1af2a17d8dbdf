#pragma once

// Test support of the slot, colour, copy, knob and selection widgets: a builder whose parameters
// come from a model, the small editors registered, each build by a new builder.

#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"

#include <gtest/gtest.h>
#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class SelectionWidgetsTest : public ModelBuilderTest {
protected:
    // What a test registers beside the small editors in every new builder.
    virtual void RegisterMore(ModelBuilder&) {}

    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterSmallEditorComponents(builder.GetFactory());
        RegisterMore(builder);
    }
    // The bytes of a data parameter.
    std::vector<std::uint8_t> Block(int id) const
    {
        const std::string& text = model.parameters.at(id).text;
        return {text.begin(), text.end()};
    }
    void SetBlock(int id, const std::vector<std::uint8_t>& bytes, bool notify = true)
    {
        std::string text(bytes.begin(), bytes.end());
        if (notify)
            model.SetText(id, std::move(text));
        else
            model.parameters.at(id).text = std::move(text);
    }
};

// Calls `slot` on every emission of the component's signal of that name and signature.
template <typename Sig, typename F>
void ConnectSignal(DeclarativeUI::Signals& signals, const std::string& name, F&& slot)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(signals.GetSignal(entry, name)) << name;
    boost::any_cast<boost::signals2::signal<Sig>*>(entry.value)->connect(std::forward<F>(slot));
}

}  // namespace Velmara::JuceVelmaraLib::Testing
