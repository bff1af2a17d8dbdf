// The control center started with program data whose base GUI file is cut short: the display shows
// the framework's alert offering to reinstall, and once "Cancel" is clicked with the X server's
// pointer, the window's error panel with the error of the file, over nothing the failed build made.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/onscreen/testing/DamagedProgramData.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ChangedProgramData.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::ViewComp;

// The framework's alert box that shows; null when none does.
juce::AlertWindow* ShownAlert()
{
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*>(juce::TopLevelWindow::getTopLevelWindow(i));
            alert != nullptr && alert->isShowing())
            return alert;
    return nullptr;
}

// The box's buttons' texts from left to right.
std::vector<std::string> ButtonTexts(const juce::AlertWindow& alert)
{
    std::vector<juce::Button*> buttons;
    for (juce::Component* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::Button*>(child))
            buttons.push_back(button);
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->getX() < b->getX(); });
    std::vector<std::string> texts;
    for (juce::Button* button : buttons)
        texts.push_back(button->getButtonText().toStdString());
    return texts;
}

juce::Button* ButtonOf(const juce::AlertWindow& alert, const std::string& text)
{
    for (juce::Component* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::Button*>(child);
            button && button->getButtonText() == text.c_str())
            return button;
    return nullptr;
}

class DamagedBaseGuiOnScreen : public ::testing::Test, protected Testing::OnDamagedProgramData {
protected:
    void SetUp() override
    {
        if (!UseDamagedFile("gui_base.xml", Testing::ShippedFileCutInHalf("gui_base.xml")))
            GTEST_SKIP() << "needs a display";
        ASSERT_TRUE(harness.Start()) << harness.LogText();
    }

    void TearDown() override
    {
        // A box a failed test left goes before the program does.
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        harness.PumpUntil([] { return ShownAlert() == nullptr; });
    }
};

TEST_F(DamagedBaseGuiOnScreen, ShowsTheAlertThenTheErrorPanel)
{
    juce::AlertWindow* alert = nullptr;
    ASSERT_TRUE(harness.PumpUntil([&] { return (alert = ShownAlert()) != nullptr; })) << harness.LogText();
    EXPECT_EQ(alert->getName().toStdString(), ViewComp::kLoadErrorTitle);
    EXPECT_EQ(alert->getDescription().toStdString(),
              std::string(ViewComp::kLoadErrorTitle) + ". " + ViewComp::kLoadErrorMessage);
    EXPECT_EQ(alert->getAlertType(), juce::MessageBoxIconType::InfoIcon);
    EXPECT_THAT(ButtonTexts(*alert), ::testing::ElementsAre("Reinstall", "Cancel"));
    EXPECT_TRUE(
        harness.PumpUntil([&] { return Testing::ShownAsPainted(screen, {alert}); }, std::chrono::seconds(20)))
        << Testing::MismatchesOnScreen(screen, {alert});

    TessaroView& view = harness.View();
    EXPECT_FALSE(view.IsGuiReady());
    const std::string error = LoggedError("[XML] Error on parse file ");
    EXPECT_THAT(error,
                ::testing::StartsWith("[XML] Error on parse file gui_base.xml : Failed to parse file: "));
    EXPECT_EQ(view.ShownError(), error);
    // What the failed build made went with its builder.
    EXPECT_EQ(view.GetBaseBuilder(), nullptr);
    EXPECT_EQ(view.GetViewComp().GetOwnedChildCount(), 0u);

    juce::Button* cancel = ButtonOf(*alert, "Cancel");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(pointer.Click(*cancel)) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([] { return ShownAlert() == nullptr; }));
    EXPECT_TRUE(
        harness.PumpUntil([&] { return Testing::ShownAsPainted(screen, {&view}); }, std::chrono::seconds(20)))
        << Testing::MismatchesOnScreen(screen, {&view});
    // The panel: a white frame round a black box in the middle of the dimmed view.
    const int w = view.getWidth();
    const int h = view.getHeight();
    EXPECT_EQ(JuceVelmaraLib::Testing::ShownAt(screen, view, {w / 4, h / 2}), juce::Colours::white);
    EXPECT_EQ(JuceVelmaraLib::Testing::ShownAt(screen, view, {w / 4 + 3, 3 * h / 4 - 3}),
              juce::Colour(0xff000000));
    EXPECT_FALSE(view.IsGuiReady());
}

}  // namespace
}  // namespace Velmara::Tessaro
