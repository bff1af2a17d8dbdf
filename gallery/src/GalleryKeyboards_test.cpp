// The keyboards of the keyboards and piano rolls page driven through the window: a press on a soft
// keyboard key writes its height as velocity to the key's parameter and the release writes 0; the
// line under the keyboard selector, one of its change listeners, says whether a button is down on it.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardSelector.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

namespace Velmara::Gallery::Testing {
namespace {

class GalleryKeyboardsTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Keyboards and piano rolls");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    float Value(const std::string& name) { return Host().GetNormalised(*Host().FindId(name)); }
};

TEST_F(GalleryKeyboardsTest, APressedKeyWritesItsHeightAsVelocityUntilReleased)
{
    OpenPage();
    auto& keyboard = dynamic_cast<JuceVelmaraLib::SoftKeyboard&>(PageComponent("Soft Keys"));
    ASSERT_NE(keyboard.GetKey(4), nullptr);
    JuceVelmaraLib::IButton& key = *keyboard.GetKey(4);
    const juce::Point<int> at{key.getWidth() / 2, key.getHeight() * 3 / 4};
    Mouse(key, at, false);
    Mouse(key, at, true);
    const float expected =
        std::trunc(static_cast<float>(at.y) / static_cast<float>(key.getHeight()) * 127.0f) / 127.0f;
    EXPECT_NEAR(Value("Key 5"), expected, 1.5f / 127.0f);
    EXPECT_TRUE(key.GetToggleState());
    EXPECT_EQ(Value("Key 4"), 0.0f);
    Mouse(key, at, false);
    EXPECT_EQ(Value("Key 5"), 0.0f);
    EXPECT_FALSE(key.GetToggleState());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The selector tells its listeners at every move, press and drag: the release shows at the next move.
TEST_F(GalleryKeyboardsTest, TheSelectorsLineSaysWhetherAButtonIsDownOnIt)
{
    OpenPage();
    juce::Component& selector = PageComponent("Zone Keys");
    ASSERT_NE(dynamic_cast<JuceVelmaraLib::KeyboardSelector*>(&selector), nullptr);
    auto& line =
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent("Zone Mouse Readout"));
    EXPECT_EQ(line.GetText(), "Mouse button: up");
    const juce::Point<int> at = selector.getLocalBounds().getCentre();
    const struct {
        juce::Point<int> to;
        bool down;
        const char* text;
    } steps[] = {
        {at, false, "Mouse button: up"},
        {at, true, "Mouse button: down"},
        {at.translated(20, 0), true, "Mouse button: down"},
        {at.translated(20, 0), false, "Mouse button: down"},
        {at.translated(24, 0), false, "Mouse button: up"},
    };
    for (const auto& step : steps) {
        Mouse(selector, step.to, step.down);
        EXPECT_EQ(line.GetText(), step.text) << step.to.toString() << (step.down ? " down" : " up");
        if (&step == &steps[1])
            SaveWhenAsked("KeyboardSelectorReadout");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
