/*
 * Tests DropPresetComponent by calling its drag handlers, slots and timerCallback directly, with
 * no mouse and no waiting for the timer. The fixture builds a target whose signals are written to
 * mJournal as text, so a test can compare the exact order of what was emitted along with
 * GetCurrentColour. A preset list from the test support supplies the path and the number of
 * dragged presets. Painting is checked by drawing the overlay into a cleared image and reading one
 * pixel.
 */
#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"

#include "jucevelmaralib/src/PresetWidgets/testing/DropPresetTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;

using Testing::PresetListComponent;

class DropPresetComponentTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    // The background colour must be set before UpdateAfterChildrenLoading, which copies it as the
    // rest colour for a drop target and leaves a drag-only one at kNoColour. Slot 2 is what
    // SlotToLoad entries end with.
    std::unique_ptr<DropPresetComponent> Target(bool dragOnly)
    {
        auto target = std::make_unique<DropPresetComponent>("Drop", 2, dragOnly);
        target->setBounds(0, 0, 20, 20);
        target->SetDragColour(juce::Colour(0xFF336699));
        target->Background().SetColour(juce::Colour(0xFF000000));
        target->UpdateAfterChildrenLoading();
        for (const char* name : {"DragEnteredOnDragOnly", "DragIsOver"})
            RecordSignal<void(int)>(*target, name, mJournal);
        for (const char* name : {"DragEnter", "DragExit"})
            RecordSignal<void()>(*target, name, mJournal);
        Testing::RecordSlotToLoad(*target, mJournal);
        return target;
    }

    using SourceDetails = juce::DragAndDropTarget::SourceDetails;

    SourceDetails Details() { return {juce::var(), &mSource, {}}; }

    Velmara::Testing::LogCapture mLog{"gui"};
    PresetListComponent mSource;
    std::vector<std::string> mJournal;
};

TEST_F(DropPresetComponentTest, DropReportsThePathWithTheSlot)
{
    const auto target = Target(false);
    mSource.path = "/presets/User/Bank/Lead";
    target->itemDragEnter(Details());
    EXPECT_EQ(target->GetCurrentColour(), juce::Colour(0xFF336699));
    target->itemDropped(Details());
    // The drop itself puts the rest colour back; no itemDragExit is needed.
    EXPECT_EQ(target->GetCurrentColour(), juce::Colour(0xFF000000));
    EXPECT_EQ(mJournal, (std::vector<std::string>{"DragEnter", "DragIsOver(1)",
                                                  "SlotToLoad(/presets/User/Bank/Lead,2)"}));
    EXPECT_FALSE(mLog.LinesWith("drop on slot 2 preset /presets/User/Bank/Lead").empty());
}

TEST_F(DropPresetComponentTest, InterestDependsOnTheSourceAndTheCount)
{
    const auto target = Target(false);
    const auto dragOnly = Target(true);
    juce::Component other;
    EXPECT_FALSE(target->isInterestedInDragSource({juce::var(), &other, {}}));
    EXPECT_TRUE(target->isInterestedInDragSource(Details()));
    mSource.count = 2;
    EXPECT_FALSE(target->isInterestedInDragSource(Details()));
    // A drag-only target takes any number of presets, since it loads none.
    EXPECT_TRUE(dragOnly->isInterestedInDragSource(Details()));
    // Presets the source keeps for the drag count instead.
    mSource.CacheDraggedPresets({DraggedPreset(PresetData(), "/p")});
    // The count field is still 2, so this answer comes from the one cached preset.
    EXPECT_TRUE(target->isInterestedInDragSource(Details()));
    mSource.CacheDraggedPresets({});
    EXPECT_FALSE(target->isInterestedInDragSource(Details()));
}

