// The keyboard settings page under the X server's pointer: the gaps that spacing and x scale leave
// between key pictures, the key that stacking puts in front, the drag margin of split keys, the soft
// keyboard of pictures, the black keys' height and the x scale of the eight-position keyboard, a
// range selector's handle pictures and split parameters, a selector's drag signals shown by another,
// and a selector played as a keyboard in the colours its slots set.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboardKey.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyZone.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardSelector.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::KeyboardSelector;

class GalleryKeyboardSettingsTest : public GalleryPointerTest {
protected:
    GalleryKeyboardSettingsTest() : GalleryPointerTest("Keyboard settings") {}

    // The colour the screen shows at the point of the component.
    juce::Colour ShownAt(const std::string& title, juce::Point<int> at)
    {
        return ScreenPicture(PageComponent(title)).getPixelAt(at.x, at.y);
    }
    // The pointer pressed on the point of the component; the names of the page's parameters that are
    // above 0 while it is held, then released.
    std::vector<std::string> HeldKeys(juce::Component& component, juce::Point<int> at,
                                      const std::vector<std::string>& keys)
    {
        PointerTo(component, at);
        PressPointer();
        std::vector<std::string> held;
        for (const std::string& key : keys)
            if (Value(key) > 0.0f)
                held.push_back(key);
        ReleasePointer();
        return held;
    }
    static std::vector<std::string> KeyNames(const char* prefix, int first, int last)
    {
        std::vector<std::string> names;
        for (int note = first; note <= last; ++note)
            names.push_back(prefix + std::to_string(note));
        return names;
    }
    // The centre of a selector's key, at the height of its lower part (a white key's below the black
    // ones) or of its middle.
    static juce::Point<int> OnSelectorKey(const KeyboardSelector& selector, int note, float heightRatio)
    {
        const JuceVelmaraLib::KeyBox& key = selector.GetKeys().keys[static_cast<std::size_t>(note)];
        return juce::Point<float>(key.x + key.width / 2.0f, key.y + key.height * heightRatio).roundToInt();
    }
    // The largest difference of two colours' channels.
    static int ChannelGap(juce::Colour a, juce::Colour b)
    {
        return std::max({std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                         std::abs(a.getBlue() - b.getBlue()), std::abs(a.getAlpha() - b.getAlpha())});
    }
    // Whether the screen shows the colour at the point of the component, within resampling's rounding.
    bool ShowsAt(const std::string& title, juce::Point<int> at, juce::Colour colour)
    {
        return RunUntil([&] { return ChannelGap(ShownAt(title, at), colour) <= 2; });
    }
    // The combobox clicked and the item of that text chosen in its menu.
    void Choose(const std::string& combo, const std::string& item)
    {
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(combo))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << PointerState();
    }
    std::pair<int, int> MirroredZone()
    {
        const auto& mirror = PageWidget<KeyboardSelector>("Zone Mirror");
        return {mirror.GetZoneFirst(), mirror.GetZoneLast()};
    }

    GalleryRealMenus mMenus{Pointer()};
};

