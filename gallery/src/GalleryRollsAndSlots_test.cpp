// One interaction per widget family of the picture keyboard, float piano roll, note curve and
// modulation slot pages, driven by mouse events through the window: each changes its bound
// parameter and what the page draws; and the gallery's cable stacker on the modulation slot page.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/Keyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardKey.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragSource.h"
#include "jucevelmaralib/src/widgets/Modulation/StackableCables.h"
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityRollWithFloatParams.h"

#include <functional>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ModulationDragSource;
using JuceVelmaraLib::DeclarativeUI::Testing::DeliverPostedCalls;

class GalleryRollsAndSlotsTest : public GalleryClockedTest {
public:
    using GalleryTest::Click;
    using GalleryTest::Drag;
    using GalleryTest::Mouse;
    using GalleryTest::PageComponent;

    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const std::string& name) { return Host().GetPlain(*Host().FindId(name)); }
    // A key of the picture keyboard of the range selector.
    juce::Component& PictureKey(int note)
    {
        auto& keyboard = dynamic_cast<JuceVelmaraLib::Keyboard&>(PageComponent("Key Range_Child"));
        if (keyboard.GetKey(note) == nullptr)
            throw std::runtime_error("no key " + std::to_string(note));
        return *keyboard.GetKey(note);
    }
    // The page alone, without the readout beside it.
    juce::Image PagePicture()
    {
        juce::Component& root = mView->GetPage()->GetRoot();
        return root.createComponentSnapshot(root.getLocalBounds());
    }
    // Holds the source until its drag starts, moves it over the component's centre and drops it.
    void DropOn(ModulationDragSource& source, juce::Component& target)
    {
        const juce::Point<int> centre = source.getLocalBounds().getCentre();
        Mouse(source, centre, false);
        Mouse(source, centre, true);
        Mouse(source, centre + juce::Point<int>(4, 0), true);
        mClock.Advance(ModulationDragSource::kDragStartMs);
        const juce::Point<int> over = source.getLocalPoint(&target, target.getLocalBounds().getCentre());
        Mouse(source, over, true);
        DeliverPostedCalls();
        Mouse(source, over, false);
        DeliverPostedCalls();
    }
};

struct Interaction {
    const char* what;
    const char* page;
    std::function<void(GalleryRollsAndSlotsTest&)> act;
    const char* parameter;
    double expected;  // the parameter's value afterwards, in its units or as its item index
    double tolerance;
    std::function<void(GalleryRollsAndSlotsTest&)> alsoCheck;
};

// A 360 x 110 keyboard of 25 keys from note 48 inside the range selector; its zone starts at 0.25
// and stops at 0.75 of its width.
const Interaction kInteractions[] = {
    {"a zone end dragged on the range selector", "Picture keyboards",
     [](GalleryRollsAndSlotsTest& t) {
         juce::Component& range = t.PageComponent("Key Range");
         const int stop = static_cast<int>(0.75 * (range.getWidth() - 1));
         t.Drag(range, {stop, 4}, {(range.getWidth() - 1) / 2, 4}, juce::ModifierKeys::leftButtonModifier, 4);
     },
     "Zone Stop", 0.5, 0.01, nullptr},
    {"a note played on the picture keyboard", "Picture keyboards",
     [](GalleryRollsAndSlotsTest& t) {
         juce::Component& key = t.PictureKey(60);
         t.Mouse(key, {key.getWidth() / 2, key.getHeight() * 3 / 4}, false);
         t.Mouse(key, {key.getWidth() / 2, key.getHeight() * 3 / 4}, true);
     },
     "Picture Key 60", 94.0 / 127.0, 1.5 / 127.0,
     [](GalleryRollsAndSlotsTest& t) {
         juce::Component& key = t.PictureKey(60);
         t.Mouse(key, {key.getWidth() / 2, key.getHeight() * 3 / 4}, false);
         EXPECT_EQ(t.Plain("Picture Key 60"), 0.0) << "released";
     }},
    {"a velocity zone picked for the velocity viewer", "Picture keyboards",
     [](GalleryRollsAndSlotsTest& t) { t.Click(t.PageComponent("Velocity Loud")); }, "Velocity Zone", 1.0,
     0.0, nullptr},
    {"a note of the float piano roll selected and moved up a row", "Float piano roll",
     [](GalleryRollsAndSlotsTest& t) {
         // Step 0 holds note 84 (row 43 of 128, 6 pixels a row) for two of eight 100-pixel steps: a
         // rubber band from the empty cell below selects it, then its body is dragged a row up.
         juce::Component& roll = t.PageComponent("Float Roll");
         const int row = roll.getHeight() / 128;
         const int step = roll.getWidth() / 8;
         const auto at = [&](int r, int s) {
             return juce::Point<int>(s * step + step / 2, r * row + row / 2);
         };
         t.Drag(roll, at(45, 1), at(43, 0), juce::ModifierKeys::leftButtonModifier, 3);
         t.Drag(roll, at(43, 1), at(42, 1), juce::ModifierKeys::leftButtonModifier, 3);
     },
     "Roll Pitch S0 I0", 85.0, 0.0,
     [](GalleryRollsAndSlotsTest& t) {
         auto& lane =
             dynamic_cast<JuceVelmaraLib::VelocityRollWithFloatParams&>(t.PageComponent("Velocity Lane"));
         EXPECT_EQ(lane.GetSelected(), (std::vector<JuceVelmaraLib::GridCell>{{0, 0}}))
             << "the lane selects the moved note's velocity";
     }},
    {"a key played under the note curve", "Note and velocity curves",
     [](GalleryRollsAndSlotsTest& t) {
         // Key 12 of the soft keyboard from note 48 fires "Note 60": a glow on the note curve, a
         // feedback bar on the velocity curve.
         auto& keys = dynamic_cast<JuceVelmaraLib::SoftKeyboard&>(t.PageComponent("Note Keys"));
         juce::Component& key = *keys.GetKey(12);
         t.Mouse(key, {key.getWidth() / 2, key.getHeight() * 3 / 4}, false);
         t.Mouse(key, {key.getWidth() / 2, key.getHeight() * 3 / 4}, true);
     },
     "Note 60", 94.0 / 127.0, 1.5 / 127.0,
     [](GalleryRollsAndSlotsTest& t) {
         auto& keys = dynamic_cast<JuceVelmaraLib::SoftKeyboard&>(t.PageComponent("Note Keys"));
         t.Mouse(*keys.GetKey(12), {4, 4}, false);
         EXPECT_EQ(t.Plain("Note 60"), 0.0) << "released";
     }},
    {"a modulation source dropped on a destination knob", "Modulation slots and cables",
     [](GalleryRollsAndSlotsTest& t) {
         t.DropOn(dynamic_cast<ModulationDragSource&>(t.PageComponent("Slots Source 1")),
                  t.PageComponent("Slots Cutoff"));
     },
     "Slot Cutoff Source 1", 1.0, 0.0,
     [](GalleryRollsAndSlotsTest& t) {
         EXPECT_FLOAT_EQ(static_cast<float>(t.Plain("Slot Cutoff Amount 1")), 0.625f);
         EXPECT_EQ(t.Plain("Slot Cutoff Source 2"), 0.0) << "one slot taken";
     }},
};

