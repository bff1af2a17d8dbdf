/*
 * Builds a small GUI with components A and B and follows the debug listener through it: attached
 * to each component when the window opens, shared with a follower builder, and gone once the
 * window closes. The window is closed by calling its close button handler directly, which runs the
 * builder's own clean-up. The remaining tests cover the dump of used component names, the hover
 * text of the debug controller and the tutorial listener.
 */
#include "jucevelmaralib/src/UIBuilder/DebugWindow.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

class DebugTest : public BuilderTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can count on A and B
    // being there.
    void SetUp() override
    {
        ASSERT_TRUE(Build(GuiFile(
            R"(<components><smartcomponent title="A" x="0" y="0" w="10" h="10"/><smartcomponent title="B" x="0" y="0" w="10" h="10"/></components>)")));
    }
};

TEST_F(DebugTest, TheDebugWindowListensToEveryComponentUntilItCloses)
{
    builder->ShowDebugWindow();
    juce::DocumentWindow* window = builder->GetDebugWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "Debug Tool Window");
    EXPECT_EQ(window->getBounds().getWidth(), 500);
    // The builder registers "View Component" beside the two from the XML, so the listener has to
    // be on three components.
    for (const char* name : {"A", "B", "View Component"})
        EXPECT_TRUE(builder->IsDebugMarked(&Component(name))) << name;

    // Showing the window again must keep the one that is open.
    builder->ShowDebugWindow();
    EXPECT_EQ(builder->GetDebugWindow(), window);
    EXPECT_TRUE(SmartComponent::IsDebugEditMode());

    // This destroys the window, so the pointer must not be used from here on; the checks below ask
    // the builder.
    window->closeButtonPressed();
    EXPECT_EQ(builder->GetDebugWindow(), nullptr);
    EXPECT_FALSE(SmartComponent::IsDebugEditMode());
    for (const char* name : {"A", "B", "View Component"})
        EXPECT_FALSE(builder->IsDebugMarked(&Component(name))) << name;
}

TEST_F(DebugTest, AFollowerHearsTheDebugWindowUntilRemoved)
{
    // Declared before the follower, so that the root is destroyed after the builder that uses it.
    std::unique_ptr<SmartComponent> otherRoot = NewRoot();
    TestBuilder follower(otherRoot.get());
    const std::string path =
        Write("device.xml",
              GuiFile(R"(<components><smartcomponent title="C" x="0" y="0" w="10" h="10"/></components>)"));
    ASSERT_TRUE(follower.BuildUI(path));
    SmartComponent& c = *follower.FindComponent("C");

    builder->ShowDebugWindow();
    // Added while the window is open, which checks that a new follower catches up. The second
    // opening below checks that a known follower is told.
    builder->AddDebugFollower(&follower);
    EXPECT_TRUE(follower.IsDebugMarked(&c));
    builder->GetDebugWindow()->closeButtonPressed();
    EXPECT_FALSE(follower.IsDebugMarked(&c));

    builder->ShowDebugWindow();
    EXPECT_TRUE(follower.IsDebugMarked(&c));
    // Also needed for the end of the test: the builder keeps a plain pointer and outlives this
    // local follower.
    builder->RemoveDebugFollower(&follower);
    EXPECT_FALSE(follower.IsDebugMarked(&c));
    EXPECT_TRUE(builder->IsDebugMarked(&Component("A")));
}

TEST_F(DebugTest, UsedComponentsAreDumpedWhileRecorded)
{
    Velmara::Testing::TempFolder folder;
    const auto file = folder.Path() / "usedcomponents_main_gui.csv";
    builder->GetShared().usedComponents = {"slider", "ISlider"};
    EXPECT_FALSE(builder->DumpUsedComponents(folder.Path(), "main"));
    EXPECT_FALSE(std::filesystem::exists(file));

    builder->GetShared().recordUsedComponents = true;
    EXPECT_TRUE(builder->DumpUsedComponents(folder.Path(), "main"));
    // The names come out sorted, with uppercase before lowercase, so ISlider precedes slider
    // although it was given second.
    EXPECT_EQ(Velmara::Testing::ReadFile(file), "ISlider,slider,");
    // The subfolder does not exist and is not created, so the write fails and the result is false.
    EXPECT_FALSE(builder->DumpUsedComponents(folder.Path() / "missing", "main"));
    builder->GetShared().recordUsedComponents = false;
}

TEST_F(DebugTest, TheDebugControllerShowsTheComponentItHears)
{
    builder->ShowDebugWindow();
    // The cast to a reference throws if the window is not the inspector, for example when another
    // maker has been set.
    DebugController& controller = dynamic_cast<DebugWindow&>(*builder->GetDebugWindow()).GetController();
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &Component("A"), &Component("A"), juce::Time(), {}, juce::Time(),
                                 1, false);
    controller.MouseEntered(&Component("A"), event);
    EXPECT_EQ(controller.GetShownText(), "hovered: A");
}

TEST_F(DebugTest, AListenerSetTwiceIsAddedOnce)
{
    ISmartComponentListener listener("tool");
    builder->SetTutorialEditorListener(&listener);
    builder->SetTutorialEditorListener(&listener);
    // Three are A, B and "View Component"; a second registration would show up as a higher count.
    EXPECT_EQ(listener.ListenedComponents().size(), 3u);
    // The listener is a local object, so it has to be detached before it goes out of scope.
    builder->SetTutorialEditorListener(nullptr);
    EXPECT_TRUE(listener.ListenedComponents().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
