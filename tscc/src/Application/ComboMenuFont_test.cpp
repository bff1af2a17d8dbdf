// A combo box's menu through the window at each size of the settings menu's "Resize Window": the
// menu opened from the TSRack16's clock source box draws its items at the box's own text size.
// With $TESSARO_SCREENSHOT_DIR set, the menu open at 100 % is saved there as "ComboMenu.png".

#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kBox = "Clock Source Choice";

// JUCE draws an item's text at the row height over 1.4 (the look and feel's item drawing).
constexpr float kRowToText = 1.4f;

// The showing menu window JUCE opened: a desktop window other than the program's.
juce::Component* ShowingMenuWindow(const juce::Component& programWindow)
{
    juce::Desktop& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i) {
        juce::Component* window = desktop.getComponent(i);
        if (window != &programWindow && window->isShowing() && window->getNumChildComponents() > 0)
            return window;
    }
    return nullptr;
}

class ComboMenuFont : public ::testing::Test {
protected:
    juce::Component& Window() const { return *harness.View().getTopLevelComponent(); }

    // The program's window as painted, the menu's window painted over it where it shows.
    juce::Image WindowWithTheMenu(juce::Component& menu) const
    {
        juce::Image shot = Window().createComponentSnapshot(Window().getLocalBounds());
        juce::Graphics g(shot);
        const juce::Point<int> at = menu.getScreenPosition() - Window().getScreenPosition();
        g.drawImageAt(menu.createComponentSnapshot(menu.getLocalBounds()), at.x, at.y);
        return shot;
    }

    // Opens the box's menu in a window as JUCE shows it and answers the heights of its rows, after
    // `whileOpen` ran on the menu's window.
    std::vector<int> RowHeightsOfTheMenu(const std::function<void(juce::Component&)>& whileOpen)
    {
        std::vector<int> heights;
        const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
            [&](juce::PopupMenu& menu, const juce::PopupMenu::Options& options) {
                menu.showMenuAsync(options);
                juce::Component* shown = nullptr;
                if (!harness.PumpUntil([&] { return (shown = ShowingMenuWindow(Window())) != nullptr; }))
                    return 0;
                const juce::Component::SafePointer<juce::Component> window(shown);
                for (juce::Component* row : window->getChildren())
                    heights.push_back(row->getHeight());
                whileOpen(*window);
                juce::PopupMenu::dismissAllActiveMenus();
                harness.PumpUntil([&] { return window == nullptr || !window->isShowing(); });
                return 0;
            });
        auto& box = harness.Get(kBox);
        harness.Mouse().Click(box, Testing::SyntheticMouse::Centre(box));
        return heights;
    }

    Testing::ApplicationHarness harness{"TSRack16", "TSRSIM0001"};
};

TEST_F(ComboMenuFont, TheItemsAreDrawnAtTheBoxsTextSizeAtEveryWindowSize)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(kBox).isShowing(); }));
    const std::vector<std::string> sizes = harness.View().GetResolutions();
    for (std::size_t step = 0; step < sizes.size(); ++step) {
        SCOPED_TRACE(sizes[step]);
        ASSERT_TRUE(harness.ChooseWindowSize(step));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(kBox).isShowing(); }));
        const float textHeight = harness.Get(kBox).Text().GetFont().getHeight();
        const std::vector<int> rows = RowHeightsOfTheMenu([&](juce::Component& window) {
            if (sizes[step] == "100%") {
                EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return WindowWithTheMenu(window); },
                                                           "ComboMenu.png"));
            }
        });
        ASSERT_GE(rows.size(), 2u) << "no menu shown";
        for (const int row : rows)
            EXPECT_NEAR(static_cast<float>(row) / kRowToText, textHeight, 1.0f)
                << row << " px rows for text of " << textHeight << " px";
    }
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

}  // namespace
}  // namespace Velmara::Tessaro
