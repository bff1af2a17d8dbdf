/*
 * Drives the debug window through a real builder and checks what its controller does to the
 * selection, the editors and the view. The fixtures register the window maker, let the builder
 * open the window and then call ComponentClicked directly with made-up mouse events, so no real
 * mouse input is needed. One fixture has a built GUI and no view; the other has a view whose
 * rebuild timer is advanced by hand. The window maker is static state of the builder class, so
 * both fixtures clear it on the way out, after closing a window that is still open.
 */
#include "jucevelmaralib/src/debug/DebugController.h"

#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/RootView/testing/ManualTimer.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/debug/SmartComponentMover.h"
#include "jucevelmaralib/src/debug/SmartComponentParamEditor.h"
#include "jucevelmaralib/src/debug/testing/DebugTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Debug {
namespace {

using DeclarativeUI::SmartComponent;
using Testing::kAlt;
using Testing::kCtrl;
using Testing::kShift;
using Testing::MouseEventOn;

// A built GUI of two components and its debug window.
class DebugControllerTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The maker has to be registered before ShowDebugWindow, which is what creates the window. The
    // two components lie side by side and differ in title, so a test can tell from the mover's
    // "title" row which one is being edited.
    void SetUp() override
    {
        RegisterDebugWindow();
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile(
            R"(<components><smartcomponent title="A" x="0" y="0" w="40" h="10"/><smartcomponent title="B" x="50" y="0" w="40" h="10"/></components>)")));
        builder->ShowDebugWindow();
        window = dynamic_cast<DebugWindow*>(builder->GetDebugWindow());
        ASSERT_NE(window, nullptr);
    }
    // A test may have closed the window itself, which leaves the window pointer dangling; the
    // builder is therefore asked first, and the pointer is used only while the builder still has a
    // window.
    void TearDown() override
    {
        if (builder->GetDebugWindow())
            window->closeButtonPressed();
        DeclarativeUI::UIBuilder::SetDebugWindowMaker({});
    }

    DebugController& Controller() { return window->GetController(); }
    // Goes straight to the controller and past the component's own listener list, so it also works
    // for a component the controller was never added to.
    void Click(SmartComponent& component, juce::ModifierKeys mods)
    {
        Controller().ComponentClicked(&component, MouseEventOn(component, mods));
    }
    // The mover's "title" row is empty when nothing is selected, so this one text shows both
    // whether a component is being edited and which one.
    std::string MoverTitle() { return Controller().GetMover().FindAttributeEditor("title")->GetEntryText(); }

    DebugWindow* window = nullptr;
};

// Closing has to undo the opening: the builder forgets the window and the components lose their
// debug mark. After closeButtonPressed the test asks only the builder, because the window and its
// controller may be gone.
TEST_F(DebugControllerTest, TheWindowHoldsTheControllerAndListensToEveryComponent)
{
    EXPECT_EQ(window->getName(), "Debug Tool Window");
    EXPECT_EQ(window->getBounds(), juce::Rectangle<int>(100, 100, 500, 680));
    EXPECT_EQ(window->getContentComponent(), &Controller());
    EXPECT_TRUE(builder->IsDebugMarked(&Component("A")));
    EXPECT_EQ(Controller().GetMover().getBounds(), juce::Rectangle<int>(0, 0, Controller().getWidth(), 250));
    EXPECT_EQ(Controller().GetRepaintButton().getX(), Controller().getWidth() / 2 - 70);

    window->closeButtonPressed();
    EXPECT_EQ(builder->GetDebugWindow(), nullptr);
    EXPECT_FALSE(builder->IsDebugMarked(&Component("A")));
}

// Moving from A to B without a deselecting click in between must take every mark off A: the
// reserved Shift-drag and the mover's listener. If either stayed, dragging A would still reach the
// mover while B is the one being edited.
TEST_F(DebugControllerTest, AnAltClickMovesTheSelectionFromOneComponentToTheNext)
{
    Click(Component("A"), kAlt);
    EXPECT_EQ(Controller().GetSelected(), &Component("A"));
    EXPECT_TRUE(Component("A").IsShiftReserved());
    EXPECT_EQ(MoverTitle(), "A");

    Click(Component("B"), kAlt);
    EXPECT_EQ(Controller().GetSelected(), &Component("B"));
    EXPECT_FALSE(Component("A").IsShiftReserved());
    EXPECT_TRUE(Component("B").IsShiftReserved());
    EXPECT_FALSE(Component("A").HasListener(&Controller().GetMover()));
    EXPECT_TRUE(Component("B").HasListener(&Controller().GetMover()));
    EXPECT_EQ(MoverTitle(), "B");
}

