/*
 * Builds keyboard selectors from XML text, drives them through model values, mouse calls and
 * slots, and checks the notes they hold and the values they write back. The element helpers
 * produce the markup, the fixture turns it into a live selector, and the mouse helpers aim at
 * notes through that selector's own key boxes. Parameter ids tie the markup to the model: 1 to 5
 * are the zone, root and fades, and ids from 10 are the keys held down. Values set before the
 * build become the starting state, while later ones exercise the reaction to a change.
 */
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardSelector.h"

#include "jucevelmaralib/src/widgets/Keyboard/testing/KeyboardTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// BuildErrors leaves these out of its last element, which then fails on white-inactive.
constexpr const char* kColours =
    R"(white-inactive="0xff808080" white-active="0xffffffff" black-inactive="0xff202020" black-active="0xff000000")";

// The key range is fixed here, so attributes must not name nb-keys or first-key again: XML forbids
// a repeated attribute. 61 keys from 36 end at note 96 and include 36 white ones, so a width of
// 720 divides into 20 for each white key.
std::string SelectorElement(const std::string& attributes, const std::string& roles)
{
    return R"(<keyboardselector title="S" x="0" y="0" w="720" h="100" nb-keys="61" first-key="36" )" +
           std::string(kColours) + " " + attributes + ">" + roles + "</keyboardselector>";
}

std::string Role(const char* title, int id)
{
    return std::string(R"(<multiple_params title=")") + title + R"(" param=")" + std::to_string(id) +
           R"("/>)";
}

const std::string kZoneRoles = Role("FirstNote", 1) + Role("LastNote", 2);
// Built from the string above; both are in one source file, so initialization in order of
// definition makes this reliable.
const std::string kAllRoles = kZoneRoles + Role("RootNote", 3) + Role("LowFading", 4) + Role("HighFading", 5);

class KeyboardSelectorTest : public Testing::KeyboardsTest {
protected:
    KeyboardSelectorTest()
    {
        AddParameters(1, 5);
        // One id for each of the 61 keys, so note n has id 10 + n - 36: note 36 is id 10 and note
        // 96 is id 70.
        AddParameters(10, 61);
    }
    KeyboardSelector& BuildSelector(const std::string& roles, const std::string& attributes = {})
    {
        // The title given here must match the one SelectorElement writes.
        return BuildOne<KeyboardSelector>(SelectorElement(attributes, roles), "S");
    }
    // The x of the middle of a note's key, at the height of the white keys' lower part.
    static juce::Point<int> KeyPoint(const KeyboardSelector& selector, int note)
    {
        // The boxes are indexed by note number, not by position from the first key shown.
        const KeyBox& box = selector.GetKeys().keys[static_cast<std::size_t>(note)];
        // The 100 is the element's height, so the first term skips the bar above the keys. Nine
        // tenths of the box's own height is below the black keys for a white note and still inside
        // the key for a black one.
        return {static_cast<int>(box.x + box.width / 2.0f),
                static_cast<int>(selector.GetFadeBarRatio() * 100.0f + box.height * 0.9f)};
    }
    static void Press(KeyboardSelector& selector, juce::Point<int> at)
    {
        selector.mouseDown(Testing::MouseAt(selector, static_cast<float>(at.x), static_cast<float>(at.y)));
    }
    static void DragTo(KeyboardSelector& selector, juce::Point<int> at)
    {
        selector.mouseDrag(Testing::MouseAt(selector, static_cast<float>(at.x), static_cast<float>(at.y)));
    }
    // The release comes at the corner, far from the last drag point; the tests still expect the
    // zone that the drag left.
    static void Release(KeyboardSelector& selector)
    {
        selector.mouseUp(Testing::MouseAt(selector, 0.0f, 0.0f));
    }
};

TEST_F(KeyboardSelectorTest, ParametersShowAsNotesAndAFirstNoteAboveTheLastPushesItUp)
{
    // 0.5 * 127 is 63.5, which is expected to round up to note 64.
    model.Set(1, 0.5f);
    model.Set(2, ValueFromNote(80));
    KeyboardSelector& selector = BuildSelector(kZoneRoles);
    EXPECT_EQ(selector.GetZoneFirst(), 64);
    EXPECT_EQ(selector.GetZoneLast(), 80);
    model.Set(1, ValueFromNote(90));
    EXPECT_EQ(selector.GetZoneFirst(), 90);
    EXPECT_EQ(selector.GetZoneLast(), 90);
    // One entry, although the test itself set this parameter to 80: values set through the model
    // don't count as writes, so this is the selector's own correction.
    EXPECT_THAT(model.Writes(2), ElementsAre(ValueFromNote(90)));
}

