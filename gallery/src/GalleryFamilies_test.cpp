// One interaction per widget family of the preset drops, sample memories, tracers and small widgets
// pages, by mouse events through the window: each changes the value bound to the page's host, the
// readout and the pixels of the widget that shows it.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserItem.h"
#include "jucevelmaralib/src/SampleBrowser/NewSampleBrowserList.h"
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;

// The gestures and checks in kInteractions are lambdas outside the class that get the page only
// through a reference to this fixture, so its helpers are public and Click and PageComponent are
// re-exported here.
class GalleryFamiliesTest : public GalleryClockedTest {
public:
    using GalleryTest::Click;
    using GalleryTest::PageComponent;

    // The helpers below work on the page mView currently shows, so this call comes before any of
    // them.
    void OpenPage(const std::string& title)
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, title);
        TakeBackTheLog();
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The name must be a parameter of the open page, since the result of FindId is dereferenced as
    // it is.
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    std::string ValueText(const std::string& name) { return Host().GetValueText(Id(name)); }
    double Plain(const std::string& name) { return Host().GetPlain(Id(name)); }
    JuceVelmaraLib::SwappableSampleMemory& Memory(std::uint32_t index)
    {
        // The cast to a reference throws std::bad_cast when the memory at that index is not a
        // swappable one, which ends the test there.
        return dynamic_cast<JuceVelmaraLib::SwappableSampleMemory&>(
            *mView->GetPage()->GetBuilder().GetShared().FindSampleMemory(index));
    }
    // A press at the fraction of the component's width, on its middle line, moved in steps to the
    // other fraction and released there.
    void DragAcross(const std::string& title, float from, float to, int y = -1)
    {
        juce::Component& component = PageComponent(title);
        // A negative y stands for the middle line. The drawbars pass 4 instead, to keep the whole
        // drag near their top edge.
        const int line = y < 0 ? component.getHeight() / 2 : y;
        // Fractions become whole pixels by truncation: on a component 200 pixels wide, 0.05 to 0.6
        // runs from x 10 to x 120.
        Drag(component, {static_cast<int>(from * static_cast<float>(component.getWidth())), line},
             {static_cast<int>(to * static_cast<float>(component.getWidth())), line},
             juce::ModifierKeys::leftButtonModifier, 12);
    }
    // The pointer moved over the component without a button, and the posted updates run.
    void Hover(const std::string& title)
    {
        juce::Component& component = PageComponent(title);
        Mouse(component, {2, 2}, false);
        Mouse(component, component.getLocalBounds().getCentre(), false);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }
    // A row of the preset results dragged by mouse events over `passing`, then dropped on `target`.
    void DragResult(int row, const std::string& passing, const std::string& target)
    {
        auto& list = dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
        // Half a row is added to reach the row's middle: with rows 30 pixels high, row 0 is
        // gripped at y 15 and row 2 at y 75.
        const juce::Point<int> grip{list.getWidth() / 2 - 40,
                                    static_cast<int>((static_cast<float>(row) + 0.5f) * list.GetRowHeight())};
        // The pointer arrives without a button, presses, then moves 10 pixels while still on the
        // list, so the drag starts from the gripped row before the pointer goes to another
        // component.
        Mouse(list, grip, false);
        Mouse(list, grip, true);
        Mouse(list, grip.translated(0, 10), true);
        juce::Component& over = PageComponent(passing);
        Mouse(over, over.getLocalBounds().getCentre(), true);
        juce::Component& drop = PageComponent(target);
        // Two held moves a pixel apart reach the target before the release, which comes at the
        // second one's position and so adds no movement of its own.
        Mouse(drop, drop.getLocalBounds().getCentre(), true);
        Mouse(drop, drop.getLocalBounds().getCentre().translated(1, 0), true);
        Mouse(drop, drop.getLocalBounds().getCentre().translated(1, 0), false);
    }
    // The name of the preset on that row of the results.
    std::string ResultName(int row)
    {
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"))
            .GetCellText(row, 0);
    }
    juce::Image Picture(const std::string& title)
    {
        juce::Component& component = PageComponent(title);
        return component.createComponentSnapshot(component.getLocalBounds());
    }
};

