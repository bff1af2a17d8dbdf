/*
 * Checks the resizer buttons at two levels. WindowResizerTest creates a plain button directly from
 * one XML element and drives it by hand over a fake view, while BuiltResizerTest goes through the
 * real builder and a parameter model, so that registration, binding and clicks are covered too.
 * Both use a view of 1000 x 600, and the expected sizes are that size plus or minus the resize
 * amounts.
 */
#include "jucevelmaralib/src/windows/WindowResizer.h"
#include "jucevelmaralib/src/windows/testing/WindowsTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/LearningMidiManager.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::XmlFixture;

// A resizer button built from its element over a 1000 x 600 view.
class WindowResizerTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    // Resets the view on each call, so that one test can run several cases. The caller still has
    // to call InitAfterAllGUILoaded; until then the button does not react to its toggle state.
    WindowResizerButton& Make(const std::string& element, float scale)
    {
        view.setSize(1000, 600);
        view.requestedHeight = 600;
        view.scale = scale;
        xml = std::make_unique<XmlFixture>(element);
        // The root has to be set before Create, which looks up the view once and keeps the
        // pointer.
        xml->shared.rootComponent = &view;
        button = WindowResizerButton::Create(xml->Root(), "Resizer", xml->shared);
        return *button;
    }

    // Declared before the button, and so destroyed after it, because the button holds a plain
    // pointer to the view.
    Testing::FakeResizableView view;
    std::unique_ptr<XmlFixture> xml;
    std::unique_ptr<WindowResizerButton> button;
};

TEST_F(WindowResizerTest, SwitchingGrowsAndShrinksByTheScaledAmounts)
{
    // The first case adds 200 * 1.5 = 300 to the width. The second adds 3 * 1.25 = 3.75, floored
    // to 3, to the height. The third has no amounts, so the size stays as it is whatever the
    // scale.
    const struct {
        const char* element;
        float scale;
        int width;
        int height;
    } cases[] = {
        {R"(<windowresizerbutton width-resize="200"/>)", 1.5f, 1300, 600},
        {R"(<windowresizerbutton height-resize="3"/>)", 1.25f, 1000, 603},
        {R"(<windowresizerbutton/>)", 2.0f, 1000, 600},
    };
    for (const auto& c : cases) {
        WindowResizerButton& b = Make(c.element, c.scale);
        b.InitAfterAllGUILoaded(xml->shared);
        b.SetToggleState(true);
        EXPECT_EQ(view.getWidth(), c.width) << c.element;
        EXPECT_EQ(view.requestedHeight, c.height) << c.element;
        // Switching off must return to the exact starting size, also in the case where the amount
        // was rounded down.
        b.SetToggleState(false);
        EXPECT_EQ(view.getWidth(), 1000) << c.element;
        EXPECT_EQ(view.requestedHeight, 600) << c.element;
    }
}

TEST_F(WindowResizerTest, AButtonOnAtLoadGrowsOnceAndAgainAfterAResolutionChange)
{
    WindowResizerButton& b = Make(R"(<windowresizerbutton width-resize="100" height-resize="50"/>)", 1.0f);
    b.SetToggleState(true);  // before the GUI is loaded: nothing yet
    EXPECT_EQ(view.getWidth(), 1000);
    b.InitAfterAllGUILoaded(xml->shared);
    EXPECT_EQ(view.getBounds().getWidth(), 1100);
    EXPECT_EQ(view.requestedHeight, 650);
    view.SetViewSize(800, 500);  // what a new resolution sets
    // The view was just set to 800 x 500, and the button is still on, so 100 and 50 are added
    // again.
    b.ResolutionChanged();
    EXPECT_EQ(view.getWidth(), 900);
    EXPECT_EQ(view.requestedHeight, 550);
    // Off takes the width from 900 to 800 and on brings it back to 900, so the growth after the
    // resolution change did not pile up.
    b.SetToggleState(false);
    b.SetToggleState(true);
    EXPECT_EQ(view.getWidth(), 900);
}