TEST_F(KeyboardSelectorTest, AFadeWiderThanTheZoneIsCutBackAndWrittenBack)
{
    model.Set(1, ValueFromNote(40));
    model.Set(2, ValueFromNote(60));
    KeyboardSelector& selector = BuildSelector(kAllRoles);
    // Fades are widths measured inwards from the zone's edges. High goes first: 60 - 5 gives 55.
    // Low then asks for 40 + 30 = 70, is stopped at 55, and its width is written back as 55 - 40 =
    // 15.
    model.Set(5, ValueFromNote(5));
    model.Set(4, ValueFromNote(30));
    EXPECT_EQ(selector.GetHighFade(), 55);
    EXPECT_EQ(selector.GetLowFade(), 55);
    EXPECT_THAT(model.Writes(4), ElementsAre(15.0f / 127.0f));
    EXPECT_FLOAT_EQ(selector.GetFadeBarRatio(), 0.2f);
}

TEST_F(KeyboardSelectorTest, InANarrowZoneTheMiddleMovesTheZoneAndTheEdgesDragThemselves)
{
    model.Set(1, ValueFromNote(60));
    model.Set(2, ValueFromNote(64));
    KeyboardSelector& selector = BuildSelector(kZoneRoles);
    std::vector<std::string> journal;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(selector.GetSignal(entry, "ActiveZoneDragged"));
    // The entry holds a pointer to the signal, and any_cast throws unless the signature matches
    // exactly.
    boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)->connect([&](int first, int last) {
        journal.push_back(std::to_string(first) + "-" + std::to_string(last));
    });
    Press(selector, KeyPoint(selector, 62));
    EXPECT_EQ(selector.GetMouseMode(), KeyboardSelector::MouseMode::MoveZone);
    // The zone moves by the distance from the pressed note: 65 - 62 is 3, so 60-64 becomes 63-67.
    DragTo(selector, KeyPoint(selector, 65));
    Release(selector);
    EXPECT_EQ(selector.GetZoneFirst(), 63);
    EXPECT_EQ(selector.GetZoneLast(), 67);
    // Note 63 is now the first edge, after the move by 3.
    Press(selector, KeyPoint(selector, 60 + 3));
    EXPECT_EQ(selector.GetMouseMode(), KeyboardSelector::MouseMode::FirstEdge);
    DragTo(selector, KeyPoint(selector, 57));
    Release(selector);
    EXPECT_EQ(selector.GetZoneFirst(), 57);
    // Pressing the middle emits nothing until the drag, but pressing an edge already reports the
    // unchanged 63-67. Each release ends with 127-0.
    EXPECT_THAT(journal, ElementsAre("63-67", "127-0", "63-67", "57-67", "127-0"));
}

// Records what the selector tells its change listeners: whether a mouse button was down.
struct RecordingSelectorListener : IKeyboardSelectorListener {
    void KeyboardSelectorChanged(KeyboardSelector&, bool mouseButtonDown) override
    {
        told.push_back(mouseButtonDown);
    }
    std::vector<bool> told;
};

