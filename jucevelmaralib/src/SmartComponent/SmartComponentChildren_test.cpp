/*
 * Exercises how SmartComponent owns its children: adding, finding, releasing, taking and deleting
 * them, and the errors for a required child. Children are held twice, as JUCE children and as
 * owned entries, and the tests check which of the two links each call cuts. Much of the rest
 * concerns the lookup by name, which must keep giving the first match after renames and removals
 * have shifted or relabelled the entries. The last tests cover stored relative bounds and slots
 * answered by a parameter binding.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/ViewControlledTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A parent with the JUCE and owned children "a" and "b"; "b" has a child "deep".
class SmartComponentChildren : public Testing::SmartComponentTest {
protected:
    // Order matters here: the parent gets its size first so that relative bounds can be computed,
    // and "b" is added after "a", which makes it the last added child of the parent. Adding "deep"
    // to "b" leaves that record of the parent alone.
    SmartComponentChildren()
    {
        parent.setSize(200, 100);
        a = Add(parent, "a");
        b = Add(parent, "b");
        deep = Add(*b, "deep");
    }

    // Makes both links, first the JUCE one and then ownership. Moving the unique_ptr leaves the
    // object where it is, so the returned pointer stays good for as long as the owner keeps the
    // child.
    static SmartComponent* Add(SmartComponent& owner, const std::string& name)
    {
        auto child = std::make_unique<SmartComponent>(name);
        owner.addAndMakeVisible(*child);
        return owner.AddOwnedChild(std::move(child));
    }

    ::Velmara::Testing::LogCapture log = ::Velmara::Testing::LogCapture({"gui"}, "info");
    // Declared after the log capture, so the tree is destroyed while the capture still exists.
    SmartComponent parent{"parent"};
    SmartComponent* a = nullptr;
    SmartComponent* b = nullptr;
    SmartComponent* deep = nullptr;
};

TEST_F(SmartComponentChildren, RecursiveSearchFindsAGrandchildAndLogsAMissOnce)
{
    EXPECT_EQ(parent.FindOwnedChild("deep", true), deep);
    EXPECT_THAT(log.Lines(), IsEmpty());

    // "deep" exists one level down, but this search is not recursive, so it misses and logs.
    EXPECT_EQ(parent.FindOwnedChild("deep"), nullptr);
    EXPECT_EQ(parent.FindOwnedChild("none", true), nullptr);
    const auto misses = log.LinesWith("not found");
    // One line for each failed call, though the recursive search for "none" went through the whole
    // tree.
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_THAT(misses[0], HasSubstr("Child deep not found for component parent - recursive search : 0"));
    EXPECT_THAT(misses[1], HasSubstr("Child none not found for component parent - recursive search : 1"));
}

TEST_F(SmartComponentChildren, OwnEntriesComeBeforeTheSubtrees)
{
    // The nested twin is added first, which shows that depth and not age decides: the parent's own
    // entry wins.
    SmartComponent* nested = Add(*a, "twin");
    SmartComponent* own = Add(parent, "twin");
    EXPECT_EQ(parent.FindOwnedChild("twin", true), own);
    EXPECT_EQ(a->FindOwnedChild("twin", true), nested);
}

TEST_F(SmartComponentChildren, ReleasingAnUnknownNameGivesNullSilently)
{
    EXPECT_EQ(parent.ReleaseOwnedChildByName("none"), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());
    std::unique_ptr<SmartComponent> released = parent.ReleaseOwnedChildByName("a");
    EXPECT_EQ(released.get(), a);
    EXPECT_EQ(a->getParentComponent(), &parent);  // released, still a JUCE child
    EXPECT_EQ(parent.GetOwnedChildCount(), 1u);
    // Releasing left the JUCE link in place, so it is cut by hand before the child dies with its
    // pointer.
    parent.removeChildComponent(a);
}

TEST_F(SmartComponentChildren, TakingAGrandchildRemovesItFromItsOwner)
{
    // "deep" belongs to "b", so taking it through the parent must shrink the list of "b" and cut
    // the JUCE link there. The second attempt below finds nothing and logs the one expected line.
    std::unique_ptr<SmartComponent> taken = parent.TakeOwnedChild("deep", true);
    ASSERT_EQ(taken.get(), deep);
    EXPECT_EQ(deep->getParentComponent(), nullptr);
    EXPECT_EQ(b->GetOwnedChildCount(), 0u);
    EXPECT_EQ(parent.TakeOwnedChild("deep", true), nullptr);
    EXPECT_THAT(log.LinesWith("not found"), ElementsAre(HasSubstr("Child deep not found")));
}

TEST_F(SmartComponentChildren, DeletingAnOwnedChildAndLastAdded)
{
    EXPECT_EQ(parent.GetLastAddedChild(), b);
    parent.DeleteOwnedChild(b);  // deletes "deep" with it (ASan)
    EXPECT_EQ(parent.GetOwnedChildCount(), 1u);
    // The recorded name is still "b", but no entry bears it any more.
    EXPECT_EQ(parent.GetLastAddedChild(), nullptr);
    SmartComponent stranger("stranger");
    parent.DeleteOwnedChild(&stranger);  // not owned: nothing
    EXPECT_EQ(parent.GetOwnedChildAt(0), a);
}

TEST_F(SmartComponentChildren, ReleasingAnyChildKeepsTheOthersInOrder)
{
    // Releases the first, the middle and the last of three children, and lists the names that must
    // remain in order.
    struct Case {
        const char* released;
        const char* left;
    };
    for (const Case& c : {Case{"x", "yz"}, Case{"y", "xz"}, Case{"z", "xy"}}) {
        SmartComponent owner("owner");
        for (const char* name : {"x", "y", "z"})
            Add(owner, name);
        // This search brings the name index up to date, so the release that follows has to mark it
        // stale for the last check to pass.
        SmartComponent* child = owner.FindOwnedChild(c.released);
        const std::unique_ptr<SmartComponent> released = owner.ReleaseOwnedChild(child);
        EXPECT_EQ(released.get(), child);
        std::string left;
        for (std::size_t index = 0; index < owner.GetOwnedChildCount(); ++index)
            left += owner.GetOwnedChildAt(index)->GetName();
        EXPECT_EQ(left, c.left) << c.released;
        // Adding 1 to the text skips its first letter: "yz" becomes "z", the name now expected at
        // position 1. After "x" is released, "z" has moved from 2 to 1, which an old index would
        // miss.
        EXPECT_EQ(owner.FindOwnedChild(c.left + 1), owner.GetOwnedChildAt(1)) << "the names found again";
    }
}

// Renames a component the way the GUI does, through its "title" attribute.
void Rename(SmartComponent& component, const char* name)
{
    component.SetAttributeValue("title", AttributeValue(std::string(name)));
}

// The last added child is the first entry bearing the recorded name, whatever happened to the
// entries since they were added. Each case starts from a parent owning "a" and then "b".
TEST_F(SmartComponentChildren, LastAddedChildFollowsRenamesAndRemovals)
{
    // Members are initialised in the order they are declared, so the parent exists before the
    // children are added, and "b" is the last added.
    struct Family {
        SmartComponent parent{"family"};
        SmartComponent* a = Add(parent, "a");
        SmartComponent* b = Add(parent, "b");
    };
    struct Case {
        const char* what;
        // Applies the change to a fresh family. The pointer it returns must still be valid, or
        // null, when it is compared after the call.
        std::function<SmartComponent*(Family&)> change;  // returns the child expected
    };
    const Case cases[] = {
        {"an earlier twin of the last name answers first",
         [](Family& f) {
             // Three entries end up named "a", and the recorded name is "a" as well; the first of
             // them, f.a, answers.
             Rename(*f.b, "a");
             Add(f.parent, "a");
             return f.a;
         }},
        {"an earlier sibling renamed to the last name answers",
         [](Family& f) {
             // The recorded name stays "b". Entry 0 now bears it too and comes before the child
             // that was really added last.
             Rename(*f.a, "b");
             return f.a;
         }},
        {"the last child renamed leaves none",
         [](Family& f) {
             Rename(*f.b, "renamed");
             return static_cast<SmartComponent*>(nullptr);
         }},
        {"a renamed child given its name back answers again",
         [](Family& f) {
             Rename(*f.b, "renamed");
             // Searching between the two renames makes the lookup settle on the missing name, so
             // giving the name back has to be noticed afresh.
             EXPECT_EQ(f.parent.GetLastAddedChild(), nullptr);
             Rename(*f.b, "b");
             return f.b;
         }},
        {"the last child released leaves its later twin",
         [](Family& f) {
             // The twin sits at index 2 and f.b at index 1, so f.b would answer until it is
             // released; then the twin moves to 1 and takes over.
             SmartComponent* twin = Add(f.parent, "b");
             std::unique_ptr<SmartComponent> released = f.parent.ReleaseOwnedChild(f.b);
             f.parent.removeChildComponent(released.get());
             return twin;
         }},
        {"a child taken from the front moves the rest",
         [](Family& f) {
             // The taken child is destroyed at the end of this statement, after the comparison.
             // "b" moves from index 1 to 0, and the recorded name must still lead to it.
             EXPECT_EQ(f.parent.TakeOwnedChild("a").get(), f.a);
             return f.b;
         }},
        {"a released child renamed no longer counts",
         [](Family& f) {
             std::unique_ptr<SmartComponent> released = f.parent.ReleaseOwnedChildByName("a");
             f.parent.removeChildComponent(released.get());
             // The released child now shares the recorded name but is no longer an entry, so it
             // must not answer.
             Rename(*released, "b");
             return f.b;
         }},
        {"every child deleted, then one added",
         [](Family& f) {
             f.parent.DeleteOwnedChildren();
             // The new child gets index 0 in a list that was emptied, which works only if the old
             // names were dropped with the children.
             return Add(f.parent, "c");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Family family;
        SmartComponent* expected = c.change(family);
        EXPECT_EQ(family.parent.GetLastAddedChild(), expected);
    }
}

TEST_F(SmartComponentChildren, RequiredChildThrowsTheGivenOrTheDefaultText)
{
    EXPECT_EQ(parent.GetRequiredChild("a"), a);
    EXPECT_EQ(parent.GetRequiredChildAs<SmartComponent>("deep", true), deep);
    try {
        parent.GetRequiredChild("none");
        FAIL();
    } catch (const CException& e) {
        EXPECT_THAT(e.what(), HasSubstr("[SmartComponent] Mandatory child none not found"));
    }
    try {
        // The recursive flag is spelled out to reach the message, which replaces the default text
        // entirely.
        parent.GetRequiredChild("none", false, "the toolbar needs it");
        FAIL();
    } catch (const CException& e) {
        EXPECT_THAT(e.what(), HasSubstr("the toolbar needs it"));
    }
}

// Serves as a type that "a" does not have, so the child is found by name and then fails the cast.
class OtherWidget : public SmartComponent {
public:
    using SmartComponent::SmartComponent;
};

TEST_F(SmartComponentChildren, RequiredChildOfTheWrongTypeThrows)
{
    try {
        parent.GetRequiredChildAs<OtherWidget>("a");
        FAIL();
    } catch (const CException& e) {
        EXPECT_THAT(e.what(), HasSubstr("Mandatory child a was found but didn't have the expected type"));
    }
}

TEST_F(SmartComponentChildren, StoredBoundsSurviveTheNextLayout)
{
    // In the 200 x 100 parent these bounds store as (0.25, 0.25, 0.5, 0.5). Doubling the parent to
    // 400 x 200 then gives (100, 50, 200, 100). The bounds stored when "a" was added were empty,
    // so without the call below the layout would have nothing useful to scale.
    a->setBounds(50, 25, 100, 50);
    SmartComponent::StoreRelativeBoundsInParent(*a);
    parent.setSize(400, 200);
    EXPECT_EQ(a->getBounds(), juce::Rectangle<int>(100, 50, 200, 100));
}

// A widget bound to parameters: its binding answers the names the component does not know.
class BoundWidget : public SmartComponent {
public:
    // The base class is complete before the members are built, so the view receives a usable
    // component. On destruction the view goes first, while the component it is bound to still
    // exists.
    explicit BoundWidget(DeclarativeUI::Test::RecordingGenerator& generator)
        : SmartComponent("knob"),
          view(std::make_unique<DeclarativeUI::Test::RecordingView>(&generator, std::vector<int>{7}, this))
    {}
    std::unique_ptr<DeclarativeUI::Test::RecordingView> view;
};

TEST_F(SmartComponentChildren, TheParameterBindingAnswersThroughTheComponent)
{
    DeclarativeUI::Test::RecordingGenerator generator;
    BoundWidget widget(generator);
    SignalSlotEntry entry;
    ASSERT_TRUE(widget.GetSlot(entry, "SetParamValue"));
    // boost::any_cast matches the stored type exactly, so the slot must hold a
    // std::function<void(double)>, or this throws.
    boost::any_cast<std::function<void(double)>>(entry.value)(0.5);
    EXPECT_FLOAT_EQ(widget.view->ControllerAt(0).value, 0.5f);

    // With the view gone, a slot name is no longer answered, so the component must not keep a
    // reference to the dead binding.
    widget.view.reset();  // the binding leaves the component
    EXPECT_FALSE(widget.GetSlot(entry, "ResetParam"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
