/*
 * Builds the modulation-drag-target element from markup and checks when it signals that a
 * modulation source is held over it. Each test calls the drag callbacks directly, as a drag
 * container would, and moves a manual clock, so delays are exact to the millisecond. The signal is
 * recorded in a journal, whose size is the number of emissions so far.
 */
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragTarget.h"

#include "jucevelmaralib/src/ModulationQuickEdit/testing/FakeDragSource.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

class ModulationDragTargetTest : public Testing::ModelBuilderTest {
protected:
    // The components go here, while the clock and the journal still exist; members of this class
    // are destroyed before the base class is.
    ~ModulationDragTargetTest() override { DestroyComponents(); }
    void RegisterElements(Testing::ModelBuilder& builder) override
    {
        RegisterModulationWidgetComponents(builder.GetFactory());
    }
    // Builds a target from the attributes and records its signal.
    juce::DragAndDropTarget& Target(const std::string& attributes)
    {
        EXPECT_TRUE(BuildComponents(R"(<modulation-drag-target title="Page" x="0" y="0" w="20" h="20" )" +
                                    attributes + "/>"));
        DeclarativeUI::Testing::RecordSignal<void()>(Component("Page"), "IsDraggedOverByASource", journal);
        // The view type varies, so the drop interface is reached by a cast across the bases; a
        // view that is no drop target would throw std::bad_cast.
        return dynamic_cast<juce::DragAndDropTarget&>(Component("Page"));
    }

    DeclarativeUI::Testing::ManualWidgetClock clock;
    Testing::FakeDragSource source{3};
    std::vector<std::string> journal;
};

TEST_F(ModulationDragTargetTest, ASourceHeldOverTheViewForTheDelayEmitsOncePerEntry)
{
    juce::DragAndDropTarget& target = Target("");
    target.itemDragEnter(source.Details());
    clock.Advance(299);
    EXPECT_TRUE(journal.empty());
    clock.Advance(1);
    // Long enough for three more delays of 300 ms, so a timer that kept repeating would show up as
    // extra entries.
    clock.Advance(1000);
    EXPECT_EQ(journal.size(), 1u);
    target.itemDragExit(source.Details());
    target.itemDragEnter(source.Details());
    clock.Advance(300);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ModulationDragTargetTest, LeavingBeforeTheDelayEmitsNothing)
{
    juce::DragAndDropTarget& target = Target(R"(timer-delay="100")");
    target.itemDragEnter(source.Details());
    clock.Advance(99);
    target.itemDragExit(source.Details());
    clock.Advance(500);
    EXPECT_TRUE(journal.empty());
}

// Zero and a negative delay emit inside itemDragEnter itself, so the clock is never advanced. The
// journal is cleared per pass to keep the count at 1.
TEST_F(ModulationDragTargetTest, NoDelayEmitsOnEntry)
{
    for (const char* delay : {"0", "-5"}) {
        SCOPED_TRACE(delay);
        journal.clear();
        Target(std::string("timer-delay=\"") + delay + "\"").itemDragEnter(source.Details());
        EXPECT_EQ(journal.size(), 1u);
    }
}

TEST_F(ModulationDragTargetTest, OnlyModulationSourcesInterestTheTarget)
{
    juce::DragAndDropTarget& target = Target("");
    juce::Component other;
    EXPECT_TRUE(target.isInterestedInDragSource(source.Details()));
    EXPECT_FALSE(target.isInterestedInDragSource({juce::var(), &other, {}}));
    // JUCE asks isInterestedInDragSource before it reports an entry; calling the entry directly
    // shows that it starts no delay for a foreign source either.
    target.itemDragEnter({juce::var(), &other, {}});
    clock.Advance(1000);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ModulationDragTargetTest, TheViewNamesTheClassAndAnotherNameIsRefused)
{
    Target("");
    EXPECT_NE(dynamic_cast<Button*>(&Component("Page")), nullptr) << "the default view";
    Target(R"(view="smartcomponentmousegroup")");
    EXPECT_NE(dynamic_cast<DeclarativeUI::SmartComponentMouseGroup*>(&Component("Page")), nullptr);
    Target(R"(view="smartcomponent")");
    // Every view is a SmartComponent, so the plain one can only be told by not being a Button.
    EXPECT_EQ(dynamic_cast<Button*>(&Component("Page")), nullptr);
    // View names are case-sensitive: "button" is the default, "Button" is refused.
    EXPECT_THAT(
        BuildError(R"(<modulation-drag-target title="Page" x="0" y="0" w="20" h="20" view="Button"/>)"),
        HasSubstr("[ModulationDragTarget] Unsupported view: Button. You might need to implement it in "
                  "ModulationDragTarget.h file first."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