// Shift and Ctrl are tried as well as the bare click, since the selection must depend on Alt and
// not on just any modifier.
TEST_F(DebugControllerTest, AClickWithoutAltSelectsNothing)
{
    for (const juce::ModifierKeys mods : {kShift, kCtrl, juce::ModifierKeys()})
        Click(Component("A"), mods);
    EXPECT_EQ(Controller().GetSelected(), nullptr);
    EXPECT_EQ(MoverTitle(), "");
}

// The first click selects and the second only starts the 20 ms timer, so A is still selected right
// after it. The loop then runs the message loop in slices of 5 ms, about four of them, because a
// JUCE timer calls back only while messages are dispatched.
TEST_F(DebugControllerTest, AnAltClickOnTheSelectedComponentLetsItGoFromTheTimer)
{
    Click(Component("A"), kAlt);
    Click(Component("A"), kAlt);
    EXPECT_EQ(Controller().GetSelected(), &Component("A"));
    while (Controller().GetSelected() != nullptr)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    EXPECT_FALSE(Component("A").IsShiftReserved());
    EXPECT_EQ(MoverTitle(), "");
}

// Here the controller is a listener of the row, so it is told of the deletion and must empty the
// editors before they are left with a pointer to a dead component.
TEST_F(DebugControllerTest, DeletingTheSelectedComponentEmptiesTheEditors)
{
    // A row its parent made after the build, as lists do: heard by the controller, not registered.
    auto made = std::make_unique<SmartComponent>("row");
    root->addAndMakeVisible(*made);
    // The raw pointer is taken from the parent, which owns the row from here on; it is valid until
    // DeleteOwnedChild.
    SmartComponent* row = root->AddOwnedChild(std::move(made));
    row->AddListener(&Controller());
    Click(*row, kAlt);
    EXPECT_EQ(MoverTitle(), "row");
    root->DeleteOwnedChild(row);
    EXPECT_EQ(Controller().GetSelected(), nullptr);
    EXPECT_EQ(Controller().GetMover().GetEditedComponent(), nullptr);
    EXPECT_EQ(MoverTitle(), "");
}

// Without the listener link no deletion call arrives, so the selection has to become null by
// itself through the controller's SafePointer, and the editors have to notice it too. The last
// click checks that a selection lost this way does not hinder the next one.
TEST_F(DebugControllerTest, ASelectionTheControllerNoLongerHearsIsForgottenWhenItGoes)
{
    // As when a device GUI is unloaded: its components leave the debug listener, then go.
    auto made = std::make_unique<SmartComponent>("row");
    root->addAndMakeVisible(*made);
    SmartComponent* row = root->AddOwnedChild(std::move(made));
    Click(*row, kAlt);
    row->RemoveListener(&Controller());
    root->DeleteOwnedChild(row);
    EXPECT_EQ(Controller().GetSelected(), nullptr);
    EXPECT_EQ(Controller().GetParamEditor().GetEditedComponent(), nullptr);
    EXPECT_EQ(MoverTitle(), "");
    Click(Component("A"), kAlt);
    EXPECT_EQ(Controller().GetSelected(), &Component("A"));
}

// The builder fixture has no view, so both buttons reach the controller with nothing to act on;
// the clicks must pass without a crash and must not select the buttons.
TEST_F(DebugControllerTest, ADebugWindowWithoutViewIgnoresRebuildAndRepaintZones)
{
    Controller().ComponentClicked(&Controller().GetRebuildButton(),
                                  MouseEventOn(Controller().GetRebuildButton(), {}));
    Controller().GetRepaintButton().SetToggleState(true);
    Controller().ComponentClicked(&Controller().GetRepaintButton(),
                                  MouseEventOn(Controller().GetRepaintButton(), {}));
    EXPECT_EQ(Controller().GetSelected(), nullptr);
}

