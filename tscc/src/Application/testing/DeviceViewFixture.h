#pragma once

// Test support: the control center on one simulated unit, its device view driven by mouse events,
// with the memory writes the unit received as the state controller tests state them.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

class DeviceViewFixture : public ::testing::Test {
protected:
    // One unit of the model, serial "<model>SIM0001".
    explicit DeviceViewFixture(const std::string& model) : serial(model + "SIM0001"), harness(model, serial)
    {}
    explicit DeviceViewFixture(const HarnessUnit& unit)
        : serial(unit.serial), harness(std::vector<HarnessUnit>{unit})
    {}

    // Starts the program and waits until its device view shows the unit's state.
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("IsInit") == 1.0f; }))
            << harness.LogText();
    }

    // Clicks the page's button and waits until the page shows.
    void OpenPage(const std::string& button, const std::string& page)
    {
        JuceVelmaraLib::DeclarativeUI::SmartComponent& component = harness.Get(button);
        harness.Mouse().Click(component, SyntheticMouse::Centre(component));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(page).isShowing(); })) << page;
    }

    // Clicks the centre of the component.
    void Click(const std::string& title)
    {
        juce::Component& component = harness.Get(title);
        harness.Mouse().Click(component, SyntheticMouse::Centre(component));
    }

    // With $TESSARO_SCREENSHOT_DIR set, saves the window there as that PNG file.
    void SaveWindowIfAsked(const std::string& fileName)
    {
        juce::Component& window = *harness.View().getTopLevelComponent();
        EXPECT_TRUE(SaveScreenshotIfAsked(
            [&] { return window.createComponentSnapshot(window.getLocalBounds()); }, fileName))
            << fileName;
    }

    // Drags the slider from its centre far past its top (up) or its bottom.
    void DragToTheEnd(const std::string& slider, bool up)
    {
        JuceVelmaraLib::DeclarativeUI::SmartComponent& component = harness.Get(slider);
        const juce::Point<float> centre = SyntheticMouse::Centre(component);
        const float distance = 4.0f * static_cast<float>(component.getHeight() + 100);
        harness.Mouse().Drag(component, centre, centre.translated(0.0f, up ? -distance : distance));
    }

    // Ctrl+2 opens the mixer page, Ctrl+1 the inputs, Ctrl+, the settings.
    void ExpectTheShortcutsOpenThePagesAndTheSettings()
    {
        const auto press = [this](int key) {
            harness.View().keyPressed(juce::KeyPress(key, juce::ModifierKeys::ctrlModifier, 0));
        };
        const auto shows = [this](const std::string& title) {
            return harness.PumpUntil([&] { return harness.Get(title).isShowing(); });
        };
        press('2');
        EXPECT_TRUE(shows("Mixer Page"));
        EXPECT_FALSE(harness.Get("IO Page").isShowing());
        press('1');
        EXPECT_TRUE(shows("IO Page"));
        EXPECT_FALSE(harness.Get("Settings Window").isShowing());
        press(',');
        EXPECT_TRUE(shows("Settings Window"));
    }

    std::vector<MemWrite> Writes() const { return AsMemWrites(MemoryWrites(harness.Sim())); }

    // Waits until the last writes the unit received are the expected ones, in order.
    bool WaitForLastWrites(const std::vector<MemWrite>& expected)
    {
        return harness.PumpUntil([&] {
            const std::vector<MemWrite> writes = Writes();
            return writes.size() >= expected.size() &&
                   std::equal(expected.begin(), expected.end(),
                              writes.end() - static_cast<long>(expected.size()));
        });
    }

    const std::string serial;
    ApplicationHarness harness;
};

}  // namespace Velmara::Tessaro::Testing
