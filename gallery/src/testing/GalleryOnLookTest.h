#pragma once

// Test support of the gallery: a page test that reads on the screen whether a button of the page
// shows a colour of its skin (its on look) or a look apart from it.

#include "gallery/src/testing/GalleryPageTest.h"

#include "declarativecore/SShared.h"
#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryPage.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include <string>

namespace Velmara::Gallery::Testing {

class GalleryOnLookTest : public GalleryPageTest {
protected:
    using GalleryPageTest::GalleryPageTest;

    // A fill drawn in a colour shows within this of it; a look apart from it is at least this far.
    static constexpr int kSameColour = 8;
    static constexpr int kApart = 48;

    JuceVelmaraLib::IButton& Button(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::IButton&>(PageComponent(title));
    }
    juce::Colour Accent() { return PageColour("COLOR_ACCENT"); }
    int Distance(const juce::Component& button, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::ShownDistanceBesideTheCaption(mScreen, button, colour);
    }
    bool Shows(const juce::Component& button, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::PumpMessagesUntil(
            [&] { return Distance(button, colour) <= kSameColour; });
    }
    bool ShowsApartFrom(const juce::Component& button, juce::Colour colour) const
    {
        return JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return Distance(button, colour) >= kApart; });
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

}  // namespace Velmara::Gallery::Testing