TEST_F(WindowResizerTest, AClickToggles)
{
    WindowResizerButton& b = Make(R"(<windowresizerbutton width-resize="10"/>)", 1.0f);
    b.InitAfterAllGUILoaded(xml->shared);
    // The button needs a size so that the press and release at (2, 2) fall inside it.
    b.setSize(20, 20);
    b.mouseDown(Testing::MouseEventAt(b, 2, 2));
    b.mouseUp(Testing::MouseEventAt(b, 2, 2));
    EXPECT_TRUE(b.GetToggleState());
    EXPECT_EQ(view.getWidth(), 1010);
}

TEST_F(WindowResizerTest, WithoutAViewTheRetryStopsAtOnce)
{
    xml = std::make_unique<XmlFixture>(R"(<windowresizerbutton width-resize="10"/>)");
    button = WindowResizerButton::Create(xml->Root(), "Resizer", xml->shared);  // no root view
    button->InitAfterAllGUILoaded(xml->shared);
    button->SetToggleState(true);
    EXPECT_TRUE(button->IsPending());
    EXPECT_TRUE(button->IsRetrying());
    // Called directly, so the test needs no running message loop and does not wait for the 50 ms
    // interval.
    button->timerCallback();
    EXPECT_FALSE(button->IsRetrying());
}

TEST_F(WindowResizerTest, ThePredefinedStyleGivesTheAmounts)
{
    xml = std::make_unique<XmlFixture>(R"(<n><style name="wide" width-resize="40"/>
        <windowresizerbutton predefined-style="wide" height-resize="5"/></n>)");
    // The style is entered in the shared table by hand, under the name that "predefined-style"
    // refers to.
    xml->shared.styles["wide"] = DeclarativeUI::StyleEntry{"wide", {}, xml->Root().first_node("style")};
    const ResizerAttributes read =
        ReadResizerAttributes(*xml->Root().first_node("windowresizerbutton"), xml->shared);
    // The width comes from the style and the height from the element itself, so the two sources
    // are combined attribute by attribute.
    EXPECT_EQ(read.widthResize, 40);
    EXPECT_EQ(read.heightResize, 5);
    EXPECT_EQ(read.view, nullptr);
}

// Resizer buttons built from GUI XML into a 1000 x 600 root view, over a parameter model.
class BuiltResizerTest : public Testing::WindowsBuilderTest {
protected:
    BuiltResizerTest()
    {
        // The components of the base fixture go first, since their root is about to be replaced.
        // The view pointer is taken before the move, and the builder is made last because it is
        // given the new root.
        DestroyComponents();
        auto fresh = std::make_unique<Testing::FakeResizableView>();
        view = fresh.get();
        view->setSize(1000, 600);
        view->requestedHeight = 600;
        root = std::move(fresh);
        builder = std::make_unique<Testing::ModelBuilder>(root.get(), model);
        RegisterWindowComponents(builder->GetFactory());
    }
    // The buttons go before the model they use.
    ~BuiltResizerTest() override { DestroyComponents(); }

    void BuildButton(const std::string& element)
    {
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on to
        // its own checks after a failed build.
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + element + "</components>")))
            << builder->GetLastError();
    }

    Testing::ParameterModel model;
    Testing::FakeResizableView* view = nullptr;
    DeclarativeUI::Testing::LearningMidiManager learning;
};

TEST_F(BuiltResizerTest, AControlledResizerGetsTheBuildersMidiAssignmentManager)
{
    // This builder replaces the one from the constructor in order to pass in the MIDI manager. The
    // new builder's factory needs the window elements registered again.
    builder = std::make_unique<Testing::ModelBuilder>(root.get(), model, &learning);
    RegisterWindowComponents(builder->GetFactory());
    model.Add(1, 0, 0.0f);
    BuildButton(R"(<windowresizerbuttoncontrolled x="0" y="0" w="20" h="20" title="Grow" param="1"
                   width-resize="100" height-resize="40"/>)");
    // The MidiLearn state is what shows that the manager given to the builder reached the button.
    EXPECT_EQ(ComponentAs<WindowResizerButtonControlled>("Grow").GetMidiAssignable(-1).GetLearnState(),
              DeclarativeUI::LearnState::MidiLearn);
}

