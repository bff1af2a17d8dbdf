// The keyboards of the keyboards and piano rolls page driven through the window: a press on a soft
// keyboard key writes its height as velocity to the key's parameter and the release writes 0; the
// line under the keyboard selector, one of its change listeners, says whether a button is down on it;
// the selector's root marker and fades follow drags and its buttons set the zone.
#include "gallery/src/testing/GalleryTestSupport.h"

#include <utility>

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyZone.h"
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

// An octave up the keys write and show the parameters twelve further on; back at 0 a lit key moves.
TEST_F(GalleryKeyboardsTest, TheOctaveButtonsShiftTheParametersTheKeysPlayAndShow)
{
    OpenPage();
    auto& keyboard = dynamic_cast<JuceVelmaraLib::SoftKeyboard&>(PageComponent("Soft Keys"));
    Click(PageComponent("Soft Keys Octave Up"));
    JuceVelmaraLib::IButton& key = *keyboard.GetKey(4);
    const juce::Point<int> at{key.getWidth() / 2, key.getHeight() / 2};
    Mouse(key, at, false);
    Mouse(key, at, true);
    EXPECT_GT(Value("Key 17"), 0.0f) << "key 4 plays the 17th parameter";
    EXPECT_EQ(Value("Key 5"), 0.0f);
    Mouse(key, at, false);
    EXPECT_EQ(Value("Key 17"), 0.0f);

    Host().SetNormalised(*Host().FindId("Key 20"), 1.0f);
    ASSERT_TRUE(keyboard.GetKey(7)->GetToggleState()) << "the 20th parameter lights key 7";
    Click(PageComponent("Soft Keys Octave Down"));
    EXPECT_FALSE(keyboard.GetKey(7)->GetToggleState());
    EXPECT_TRUE(keyboard.GetKey(19)->GetToggleState()) << "at offset 0 the 20th parameter is key 19's";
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

// The root marker and the fade handles dragged onto other keys, then the zone set by the buttons.
TEST_F(GalleryKeyboardsTest, TheSelectorsRootAndFadesFollowDragsAndItsButtonsSetTheZone)
{
    OpenPage();
    auto& selector = dynamic_cast<JuceVelmaraLib::KeyboardSelector&>(PageComponent("Zone Keys"));
    ASSERT_EQ(selector.GetRoot(), 60);
    ASSERT_EQ(selector.GetLowFade(), 50);
    ASSERT_EQ(selector.GetHighFade(), 62);
    const float keysTop = selector.GetFadeBarRatio() * static_cast<float>(selector.getHeight());
    const auto& keys = selector.GetKeys().keys;
    const auto onKey = [&](int note, float y) {
        const JuceVelmaraLib::KeyBox& key = keys[static_cast<std::size_t>(note)];
        return juce::Point<float>(key.x + key.width / 2.0f, y).roundToInt();
    };
    const auto markerCentre = [&] {
        const JuceVelmaraLib::KeyBox& marker = selector.GetRootMarker();
        return juce::Point<float>(marker.x + marker.width / 2.0f, keysTop + marker.y + marker.height / 2.0f)
            .roundToInt();
    };

    const juce::Point<int> marker = markerCentre();
    Drag(selector, marker, onKey(55, static_cast<float>(marker.y)));
    EXPECT_EQ(selector.GetRoot(), 55);
    EXPECT_FLOAT_EQ(Value("Zone Root"), 55.0f / 127.0f);

    const float inBar = keysTop / 2.0f;
    Drag(selector, juce::Point<float>(keys[50].x + 1.0f, inBar).roundToInt(), onKey(52, inBar));
    EXPECT_EQ(selector.GetLowFade(), 52);
    EXPECT_FLOAT_EQ(Value("Zone Low Fade"), 4.0f / 127.0f) << "four notes above the zone's first";
    Drag(selector, juce::Point<float>(keys[62].Right() - 1.0f, inBar).roundToInt(), onKey(57, inBar));
    EXPECT_EQ(selector.GetHighFade(), 57);
    EXPECT_FLOAT_EQ(Value("Zone High Fade"), 7.0f / 127.0f) << "seven notes below the zone's last";

    Click(PageComponent("Zone Middle C"));
    EXPECT_EQ(std::pair(selector.GetZoneFirst(), selector.GetZoneLast()), std::pair(60, 60));
    EXPECT_FLOAT_EQ(Value("Zone First"), 60.0f / 127.0f);
    EXPECT_FLOAT_EQ(Value("Zone Last"), 60.0f / 127.0f);
    Click(PageComponent("Zone All Keys"));
    EXPECT_EQ(std::pair(selector.GetZoneFirst(), selector.GetZoneLast()), std::pair(36, 71));
    const juce::Point<int> shownMarker = mView->getLocalPoint(&selector, markerCentre());
    EXPECT_EQ(Snapshot().getPixelAt(shownMarker.x, shownMarker.y), PageColour("COLOR_ACCENT"))
        << "the root in the zone shows in its active colour";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