// A drag along the lower parts of the split keys, pressed at x 20 of note 48 (white keys 24 wide):
// with drag-margin 20 the press moves on to note 50 only once the pointer is more than 20 pixels
// right of where it pressed, and that key shows its pressed picture.
TEST_F(GalleryKeyboardSettingsTest, TheSplitKeysDragSwitchesKeysOnlyPastTheirMargin)
{
    juce::Component& keys = PageComponent("Split Keys");
    const std::vector<std::string> names = KeyNames("Picture Key ", 48, 60);
    const juce::Colour pressed(150, 200, 236);
    const struct {
        int toX;
        std::vector<std::string> held;
    } cases[] = {{35, {"Picture Key 48"}}, {45, {"Picture Key 50"}}};
    // Where JUCE last saw the pointer dragged: the X server's pointer is there before JUCE handles
    // the move.
    struct LastDrag : juce::MouseListener {
        explicit LastDrag(juce::Component& owner) : keyboard(owner) { keyboard.addMouseListener(this, true); }
        ~LastDrag() override { keyboard.removeMouseListener(this); }
        void mouseDrag(const juce::MouseEvent& e) override
        {
            at = e.getEventRelativeTo(&keyboard).getPosition();
        }
        juce::Component& keyboard;
        juce::Point<int> at;
    } lastDrag(keys);
    for (const auto& c : cases) {
        PointerTo(keys, {20, 100});
        PressPointer();
        for (int x = 24; x <= c.toX; x += 4)
            PointerTo(keys, {x, 100});
        PointerTo(keys, {c.toX, 100});
        ASSERT_TRUE(RunUntil([&] { return lastDrag.at == juce::Point<int>(c.toX, 100); }))
            << lastDrag.at.toString();
        std::vector<std::string> held;
        for (const std::string& key : names)
            if (Value(key) > 0.0f)
                held.push_back(key);
        EXPECT_EQ(held, c.held) << c.toX;
        if (c.held.front() == "Picture Key 50")
            EXPECT_TRUE(ShowsAt("Split Keys", {36, 104}, pressed)) << c.toX;
        else
            EXPECT_GT(ChannelGap(ShownAt("Split Keys", {36, 104}), pressed), 2) << c.toX;
        ReleasePointer();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// White key pictures 24 pixels wide side by side: spacing trims each to leave 3 pixels, an x scale
// of 1.25 sets them 30 apart; below the black keys the page shows through there.
TEST_F(GalleryKeyboardSettingsTest, SpacingAndXScaleLeaveThePageBetweenTheWhiteKeys)
{
    const juce::Colour background = PageColour("COLOR_BG");
    const struct {
        const char* keyboard;
        int gapX;
    } cases[] = {{"Spaced Keys", 22}, {"Spaced Keys", 46}, {"Spread Keys", 27}, {"Spread Keys", 56}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShownAt(c.keyboard, {c.gapX, 100}), background) << c.keyboard << " at " << c.gapX;
        EXPECT_NE(ShownAt(c.keyboard, {c.gapX - 8, 100}), background) << c.keyboard << " on a key";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// At 0.8 of their x the white keys overlap by 5 pixels; with transparency the lower half of the
// keys lies in front, each over the one to its left, so a press there plays the right-hand key.
TEST_F(GalleryKeyboardSettingsTest, TransparencyPutsTheRightHandKeyOfAnOverlapInFront)
{
    juce::Component& keyboard = PageComponent("Overlapped Keys");
    const std::vector<std::string> keys = KeyNames("Picture Key ", 48, 60);
    const struct {
        int x;
        const char* played;
    } cases[] = {{21, "Picture Key 50"}, {59, "Picture Key 53"}};
    for (const auto& c : cases)
        EXPECT_EQ(HeldKeys(keyboard, {c.x, 100}, keys), std::vector<std::string>{c.played}) << c.x;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The soft keyboard of pictures: white keys trunc(300 / 8) - 4 = 33 wide with the page between them,
// a press shows the pressed picture and plays the key's parameter.
TEST_F(GalleryKeyboardSettingsTest, TheSoftKeyboardOfPicturesKeepsItsMarginAndShowsThePressedPicture)
{
    auto& keyboard = PageWidget<JuceVelmaraLib::SoftKeyboard>("Picture Soft Keys");
    JuceVelmaraLib::IButton& first = *keyboard.GetKey(0);
    EXPECT_EQ(first.getWidth(), 33);
    EXPECT_EQ(ShownAt("Picture Soft Keys", {35, 100}), PageColour("COLOR_BG"));

    const juce::Point<int> onKey{10, 100};
    const juce::Colour released = ShownAt("Picture Soft Keys", onKey);
    PointerTo(keyboard, onKey);
    PressPointer();
    EXPECT_GT(Value("Picture Key 48"), 0.0f);
    EXPECT_TRUE(RunUntil([&] { return ShownAt("Picture Soft Keys", onKey) != released; }))
        << "the pressed picture";
    ReleasePointer();
    EXPECT_EQ(Value("Picture Key 48"), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Black keys 60 pixels high of 120: a press at a quarter of a black key's picture is half its
// sensitive height, velocity 63; the keyboard at half its x scale shows its last key at 105 to 120.
TEST_F(GalleryKeyboardSettingsTest, TheBlackKeysHeightScalesTheirVelocityAndTheXScaleShrinksTheKeys)
{
    auto& keyboard = PageWidget<JuceVelmaraLib::EightPositionsKeyboard>("Black Height Keys");
    JuceVelmaraLib::EightPositionsKeyboardKey& black = *keyboard.GetUpperKey(61);
    PointerTo(black, {black.getWidth() / 2, black.getHeight() / 4});
    PressPointer();
    EXPECT_FLOAT_EQ(Value("Eight Key 61"), 63.0f / 127.0f);
    ReleasePointer();

    EXPECT_EQ(HeldKeys(PageComponent("Half Eight Keys"), {112, 50}, KeyNames("Eight Key ", 60, 72)),
              std::vector<std::string>{"Eight Key 72"});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The handles are the two pictures, drawn opaque over the shade, the stop's ending at its place; a
// split parameter picked in its box moves its end.
TEST_F(GalleryKeyboardSettingsTest, TheRangesHandlesArePicturesAndItsEndsFollowTheSplitParameters)
{
    const std::string size = JuceVelmaraLib::VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    const auto handle = [&](const char* name) {
        const juce::File file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/images/" + size + "/" + name);
        const juce::Image image = juce::ImageFileFormat::loadFrom(file);
        EXPECT_TRUE(image.isValid()) << file.getFullPathName();
        return image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2);
    };
    const juce::Colour on = handle("matrix_cellOn.png");
    const juce::Colour off = handle("matrix_cellOff.png");
    ASSERT_NE(on, off);
    // Start 0.25 and stop 0.75 over a keyboard 192 wide: the handles at 47.75 and 143.25, 16 wide.
    EXPECT_TRUE(ShowsAt("Image Range", {47 + 8, 55}, on)) << ShownAt("Image Range", {47 + 8, 55}).toString();
    EXPECT_TRUE(ShowsAt("Image Range", {143 - 8, 55}, off));

    Choose("Split Stop Combo", "50 %");
    ASSERT_TRUE(RunUntil([&] { return Value("Range Stop") == 0.5f; })) << Value("Range Stop");
    EXPECT_TRUE(ShowsAt("Image Range", {95 - 8, 55}, off));
    Choose("Split Start Combo", "0 %");
    EXPECT_TRUE(RunUntil([&] { return Value("Range Start") == 0.0f; })) << Value("Range Start");
    EXPECT_TRUE(ShowsAt("Image Range", {8, 55}, on)) << ShownAt("Image Range", {8, 55}).toString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// While the zone of notes 48 to 64 is moved, or its root marker dragged, the mirror shows the
// zone or the root; at the release the signals say no drag runs (127 to 0, and 255: note 127).
TEST_F(GalleryKeyboardSettingsTest, TheMirrorShowsTheZoneOrRootWhileTheyAreDragged)
{
    auto& selector = PageWidget<KeyboardSelector>("Dragged Zone");
    ASSERT_EQ(std::pair(selector.GetZoneFirst(), selector.GetZoneLast()), std::pair(48, 64));
    ASSERT_EQ(selector.GetRoot(), 60);

    PointerTo(selector, OnSelectorKey(selector, 55, 0.9f));
    PressPointer();
    PointerTo(selector, OnSelectorKey(selector, 57, 0.9f));
    PointerTo(selector, OnSelectorKey(selector, 59, 0.9f));
    // The X server's pointer is there before JUCE handles the move.
    EXPECT_TRUE(RunUntil([&] { return selector.GetZoneFirst() == 52 && selector.GetZoneLast() == 68; }))
        << selector.GetZoneFirst() << " to " << selector.GetZoneLast();
    EXPECT_EQ(MirroredZone(), std::pair(52, 68)) << "the moved zone";
    ReleasePointer();
    EXPECT_EQ(MirroredZone(), std::pair(127, 0)) << "no drag runs";

    const JuceVelmaraLib::KeyBox& marker = selector.GetRootMarker();
    const juce::Point<int> onMarker =
        juce::Point<float>(marker.x + marker.width / 2.0f, marker.y + marker.height / 2.0f).roundToInt();
    PointerTo(selector, onMarker);
    PressPointer();
    PointerTo(selector, {OnSelectorKey(selector, 62, 0.0f).x, onMarker.y});
    PointerTo(selector, {OnSelectorKey(selector, 64, 0.0f).x, onMarker.y});
    EXPECT_TRUE(RunUntil([&] { return selector.GetRoot() == 64; })) << selector.GetRoot();
    EXPECT_EQ(MirroredZone(), std::pair(64, 64)) << "the dragged root";
    ReleasePointer();
    EXPECT_EQ(MirroredZone(), std::pair(127, 127)) << "root 255, past the keyboard's end";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The selector played as a keyboard: a held key's parameter is 1 and shows pressed; the buttons
// recolour the white keys, the black keys and every pressed key.
TEST_F(GalleryKeyboardSettingsTest, TheRealKeyboardSelectorPlaysItsKeysInTheColoursItsSlotsSet)
{
    auto& selector = PageWidget<KeyboardSelector>("Real Keys");
    const juce::Point<int> white = OnSelectorKey(selector, 50, 0.9f);
    const juce::Point<int> black = OnSelectorKey(selector, 49, 0.5f);
    const juce::Colour shownWhite = ShownAt("Real Keys", white);

    PointerTo(selector, white);
    PressPointer();
    EXPECT_EQ(Value("Real Key 50"), 1.0f);
    EXPECT_EQ(Value("Real Key 49"), 0.0f);
    EXPECT_TRUE(RunUntil([&] { return ShownAt("Real Keys", white) != shownWhite; })) << "shown pressed";
    ReleasePointer();
    EXPECT_EQ(Value("Real Key 50"), 0.0f);

    const struct {
        const char* button;
        juce::Point<int> at;
        bool held;
        juce::uint32 colour;
    } cases[] = {
        {"Green White Keys", white, false, 0xFF00C000},
        {"Blue Black Keys", black, false, 0xFF0000FF},
        {"Red Pressed Keys", white, true, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        if (c.held) {
            PointerTo(selector, c.at);
            PressPointer();
        }
        EXPECT_TRUE(RunUntil([&] { return ShownAt("Real Keys", c.at) == juce::Colour(c.colour); }))
            << c.button << ": " << ShownAt("Real Keys", c.at).toString();
        if (c.held)
            ReleasePointer();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