// One row of the table is one test case. Its `what` is both the failure trace and, through
// CaseName, the test's name, so two rows must not reduce to the same name: GoogleTest requires
// unique ones.
struct Interaction {
    const char* what;
    const char* page;
    // The bound parameter the gesture changes and the widget whose pixels show it.
    const char* parameter;
    // This need not be the widget the gesture touches: a drag on "Pick Slot Bar" is judged by the
    // pixels of "Pick Slot 1 View".
    const char* shown;
    std::function<void(GalleryFamiliesTest&)> act;
    // What the page holds afterwards, beyond the changed value.
    std::function<void(GalleryFamiliesTest&)> check;
};

const Interaction kInteractions[] = {
    {"a preset row dropped on the target of the second part loads it there", "Preset drops", "Part 2 Preset",
     "Part 2 Preset Text", [](GalleryFamiliesTest& t) { t.DragResult(0, "Drag Hover Zone", "Part 2 Drop"); },
     [](GalleryFamiliesTest& t) {
         // The parameter's text is a path, so only its file name is compared with the list's first
         // column, on the same row 0 that was dragged.
         EXPECT_EQ(fs::path(t.ValueText("Part 2 Preset")).filename().string(), t.ResultName(0));
         EXPECT_EQ(t.ValueText("Part 1 Preset"), "") << "the other part keeps its own";
     }},
    {"a slot picked by the discrete parameter of a swappable memory empties the view of the slot it leaves",
     "Sample memories", "Pick Slot", "Pick Slot 1 View",
     [](GalleryFamiliesTest& t) { t.DragAcross("Pick Slot Bar", 0.05f, 0.6f); },
     [](GalleryFamiliesTest& t) {
         // Slots count from 0 while the views' titles count from 1, so slot 0 below is the one
         // "Pick Slot 1 View" shows.
         EXPECT_EQ(t.Memory(1).GetSelectedSlot(), static_cast<unsigned>(t.Plain("Pick Slot")));
         EXPECT_TRUE(t.Memory(1).IsSlotEmpty(0)) << "the slot left holds no audio";
     }},
    {"a slot picked by the whole part of a continuous value", "Sample memories", "Sweep Position",
     "Sweep Slot 1 View", [](GalleryFamiliesTest& t) { t.DragAcross("Sweep Position Bar", 0.05f, 0.5f); },
     [](GalleryFamiliesTest& t) {
         // At least 1.0 proves that slot 0 was left; the comparison below would also hold for a
         // value that had never moved. A position of 1.7 selects slot 1.
         EXPECT_GE(t.Plain("Sweep Position"), 1.0);
         EXPECT_EQ(t.Memory(2).GetSelectedSlot(),
                   static_cast<unsigned>(std::floor(t.Plain("Sweep Position"))));
     }},
    {"a sample double-clicked in the new sample list goes into the picked slot", "Sample memories",
     "Pick Sample 1", "Pick Slot 1 View",
     [](GalleryFamiliesTest& t) {
         t.Click(t.PageComponent("Browse Samples"));
         auto& list =
             dynamic_cast<JuceVelmaraLib::NewSampleBrowserList&>(t.PageComponent("Pick Browser_SampleList"));
         // Items are matched by file name, whatever folder their name includes. If none matches,
         // the gesture does nothing and the case fails on its unchanged value.
         for (std::size_t index = 0; index < list.GetItemCount(); ++index)
             if (fs::path(list.GetItem(index)->GetName()).filename() == "Snare.wav") {
                 juce::Component& snare = *list.GetItem(index);
                 t.Click(snare);  // cues it
                 t.Click(snare);  // the second click of a double click loads it
                 return;
             }
     },
     [](GalleryFamiliesTest& t) {
         EXPECT_EQ(fs::path(t.ValueText("Pick Sample 1")).filename(), "Snare.wav");
         EXPECT_EQ(t.ValueText("Pick Sample 2").find("Snare"), std::string::npos) << "only the picked slot";
     }},
    {"a sweep across the drawbars draws the profile of the wave", "Sample memories", "Drawbar 8", "Drawbars",
     [](GalleryFamiliesTest& t) { t.DragAcross("Drawbars", 0.02f, 0.98f, 4); },
     [](GalleryFamiliesTest& t) {
         // The case is bound to drawbar 8, which a sweep from the left reaches late, and this loop
         // makes sure that no bar on the way was skipped.
         for (int bar = 1; bar <= 9; ++bar)
             EXPECT_GT(t.Plain("Drawbar " + std::to_string(bar)), 0.9)
                 << "drawbar " << bar << " pulled to the top";
     }},
    {"a drag sideways on the lo-fi screen moves its rate and its Nyquist marker", "Tracers and lo-fi screen",
     "LoFi Rate Control", "LoFi Screen",
     [](GalleryFamiliesTest& t) { t.DragAcross("LoFi Screen", 0.3f, 0.7f); },
     [](GalleryFamiliesTest& t) {
         EXPECT_GT(t.Plain("LoFi Rate Control"), 0.3);
         // The tolerance absorbs float rounding between the two parameters, as 0.2 stored in a
         // float is already off by about 3e-9.
         EXPECT_NEAR(t.Host().GetNormalised(t.Id("LoFi Rate")), t.Plain("LoFi Rate Control"), 1e-6)
             << "the rate follows its control";
         EXPECT_NEAR(t.Plain("LoFi Jitter"), 0.2, 1e-6) << "the drag locked to the horizontal axis";
     }},
    {"a click on the icon button switches its parameter and its glyph", "Small widgets", "Speaker",
     "Speaker Button", [](GalleryFamiliesTest& t) { t.Click(t.PageComponent("Speaker Button")); },
     [](GalleryFamiliesTest& t) { EXPECT_EQ(t.ValueText("Speaker"), "On"); }},
    {"the pointer over the mouse group lights its lamp", "Small widgets", "Group Hovered", "Hover Group",
     [](GalleryFamiliesTest& t) { t.Hover("Hover Group Two"); },
     [](GalleryFamiliesTest& t) { EXPECT_EQ(t.ValueText("Group Hovered"), "On"); }},
    {"a note clicked off on the scale editor makes the scale a custom one", "Small widgets", "Scale Notes",
     "Scale Editor", [](GalleryFamiliesTest& t) { t.Click(t.PageComponent("Scale Editor_E")); },
     [](GalleryFamiliesTest& t) {
         // Each note is one bit, counted in semitones from C: the major scale is 2741, and E, four
         // semitones up, is bit 4, worth 16, which leaves 2725.
         EXPECT_EQ(t.ValueText("Scale Notes"), "2725") << "the major scale without E";
         EXPECT_EQ(t.ValueText("Scale"), "Custom");
     }},
};

