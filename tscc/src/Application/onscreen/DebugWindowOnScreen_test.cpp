// The debug window opened from the settings menu, with "debugmode.txt" in the user data folder, as
// a hand opens it (the X server's pointer on the gear and the menu): in each skin, chosen in the
// rack's settings with the pointer too, the display shows the texts of its titles and labels.
// An Alt-click there, with the X server's keyboard holding Alt, picks a unit's component for the
// debug window and its widget editor.

#include "basictools/platform/KnownFolders.h"
#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/debug/DebugController.h"
#include "jucevelmaralib/src/debug/SmartComponentMover.h"
#include "jucevelmaralib/src/debug/SmartComponentParamEditor.h"
#include "jucevelmaralib/src/debug/WidgetEditorWindow.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"
#include "tscc/src/Application/onscreen/testing/SettingsMenuByHand.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ColourDistance.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

// The components below the root whose names end with the suffix, depth first.
void CollectNamed(juce::Component& root, const std::string& suffix, std::vector<juce::Component*>& found)
{
    for (juce::Component* child : root.getChildren()) {
        if (child->getName().endsWith(juce::String(suffix)))
            found.push_back(child);
        CollectNamed(*child, suffix, found);
    }
}

// The points of the component's part inside the window content, in the component's coordinates,
// where the display shows a colour far from that part's most common colour (its background): the
// strokes of a text that can be read there.
std::vector<juce::Point<int>> ContrastingPointsOnScreen(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                                                        juce::Component& content, juce::Component& component)
{
    const juce::Image window = screen.Grab(content);
    const juce::Rectangle<int> area = content.getLocalArea(&component, component.getLocalBounds())
                                          .getIntersection(content.getLocalBounds());
    if (!window.isValid() || area.isEmpty())
        return {};
    const JuceVelmaraLib::Testing::ImagePixels pixels(window);
    std::map<juce::uint32, int> counts;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ++counts[pixels.At(x, y).getARGB()];
    juce::uint32 background = counts.begin()->first;
    for (const auto& [argb, count] : counts)
        if (count > counts[background])
            background = argb;
    std::vector<juce::Point<int>> contrasting;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (Testing::ColourDistance(pixels.At(x, y), juce::Colour(background)) > 150)
                contrasting.push_back(component.getLocalPoint(&content, juce::Point<int>(x, y)));
    return contrasting;
}

int ContrastingPixelsOnScreen(const JuceVelmaraLib::Testing::ScreenPixels& screen, juce::Component& content,
                              juce::Component& component)
{
    return static_cast<int>(ContrastingPointsOnScreen(screen, content, component).size());
}

class DebugWindowByHand : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pointer.IsAvailable())
            GTEST_SKIP() << "needs a display";
        pointer.Park();
        const std::optional<std::string> userData =
            ::Velmara::Platform::FindFolder(::Velmara::Platform::Folder::UserData);
        ASSERT_TRUE(userData.has_value());
        std::filesystem::create_directories(*userData);
        std::ofstream(*userData + "/debugmode.txt").close();
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    }

    void ChooseSkin(const std::string& skin)
    {
        const juce::Component::SafePointer<juce::Component> before(
            harness.View().GetDeviceBuilder()->GetRoot());
        ASSERT_TRUE(pointer.Click(harness.Get("Preferences Button"))) << pointer.State();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.Get("Settings Window").isShowing(); }));
        ASSERT_TRUE(Testing::ChooseInMenuOf(pointer, harness, harness.Get("Settings Skin"), {skin}))
            << pointer.State();
        ASSERT_TRUE(harness.PumpUntil([&] {
            return before == nullptr && harness.DeviceViewShows() && harness.ValueOf("IsInit") == 1.0f;
        })) << harness.LogText();
        ASSERT_EQ(harness.View().GetDeviceBuilder()->GetShared().currentSkin, skin);
    }

    // From the settings menu by hand; then the display shows its content as it paints.
    void OpenTheDebugWindow()
    {
        ASSERT_TRUE(Testing::ChooseInSettingsMenu(pointer, harness, {"Open Debug Window "}))
            << pointer.State();
        auto* window = dynamic_cast<JuceVelmaraLib::Debug::DebugWindow*>(
            harness.View().GetBaseBuilder()->GetDebugWindow());
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(harness.PumpUntil([&] { return window->isShowing(); }));
        // Without a window manager the main window, which takes the focus back when the menu closes,
        // may lie over it: it is raised as a window manager raises a window that opens.
        window->toFront(false);
        shownContent = &window->GetController();
        ASSERT_TRUE(harness.PumpUntil([&] {
            return Testing::MismatchOnScreen(screen, *shownContent) < 0.01;
        })) << Testing::MismatchOnScreen(screen, *shownContent);
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
    Testing::ApplicationHarness harness{"TSRack16", "TSRack16SIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    juce::Component* shownContent = nullptr;  // the debug window's, once opened
};

class DebugWindowOnScreen : public DebugWindowByHand, public ::testing::WithParamInterface<const char*> {};

// The debug window and the widget editor opened by hand; an Alt-click with the X server's pointer
// and keyboard on a switch of the unit's GUI, which a loop of its file makes, picks it for the
// mover without switching it, and the widget editor shows the element it was built from.
TEST_F(DebugWindowByHand, AnAltClickPicksADeviceSwitchAndTheWidgetEditorShowsItsElement)
{
    JuceVelmaraLib::Testing::RealKeyboard keyboard;
    ASSERT_TRUE(keyboard.IsOpen());
    ASSERT_NO_FATAL_FAILURE(OpenTheDebugWindow());
    auto& window =
        dynamic_cast<JuceVelmaraLib::Debug::DebugWindow&>(*harness.View().GetBaseBuilder()->GetDebugWindow());
    JuceVelmaraLib::Debug::DebugController& controller = window.GetController();
    ASSERT_TRUE(pointer.Click(controller.GetWidgetEditorButton())) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] {
        return controller.GetWidgetEditorWindow() && controller.GetWidgetEditorWindow()->isShowing();
    }));
    JuceVelmaraLib::Debug::WidgetEditorWindow& editorWindow = *controller.GetWidgetEditorWindow();
    ASSERT_NE(editorWindow.GetEditor(), nullptr) << harness.LogText();

    JuceVelmaraLib::DeclarativeUI::SmartComponent& phase = harness.Get("Analog In 3 Phase");
    ASSERT_TRUE(harness.PumpUntil([&] { return phase.isShowing(); }));
    // Both tool windows aside, as a hand drags them, so that the pointer reaches the switch.
    const juce::Rectangle<int> target = phase.getScreenBounds();
    window.setTopLeftPosition(target.getRight() + 40, target.getY());
    editorWindow.setTopLeftPosition(target.getRight() + 40, target.getY());
    const float before = harness.ValueOf("PhaseBackLine_2");

    keyboard.Hold("Alt_L");
    const bool clicked = pointer.Click(phase);
    keyboard.LetGo("Alt_L");
    ASSERT_TRUE(clicked) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] { return controller.GetSelected() == &phase; }));
    EXPECT_EQ(controller.GetMover().FindAttributeEditor("title")->GetEntryText(), "Analog In 3 Phase");
    EXPECT_EQ(harness.ValueOf("PhaseBackLine_2"), before);
    EXPECT_EQ(controller.GetParamEditor().FindAttributeEditor("param")->GetEntryText(), "PhaseBackLine_2");

    auto* code = editorWindow.GetEditor()->GetOwnedChildAs<JuceVelmaraLib::CodeBox>("component-editor", true);
    ASSERT_NE(code, nullptr);
    EXPECT_NE(code->GetEditor().getText().toStdString().find(R"(title="Analog In ${n} Phase")"),
              std::string::npos);
    auto* file = editorWindow.GetEditor()->FindOwnedChild("component-editor-filename", true);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetText(), "devices/TSRack16/gui.xml");
}