TEST_F(GalleryRollsAndSlotsTest, EachFamilysInteractionChangesItsParameterAndThePicture)
{
    for (const Interaction& interaction : kInteractions) {
        SCOPED_TRACE(interaction.what);
        ShowPageTitled(OpenShipped(), interaction.page);
        const juce::Image before = PagePicture();
        const double was = Plain(interaction.parameter);
        interaction.act(*this);
        EXPECT_NE(Plain(interaction.parameter), was);
        EXPECT_NEAR(Plain(interaction.parameter), interaction.expected, interaction.tolerance);
        EXPECT_GT(DifferentPixels(before, PagePicture()), 0) << "the page draws the change";
        SaveWhenAsked(std::string(interaction.page) + ", " + interaction.what);
        if (interaction.alsoCheck)
            interaction.alsoCheck(*this);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

// The patch bay's cables as the cable manager writes them: the LFO output takes two, the Env
// output one; a cable onto a full output goes back to Off.
TEST_F(GalleryRollsAndSlotsTest, TheCableStackerCountsCablesAndRefusesOneOntoAFullOutput)
{
    ShowPageTitled(OpenShipped(), "Modulation slots and cables");
    const auto jack = [&](const std::string& title) -> JuceVelmaraLib::IStackableCableIO& {
        return dynamic_cast<JuceVelmaraLib::IStackableCableIO&>(PageComponent(title));
    };
    const auto patch = [&](const std::string& input, double item) {
        Host().SetPlain(*Host().FindId(input), item);
    };
    EXPECT_EQ(jack("Stack Bay Out 2").GetConnectionCount(), 1) << "Pan starts on LFO";
    EXPECT_TRUE(jack("Stack Bay In 3").shown);
    EXPECT_FALSE(jack("Stack Bay Out 2").highlighted);

    patch("Stack In 1", 1.0);
    EXPECT_EQ(jack("Stack Bay Out 2").GetConnectionCount(), 2);
    EXPECT_TRUE(jack("Stack Bay Out 2").highlighted) << "full";
    EXPECT_TRUE(jack("Stack Bay In 1").shown);

    patch("Stack In 2", 1.0);
    EXPECT_EQ(Plain("Stack In 2"), 0.0) << "refused: LFO is full";
    EXPECT_EQ(jack("Stack Bay Out 2").GetConnectionCount(), 2);
    EXPECT_FALSE(jack("Stack Bay In 2").shown);

    patch("Stack In 2", 2.0);
    patch("Stack In 1", 2.0);
    EXPECT_EQ(Plain("Stack In 1"), 0.0) << "refused: Env takes one";
    EXPECT_EQ(jack("Stack Bay Out 3").GetConnectionCount(), 1);
    EXPECT_EQ(jack("Stack Bay Out 2").GetConnectionCount(), 1);
    EXPECT_FALSE(jack("Stack Bay Out 2").highlighted);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