TEST_F(BuiltResizerTest, AControlledResizerFollowsItsParameter)
{
    // The parameter is already 1 when the button is built, so the button comes up switched on
    // without a click.
    model.Add(1, 0, 1.0f);
    BuildButton(R"(<windowresizerbuttoncontrolled x="0" y="0" w="20" h="20" title="Grow" param="1"
                   width-resize="100" height-resize="40"/>)");
    auto& button = ComponentAs<WindowResizerButtonControlled>("Grow");
    EXPECT_TRUE(button.GetToggleState());
    EXPECT_EQ(view->getWidth(), 1100);  // on when the GUI was loaded: grown once
    EXPECT_EQ(view->requestedHeight, 640);

    // A change made in the model switches the button off, which takes the width from 1100 back to
    // 1000 and the height from 640 to 600.
    model.Set(1, 0.0f);
    EXPECT_EQ(view->getWidth(), 1000);
    EXPECT_EQ(view->requestedHeight, 600);

    Testing::Click(button);  // writes the parameter and grows again
    // Just one write is recorded: the click's 1. The earlier change through Set does not appear in
    // the list.
    EXPECT_THAT(model.Writes(1), testing::ElementsAre(1.0f));
    EXPECT_EQ(view->getWidth(), 1100);
}

TEST_F(BuiltResizerTest, APlainResizerIsAToggleButtonOfTheButtonLibrary)
{
    BuildButton(R"(<windowresizerbutton x="0" y="0" w="20" h="20" title="Grow" width-resize="50"/>)");
    auto& button = ComponentAs<WindowResizerButton>("Grow");
    std::vector<int> status;
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(button.GetSignal(entry, "ToggleStateChanged"));
    // The entry holds the signal as a pointer inside a boost::any, so the cast must name the exact
    // signal type or it throws.
    boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([&](int on) {
        status.push_back(on);
    });
    Testing::Click(button);
    Testing::Click(button);
    // The two clicks report on and then off, and their 50 pixels cancel out; the third click grows
    // the view to 1050.
    EXPECT_THAT(status, testing::ElementsAre(1, 0));
    EXPECT_EQ(view->getWidth(), 1000);
    Testing::Click(button);
    EXPECT_EQ(view->getWidth(), 1050);
}

TEST_F(BuiltResizerTest, BothResizersTakeTheButtonIconWhenAsked)
{
    model.Add(1, 0, 0.0f);
    int built = 0;
    for (const char* element : {"windowresizerbutton", "windowresizerbuttoncontrolled"}) {
        for (const bool asked : {false, true}) {
            // The counter gives the four buttons the titles Grow0 to Grow3, so each lookup finds
            // the button built in the same round.
            const std::string title = "Grow" + std::to_string(built++);
            BuildButton(std::string("<") + element +
                        R"( x="0" y="0" w="40" h="20" param="1" icon-text="a" )" +
                        R"(icon-text-active="b" title=")" + title + R"(" is-icon=")" + (asked ? "1" : "0") +
                        R"("/>)");
            auto& button = ComponentAs<Button>(title);
            // The icon texts are present in all four elements, so it is "is-icon" alone that turns
            // the icon on.
            EXPECT_EQ(button.GetIcon().enabled, asked) << element;
            if (!asked)
                continue;
            // No resize amounts are given here, so switching on changes the icon text and leaves
            // the view's size alone.
            button.SetToggleState(true);
            EXPECT_EQ(button.GetIcon().text, "b") << element;
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