TEST_P(DebugWindowOnScreen, ShowsTheTextsOfItsTitlesAndLabels)
{
    const std::string skin = GetParam();
    if (skin != harness.View().GetDeviceBuilder()->GetShared().currentSkin) {
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
    }

    ASSERT_NO_FATAL_FAILURE(OpenTheDebugWindow());
    juce::Component& content = *shownContent;

    std::vector<juce::Component*> texts;
    for (const char* suffix : {"_title", "_inTitle", "_label"})
        CollectNamed(content, suffix, texts);
    ASSERT_GE(texts.size(), 3u) << "the mover's, the parameter editor's and the log level editor's titles";
    const auto pixelsOf = [&](juce::Component& text) {
        return ContrastingPixelsOnScreen(screen, content, text);
    };
    const auto readable = [&](juce::Component& text) { return pixelsOf(text) >= 20; };
    harness.PumpUntil(
        [&] { return std::all_of(texts.begin(), texts.end(), [&](auto* text) { return readable(*text); }); },
        std::chrono::seconds(20));
    for (juce::Component* text : texts)
        EXPECT_TRUE(readable(*text)) << text->getName() << ": " << pixelsOf(*text)
                                     << " pixels of its text shown";
    EXPECT_EQ(harness.ErrorLines(), std::vector<std::string>());
}

// Each row's name is laid out whole in its label ("display_name" is the widest) and the display
// shows its strokes up to the end of its last letter.
TEST_P(DebugWindowOnScreen, ShowsTheNamesOfItsRowsWhole)
{
    const std::string skin = GetParam();
    if (skin != harness.View().GetDeviceBuilder()->GetShared().currentSkin) {
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
    }
    ASSERT_NO_FATAL_FAILURE(OpenTheDebugWindow());

    std::vector<juce::Component*> labels;
    CollectNamed(*shownContent, "_label", labels);
    const auto named = [&](const std::string& name) {
        return std::any_of(labels.begin(), labels.end(), [&](juce::Component* label) {
            return label->getName().toStdString() == name + "_label";
        });
    };
    ASSERT_TRUE(named("display_name") && named("Category") && named("title"));
    for (juce::Component* component : labels) {
        auto& label = dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(*component);
        SCOPED_TRACE(label.GetName());
        EXPECT_TRUE(Testing::ShowsWholeText(label))
            << label.Text().GetLayout().getNumGlyphs() << " letters placed";
        const int lastLetterEnd =
            static_cast<int>(label.Text().GetLayout().getBoundingBox(0, -1, true).getRight());
        int strokesEnd = 0;
        harness.PumpUntil(
            [&] {
                for (const juce::Point<int>& point : ContrastingPointsOnScreen(screen, *shownContent, label))
                    strokesEnd = std::max(strokesEnd, point.x + 1);
                return strokesEnd >= lastLetterEnd - 2;
            },
            std::chrono::seconds(20));
        EXPECT_GE(strokesEnd, lastLetterEnd - 2);
        EXPECT_LE(strokesEnd, label.getWidth());
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, DebugWindowOnScreen, ::testing::Values("Default", "Light"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