TEST_F(DropPresetComponentTest, ADropOfNoSinglePresetLoadsNothing)
{
    juce::Component other;
    PresetListComponent two;
    two.count = 2;
    two.path = "/p";
    struct Case {
        const char* what;
        juce::Component* source;
        std::vector<std::string> journal;
        juce::uint32 colour;
    };
    // The first two sources are refused on entry, so nothing is emitted and the colour never
    // changes. The third is accepted, which gives the entry signals and, after the drop, the rest
    // colour, but its empty path keeps SlotToLoad silent.
    const Case cases[] = {
        {"a component that drags no presets", &other, {}, DropPresetComponent::kNoColour},
        {"two presets", &two, {}, DropPresetComponent::kNoColour},
        {"a preset without a path", &mSource, {"DragEnter", "DragIsOver(1)"}, 0xFF000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The journal belongs to the fixture and would carry over entries from the previous case;
        // the new target starts again at kNoColour.
        mJournal.clear();
        const auto target = Target(false);
        const SourceDetails details{juce::var(), c.source, {}};
        target->itemDragEnter(details);
        target->itemDropped(details);
        EXPECT_EQ(mJournal, c.journal);
        EXPECT_EQ(target->GetCurrentColour().getARGB(), c.colour);
    }
}

// A drag-over zone that is told where the pointer is.
class PlacedZone : public DeclarativeUI::DropComponentMouseGroup {
public:
    using DropComponentMouseGroup::DropComponentMouseGroup;
    bool pointerInside = false;

protected:
    // Lets the test decide whether a zone still counts the drag as inside when an exit reaches it,
    // in place of the real pointer position.
    bool IsDragInside() const override { return pointerInside; }
};

TEST_F(DropPresetComponentTest, ADragOnATargetLightsTheZonesAroundItUntilThePointerLeavesThem)
{
    for (const bool dragOnly : {false, true}) {
        SCOPED_TRACE(dragOnly ? "drag-only target" : "drop target");
        PlacedZone outer("Outer"), inner("Inner");
        // A parent that is no zone sits between the two: the walk up the parents has to go past it
        // to reach the outer zone.
        juce::Component plain;
        outer.addAndMakeVisible(plain);
        plain.addAndMakeVisible(inner);
        const auto target = Target(dragOnly);
        inner.addAndMakeVisible(*target);
        std::vector<std::string> zones;
        for (PlacedZone* zone : {&outer, &inner})
            RecordSignal<void(int)>(*zone, "ItemDragIsOverGroup", zones);

        target->itemDragEnter(Details());
        EXPECT_TRUE(outer.IsDragOver());
        EXPECT_TRUE(inner.IsDragOver());
        target->itemDragExit(Details());
        target->itemDragEnter(Details());
        // The pointer left the target for the inner zone, then for the outer one alone.
        inner.pointerInside = outer.pointerInside = true;
        target->itemDragExit(Details());
        EXPECT_TRUE(inner.IsDragOver());
        inner.pointerInside = false;
        target->itemDragEnter(Details());
        target->itemDragExit(Details());
        EXPECT_FALSE(inner.IsDragOver());
        EXPECT_TRUE(outer.IsDragOver());
        // In order: the first entry lights both zones, the first exit clears both and the second
        // entry lights both again. The exit with the pointer inside both emits nothing, nor does
        // the third entry, as both are still lit; the last exit clears the inner zone alone. That
        // makes seven entries.
        EXPECT_EQ(zones, (std::vector<std::string>{"ItemDragIsOverGroup(1)", "ItemDragIsOverGroup(1)",
                                                   "ItemDragIsOverGroup(0)", "ItemDragIsOverGroup(0)",
                                                   "ItemDragIsOverGroup(1)", "ItemDragIsOverGroup(1)",
                                                   "ItemDragIsOverGroup(0)"}));
        inner.removeChildComponent(target.get());
    }
}

TEST_F(DropPresetComponentTest, DragOnlyTargetOnlyReportsTheEntry)
{
    const auto target = Target(true);
    mSource.path = "/p";
    target->itemDragEnter(Details());
    target->itemDropped(Details());
    target->itemDragExit(Details());
    // The background is opaque black, yet a drag-only target never takes it as its rest colour,
    // nor the drag colour on entry.
    EXPECT_EQ(target->GetCurrentColour().getARGB(), DropPresetComponent::kNoColour);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"DragEnter", "DragIsOver(1)", "DragEnteredOnDragOnly(1)",
                                                  "DragExit", "DragIsOver(0)"}));
}

TEST_F(DropPresetComponentTest, DisableDropPresetSwitchesTheTarget)
{
    const auto target = Target(false);
    const std::pair<int, bool> cases[] = {{1, false}, {0, true}, {5, false}, {-1, true}};
    for (const auto& [value, enabled] : cases) {
        CallSlot<void(int)>(*target, "DisableDropPreset", value);
        EXPECT_EQ(target->IsDropEnabled(), enabled) << value;
    }
    // The last case, -1, left the target enabled.
    CallSlot<void(int)>(*target, "DisableDropPreset", 1);
    mSource.path = "/p";
    target->itemDragEnter(Details());
    target->itemDropped(Details());
    EXPECT_TRUE(mJournal.empty());
}

TEST_F(DropPresetComponentTest, FlashFadesInTenSteps)
{
    const auto target = Target(false);
    CallSlot<void()>(*target, "StartDraggingPreset");
    std::vector<int> alphas;
    // Ticks 1 to 11 run the steps 10 down to 0; tick 12 returns early and leaves alpha 0. Step 9
    // gives 255 * 0.9 = 229.5, rounded to 230.
    for (int tick = 0; tick < 12; ++tick) {
        target->timerCallback();
        alphas.push_back(target->GetCurrentColour().getAlpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{255, 230, 204, 179, 153, 128, 102, 77, 51, 26, 0, 0}));
}

TEST_F(DropPresetComponentTest, WithoutDragColourNothingIsPainted)
{
    DropPresetComponent target("Drop", 0, false);
    target.setBounds(0, 0, 8, 8);
    target.UpdateAfterChildrenLoading();
    CallSlot<void()>(target, "StartDraggingPreset");
    // The unset drag colour has alpha 0, so the step yields kNoColour again, which DrawOverlay
    // skips.
    target.timerCallback();
    juce::Image image(juce::Image::ARGB, 8, 8, true);
    juce::Graphics g(image);
    target.DrawOverlay(g);
    EXPECT_EQ(image.getPixelAt(4, 4).getARGB(), 0u);

    const auto highlighted = Target(false);
    highlighted->Background().SetColour(juce::Colour(0x00000000));
    highlighted->itemDragEnter(Details());
    juce::Image painted(juce::Image::ARGB, 20, 20, true);
    juce::Graphics painter(painted);
    highlighted->DrawOverlay(painter);
    EXPECT_EQ(painted.getPixelAt(10, 10).getARGB(), 0xFF336699u);
}

TEST_F(DropPresetComponentTest, AtRestTheOverlayLeavesTheChildrenShowing)
{
    const auto target = Target(false);
    target->itemDragEnter(Details());
    target->itemDragExit(Details());
    // Makes sure the current colour really is opaque black, as otherwise the transparent pixel
    // below would prove nothing about skipping the rest colour.
    ASSERT_EQ(target->GetCurrentColour(), juce::Colour(0xFF000000));
    juce::Image overlay(juce::Image::ARGB, 20, 20, true);
    juce::Graphics g(overlay);
    target->DrawOverlay(g);
    EXPECT_EQ(overlay.getPixelAt(10, 10).getARGB(), 0u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
