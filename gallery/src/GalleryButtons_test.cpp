// The buttons page through the window: its image button, bound to "Toggle", shows the parameter's
// state as the toggle bound to it does, and a click on it switches the parameter.
#include "gallery/src/testing/GalleryOnLookTest.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryButtonsTest : public GalleryOnLookTest {
protected:
    GalleryButtonsTest() : GalleryOnLookTest("Buttons") {}
};

TEST_F(GalleryButtonsTest, TheImageButtonShowsAndSwitchesToggle)
{
    const juce::Colour accent = Accent();
    JuceVelmaraLib::IButton& image = Button("Toggle Image Button");
    const juce::Component& bound = PageComponent("Toggle Bound");
    ASSERT_EQ(Value("Toggle"), 1.0f);
    EXPECT_TRUE(Shows(bound, accent)) << "the bound toggle on: " << Distance(bound, accent);
    EXPECT_TRUE(Shows(image, accent)) << "on: " << Distance(image, accent);
    SaveWhenAsked("Buttons");

    for (const float switched : {0.0f, 1.0f}) {
        SCOPED_TRACE(switched);
        Click(image);
        EXPECT_EQ(Value("Toggle"), switched);
        if (switched == 1.0f)
            EXPECT_TRUE(Shows(image, accent)) << Distance(image, accent);
        else
            EXPECT_TRUE(ShowsApartFrom(image, accent)) << Distance(image, accent);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