// A view that counts its rebuilds and keeps its builder.
class RebuildingView : public DeclarativeUI::BaseView {
public:
    // Hands the timer on to the base view, which schedules the rebuild with it.
    explicit RebuildingView(std::unique_ptr<DeclarativeUI::IRestartableTimer> timer)
        : BaseView("view", std::move(timer))
    {}
    // Stands in for the real rebuild: it counts the call and reports success, so the test sees the
    // timing and the reopening of the window without loading a GUI.
    bool RebuildView() override
    {
        ++rebuilds;
        return true;
    }
    int rebuilds = 0;
};

// A view whose builder puts the GUI into its view component; the rebuild timer is moved by hand.
class ViewedDebugTest : public ::testing::Test {
protected:
    // The view needs both its component and its builder before a window is opened: the repaint
    // zones are read back from the component, and the rebuild closes and reopens the window
    // through the builder.
    ViewedDebugTest()
    {
        RegisterDebugWindow();
        viewComponent.AttachToBaseView(&view);
        viewComponent.setSize(300, 200);
        view.SetBuilder(&builder);
    }
    // The destructor body runs before the members go, so the window is closed while the view and
    // the builder it refers to still exist.
    ~ViewedDebugTest() override
    {
        if (builder.GetDebugWindow())
            builder.GetDebugWindow()->closeButtonPressed();
        DeclarativeUI::UIBuilder::SetDebugWindowMaker({});
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;
    juce::ScopedJuceInitialiser_GUI juce;
    // Owned by the view, through the unique_ptr made in the next member; this raw pointer is kept
    // only to advance the time. It must be declared before the view, whose initialiser reads it.
    DeclarativeUI::Testing::ManualTimer* timer = new DeclarativeUI::Testing::ManualTimer;
    RebuildingView view{std::unique_ptr<DeclarativeUI::IRestartableTimer>(timer)};
    DeclarativeUI::ViewComp viewComponent;
    DeclarativeUI::Testing::TestBuilder builder{&viewComponent};
};

// The toggle state is set by hand before each click because the controller is called directly; the
// zones must follow the state the button has at that moment, on and then off.
TEST_F(ViewedDebugTest, RepaintZonesFollowTheToggleButton)
{
    builder.ShowDebugWindow();
    DebugController& controller = dynamic_cast<DebugWindow&>(*builder.GetDebugWindow()).GetController();
    Button& toggle = controller.GetRepaintButton();
    toggle.SetToggleState(true);
    controller.ComponentClicked(&toggle, MouseEventOn(toggle, {}));
    EXPECT_TRUE(viewComponent.IsShowingRepaintZones());
    toggle.SetToggleState(false);
    controller.ComponentClicked(&toggle, MouseEventOn(toggle, {}));
    EXPECT_FALSE(viewComponent.IsShowingRepaintZones());
}

// A click only schedules the rebuild: the count is 0 until the timer has moved on by
// kRebuildDelayMs, then 1. The bounds are moved away from the default 100, 100 first, so that a
// window reopened at its default place would fail. The window is fetched anew afterwards, since
// the old pointer and the controller reference may no longer be valid.
TEST_F(ViewedDebugTest, RebuildReopensTheDebugWindowWhereItWas)
{
    builder.ShowDebugWindow();
    builder.GetDebugWindow()->setBounds(300, 200, 500, 680);
    DebugController& controller = dynamic_cast<DebugWindow&>(*builder.GetDebugWindow()).GetController();
    controller.ComponentClicked(&controller.GetRebuildButton(),
                                MouseEventOn(controller.GetRebuildButton(), {}));
    EXPECT_EQ(view.rebuilds, 0);

    timer->Advance(DeclarativeUI::BaseView::kRebuildDelayMs);
    EXPECT_EQ(view.rebuilds, 1);
    juce::DocumentWindow* reopened = builder.GetDebugWindow();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getBounds(), juce::Rectangle<int>(300, 200, 500, 680));
    EXPECT_NE(dynamic_cast<DebugWindow*>(reopened), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Debug