// Declared after the table's type because it needs Interaction, while Interaction itself names
// only the base fixture.
class GalleryFamiliesInteractionTest : public GalleryFamiliesTest,
                                       public ::testing::WithParamInterface<Interaction> {};

// The case's words as one name: "a click on it" gives "AClickOnIt".
std::string CaseName(const ::testing::TestParamInfo<Interaction>& info)
{
    std::string name;
    bool start = true;
    for (const char* at = info.param.what; *at != '\0'; ++at) {
        // GoogleTest takes no spaces or hyphens in a name, so they are dropped and the next letter
        // is raised: "lo-fi" gives "LoFi". The cast keeps a negative char out of isalnum, where it
        // would be undefined behaviour.
        if (!std::isalnum(static_cast<unsigned char>(*at))) {
            start = true;
            continue;
        }
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(*at))) : *at;
        start = false;
    }
    return name;
}

TEST_P(GalleryFamiliesInteractionTest, ChangesTheBoundValueTheReadoutAndThePixels)
{
    const Interaction& c = GetParam();
    SCOPED_TRACE(c.what);
    OpenPage(c.page);
    // What the page does in its first 100 ms on the widget clock falls before the value and
    // picture are taken, so it is not mistaken for the gesture's effect.
    mClock.Advance(100);
    const std::string before = ValueText(c.parameter);
    const juce::Image picture = Picture(c.shown);

    c.act(*this);
    mClock.Advance(100);

    EXPECT_NE(ValueText(c.parameter), before);
    // The expected text is built from the value after the gesture, for example "Speaker: On", and
    // may stand anywhere in the readout.
    EXPECT_TRUE(mView->GetReadoutText().contains(juce::String(c.parameter) + ": " + ValueText(c.parameter)))
        << mView->GetReadoutText();
    // The threshold keeps a handful of stray pixels from passing as a redraw.
    EXPECT_GT(DifferentPixels(picture, Picture(c.shown)), 20) << c.shown << " draws the change";
    // The expectations above do not stop the test, so the case's own check runs even if one fails,
    // and errors logged up to its end are still caught below.
    c.check(*this);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryFamiliesInteractionTest, ::testing::ValuesIn(kInteractions),
                         CaseName);

}  // namespace
}  // namespace Velmara::Gallery::Testing