TEST_F(KeyboardSelectorTest, ChangeListenersAreToldWhetherAMouseButtonIsDown)
{
    model.Set(1, ValueFromNote(60));
    model.Set(2, ValueFromNote(64));
    KeyboardSelector& selector = BuildSelector(kZoneRoles);
    RecordingSelectorListener listener;
    selector.AddChangeListener(&listener);
    // The second add must have no effect; otherwise the single move below would be told twice.
    selector.AddChangeListener(&listener);
    const juce::Point<int> at = KeyPoint(selector, 62);
    // Empty modifiers mean no button is held, unlike the events that Press and DragTo send.
    selector.mouseMove(
        Testing::MouseAt(selector, static_cast<float>(at.x), static_cast<float>(at.y), juce::ModifierKeys()));
    EXPECT_THAT(listener.told, ElementsAre(false));
    listener.told.clear();
    Press(selector, at);
    DragTo(selector, KeyPoint(selector, 65));
    // The press, the drag and the zone writes between them.
    ASSERT_FALSE(listener.told.empty());
    // all_of is true for an empty list, so the check before it is what proves something was told.
    EXPECT_TRUE(std::all_of(listener.told.begin(), listener.told.end(), [](bool down) { return down; }));
    Release(selector);

    selector.RemoveChangeListener(&listener);
    listener.told.clear();
    model.Set(1, ValueFromNote(50));
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(KeyboardSelectorTest, SetActiveZoneKeepsNotesPastTheEndOnTheLastNote)
{
    KeyboardSelector& selector = BuildSelector(kZoneRoles);
    DeclarativeUI::Testing::CallSlot<void(int, int)>(selector, "SetActiveZone", 40, 200);
    EXPECT_EQ(selector.GetZoneLast(), 127);
    EXPECT_THAT(model.Writes(2).back(), 1.0f);
    EXPECT_FLOAT_EQ(model.Writes(1).back(), ValueFromNote(40));
}

TEST_F(KeyboardSelectorTest, SetActiveNoteMakesAZoneOfOneNote)
{
    KeyboardSelector& selector = BuildSelector(kZoneRoles);
    // 200 is past the last note, so both edges and both written values settle on 127.
    for (const auto& [note, shown] : {std::pair{70, 70}, std::pair{200, 127}}) {
        DeclarativeUI::Testing::CallSlot<void(int)>(selector, "SetActiveNote", note);
        EXPECT_EQ(selector.GetZoneFirst(), shown) << note;
        EXPECT_EQ(selector.GetZoneLast(), shown) << note;
        EXPECT_FLOAT_EQ(model.Writes(1).back(), ValueFromNote(shown)) << note;
        EXPECT_FLOAT_EQ(model.Writes(2).back(), ValueFromNote(shown)) << note;
    }
}

TEST_F(KeyboardSelectorTest, ColourSlotsRepaintTheKeysTheyName)
{
    struct Case {
        const char* slot;
        int note;
        bool pressed;
        const char* colour;
    };
    // The zone covers notes 60 to 63, so the keys tested below take their active colours.
    model.Set(1, ValueFromNote(40));
    model.Set(2, ValueFromNote(80));
    KeyboardSelector& selector = BuildSelector(kZoneRoles + Role("NotePressed", 10));
    const auto paint = [&selector] {
        juce::Image image(juce::Image::ARGB, selector.getWidth(), selector.getHeight(), true);
        juce::Graphics g(image);
        selector.paintEntireComponent(g, false);
        return image;
    };
    // The two pressed cases differ by one in blue. The first call already turns pressed black keys
    // ffff0000 too, so reusing that colour for note 63 would break the check that the wanted
    // colour isn't there before the call.
    for (const Case& c : {Case{"SetWhiteActiveColor", 60, false, "ff00ff00"},
                          Case{"SetBlackActiveColor", 61, false, "ff0000ff"},
                          Case{"SetAllPressedColor", 62, true, "ffff0000"},
                          Case{"SetAllPressedColor", 63, true, "ffff0001"}}) {
        const juce::Colour wanted(static_cast<juce::uint32>(std::stoul(c.colour, nullptr, 16)));
        model.Set(10 + c.note - 36, c.pressed ? 1.0f : 0.0f);
        const juce::Point<int> at = KeyPoint(selector, c.note);
        EXPECT_NE(paint().getPixelAt(at.x, at.y), wanted) << c.slot << " " << c.note;
        DeclarativeUI::Testing::CallSlot<void(const std::string&)>(selector, c.slot, std::string(c.colour));
        EXPECT_EQ(paint().getPixelAt(at.x, at.y), wanted) << c.slot << " " << c.note;
    }
}

TEST_F(KeyboardSelectorTest, ARealKeyboardHoldsOneKeyDownAtATime)
{
    KeyboardSelector& selector = BuildSelector(kZoneRoles + Role("NotePressed", 10), R"(is-real-kbd="1")");
    Press(selector, KeyPoint(selector, 40));
    DragTo(selector, KeyPoint(selector, 43));
    Release(selector);
    // Id 14 is note 40: the press writes 1, and dragging on to note 43 writes 0 before any
    // release. Id 17 is note 43, let go by the release.
    EXPECT_THAT(model.Writes(10 + 4), ElementsAre(1.0f, 0.0f));
    EXPECT_THAT(model.Writes(10 + 7), ElementsAre(1.0f, 0.0f));
    EXPECT_FALSE(selector.IsPressed(43));
    // Id 34 is note 60; a key can also be held down from the model, without the mouse.
    model.Set(10 + 24, 1.0f);
    EXPECT_TRUE(selector.IsPressed(60));
}

TEST_F(KeyboardSelectorTest, BuildErrors)
{
    struct Case {
        std::string element;
        const char* message;
    };
    // Takes the key range as text because SelectorElement fixes its own.
    const auto selector = [](const std::string& keys, const std::string& roles) {
        return R"(<keyboardselector title="S" x="0" y="0" w="720" h="100" )" + keys + " " + kColours + ">" +
               roles + "</keyboardselector>";
    };
    // 36 + 62 - 1 is 97, a black key. 120 + 9 - 1 is 128, which is past the range and would be
    // black as well, yet the range message is the one expected.
    const Case cases[] = {
        {selector(R"(first-key="36" nb-keys="62")", kZoneRoles), "S: last key must be white"},
        {selector(R"(first-key="120" nb-keys="9")", kZoneRoles), "S: keys must be in [0,127]"},
        {selector(R"(first-key="36" nb-keys="61" is-real-kbd="1")", kZoneRoles),
         "S: Can't be real kbd if no note linked"},
        {selector(R"(first-key="36" nb-keys="61")", kZoneRoles + Role("LowFading", 4)),
         "S: You need to provide both 2 fading parameters or none"},
        {selector(R"(first-key="36" nb-keys="61")", Role("NotePressed", 10) + kZoneRoles),
         "S: NotePressed must be the last parameter."},
        {selector(R"(first-key="36" nb-keys="61")", Role("FirstNote", 1)),
         "S: KeyboardSelector require both FirstNote and LastNote parameters, or none of them."},
        {R"(<keyboardselector title="S" x="0" y="0" w="720" h="100" nb-keys="61"/>)",
         "Attribute (white-inactive) required not defined"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(BuildElements(c.element)) << c.message;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
