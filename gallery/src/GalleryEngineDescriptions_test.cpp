// The engine descriptions page under the X server's pointer: hovering a knob makes the controlled
// message manager ask the engine (the gallery's stand-in) about its parameter, and shows the answer
// in its popup and the parameter's name in the description line; leaving it hides them.

#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerControlled.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::MessageManagerControlled;

class GalleryEngineDescriptionsTest : public GalleryPointerTest {
protected:
    GalleryEngineDescriptionsTest() : GalleryPointerTest("Engine descriptions") {}

    MessageManagerControlled& Messages()
    {
        return dynamic_cast<MessageManagerControlled&>(PageComponent("Message Manager"));
    }
    // The popup's text once the manager's poll (on the widget clock) ran again.
    std::string PopupText()
    {
        mClock.Advance(20);
        JuceVelmaraLib::TooltipComponent& popup = Messages().GetPopup();
        return popup.isShowing() ? popup.GetShownText() : std::string();
    }
};

TEST_F(GalleryEngineDescriptionsTest, AHoveredKnobShowsTheEnginesAnswer)
{
    for (const std::string name : {"Drive", "Tone"}) {
        juce::Component& knob = PageComponent(name + " Knob");
        PointerTo(knob, knob.getLocalBounds().getCentre());
        EXPECT_TRUE(RunUntil([&] {
            return PopupText().find(name + " as the engine describes it") != std::string::npos;
        })) << name
            << ": popup \"" << PopupText() << "\", status " << Messages().GetStatus();
        EXPECT_TRUE(RunUntil([&] { return Text("Toolbar_bottom_Description") == name; }))
            << name << ": " << Text("Toolbar_bottom_Description");
    }
    PointerTo(PageComponent("Engine Caption"), {4, 4});
    EXPECT_TRUE(RunUntil([&] { return PopupText().empty() && Text("Toolbar_bottom_Description").empty(); }))
        << PopupText() << " / " << Text("Toolbar_bottom_Description");
    EXPECT_EQ(Messages().GetHoveredParamId(), -1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
