// The copies and mini presets page through the window: a voice copied and pasted onto another,
// the selected voices pasted from the target on, and voice 1's mini preset loaded back as one step
// of the undo history that Undo and Redo walk, from the user's folder, the gallery's sample folder
// and its resources folder. Under the X server's pointer, the copies of the voices' defaults.
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealClicks.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::FloatEq;
using ::testing::Pointwise;

class GalleryCopyActionsTest : public GalleryPageTest {
protected:
    GalleryCopyActionsTest() : GalleryPageTest("Copies and mini presets") {}
    // A click of the X server's pointer on the page's component of that title.
    void RealClick(const std::string& title) { EXPECT_TRUE(mReal.Click(PageComponent(title))); }

    // The voice's cutoff, resonance and drive.
    std::vector<float> Voice(int voice)
    {
        const std::string prefix = "Voice" + std::to_string(voice) + " ";
        return {Value(prefix + "Cutoff"), Value(prefix + "Resonance"), Value(prefix + "Drive")};
    }
    void DragBar(const std::string& bar, int dx)
    {
        juce::Component& component = PageComponent(bar);
        const juce::Point<int> middle = component.getLocalBounds().getCentre();
        Drag(component, middle, middle + juce::Point<int>(dx, 0), juce::ModifierKeys::leftButtonModifier, 4);
    }

    Velmara::Testing::IsolatedHome home;  // the mini preset goes to the user data folder

    GalleryRealClicks mReal;
};

TEST_F(GalleryCopyActionsTest, AVoiceCopiedPastesOntoAnotherAndTheSelectedOnesFromTheTargetOn)
{
    const std::vector<float> first = Voice(1);
    const std::vector<float> second = Voice(2);
    struct Case {
        const char* what;
        std::function<void()> input;
        std::vector<std::vector<float>> voices;
    };
    const Case cases[] = {
        {"voice 1 onto voice 3",
         [this] {
             Click(PageComponent("Voice1 Copy"));
             Click(PageComponent("Voice3 Paste"));
         },
         {first, second, first}},
        {"voices 1 and 2 selected, pasted from voice 2 on",
         [this] {
             Click(PageComponent("Voice1 Select"));
             Click(PageComponent("Voice2 Select"));
             Click(PageComponent("Copy Selected"));
             Set("Copy Target", 2.0f / 3.0f);
             Click(PageComponent("Paste Target"));
         },
         {first, first, second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.input();
        for (int voice = 1; voice <= 3; ++voice)
            EXPECT_THAT(Voice(voice), Pointwise(FloatEq(), c.voices[static_cast<std::size_t>(voice - 1)]))
                << "voice " << voice;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryCopyActionsTest, AMiniPresetLoadIsAnUndoStep)
{
    Click(PageComponent("Mini Save"));
    const std::vector<float> saved = Voice(1);
    DragBar("Voice1 Cutoff Bar", 60);
    DragBar("Voice1 Drive Bar", -60);
    const std::vector<float> moved = Voice(1);
    ASSERT_NE(moved, saved);
    struct Case {
        const char* click;
        std::vector<float> voice;
    };
    for (const Case& c : {Case{"Mini Load", saved}, Case{"Undo", moved}, Case{"Redo", saved}}) {
        SCOPED_TRACE(c.click);
        Click(PageComponent(c.click));
        EXPECT_THAT(Voice(1), Pointwise(FloatEq(), c.voice));
    }
    SaveWhenAsked("Copies and mini presets");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The gallery's mini presets of voice 1: the one it writes into its sample folder and the one of its
// resources folder, each load a step of the undo history.
TEST_F(GalleryCopyActionsTest, TheFolderLoadsBringTheGallerysOwnMiniPresets)
{
    const std::vector<float> initial = Voice(1);
    const std::vector<float> sample = {0.9f, 0.25f, 0.5f};
    const std::vector<float> resource = {0.1f, 0.75f, 0.35f};
    struct Case {
        const char* click;
        std::vector<float> voice;
        const char* readout;
    };
    const Case cases[] = {
        {"Mini Sample Load", sample, "Voice1 Cutoff: 0.90\nVoice1 Resonance: 0.25\nVoice1 Drive: 0.50"},
        {"Mini Resources Load", resource, "Voice1 Cutoff: 0.10\nVoice1 Resonance: 0.75\nVoice1 Drive: 0.35"},
        {"Undo", sample, "Voice1 Cutoff: 0.90"},
        {"Undo", initial, "Voice1 Cutoff: 0.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        RealClick(c.click);
        EXPECT_THAT(Voice(1), Pointwise(FloatEq(), c.voice));
        EXPECT_TRUE(mView->GetReadoutText().contains(c.readout)) << mView->GetReadoutText();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

class GalleryCopyDefaultsTest : public GalleryPointerTest {
protected:
    GalleryCopyDefaultsTest() : GalleryPointerTest("Copies and mini presets") {}
    void Press(const std::string& title)
    {
        EXPECT_TRUE(PointerClick(PageComponent(title))) << PointerState();
    }
    std::vector<float> Voice(int voice)
    {
        const std::string prefix = "Voice" + std::to_string(voice) + " ";
        return {Value(prefix + "Cutoff"), Value(prefix + "Resonance"), Value(prefix + "Drive")};
    }
};

// Voice 1's cutoff dragged away from its default first: the copies of defaults paste the voices'
// default values, not the current ones.
TEST_F(GalleryCopyDefaultsTest, TheDefaultsOfAVoiceOrOfTheSelectedOnesPaste)
{
    const std::vector<float> firstDefaults = Voice(1);
    const std::vector<float> secondDefaults = Voice(2);
    juce::Component& cutoff = PageComponent("Voice1 Cutoff Bar");
    const juce::Point<int> middle = cutoff.getLocalBounds().getCentre();
    DragPointer(cutoff, middle, middle + juce::Point<int>(60, 0));
    const std::vector<float> moved = Voice(1);
    ASSERT_GT(moved[0], firstDefaults[0]);

    Press("Voice1 Copy Defaults");
    Press("Voice3 Paste");
    EXPECT_THAT(Voice(3), Pointwise(FloatEq(), firstDefaults));
    EXPECT_THAT(Voice(1), Pointwise(FloatEq(), moved)) << "the copy leaves its voice as it is";

    Press("Voice1 Select");
    Press("Voice2 Select");
    Press("Copy Selected Defaults");
    Set("Copy Target", 2.0f / 3.0f);  // "Voice 2"; the library's drop-down runs its menu modally
    Press("Paste Target");
    EXPECT_THAT(Voice(1), Pointwise(FloatEq(), moved));
    EXPECT_THAT(Voice(2), Pointwise(FloatEq(), firstDefaults));
    EXPECT_THAT(Voice(3), Pointwise(FloatEq(), secondDefaults));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
