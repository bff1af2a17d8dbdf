#pragma once

// Test support of the sound-design window's widgets: JUCE, widget timers on a manual clock, a
// temporary folder, a preset manager whose browser answers the pack queries, and issue makers.

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/sounddesign/testing/SoundDesignFakes.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib::SoundDesignManager::Testing {

class SoundDesignUiTest : public ::testing::Test {
protected:
    SoundDesignUiTest()
    {
        auto owned = std::make_unique<FakePackBrowser>(folder.Path().string());
        browser = owned.get();
        manager.SetPresetBrowserController(std::move(owned));
    }
    // The widgets are gone: the fonts their looks loaded go before JUCE.
    ~SoundDesignUiTest() override { AFont::DestroyInstance(); }

    // A preset of the pack written into the folder.
    std::filesystem::path AddPreset(const std::string& pack, const std::string& name, const std::string& file)
    {
        PresetData preset;
        preset.id = PresetDataId(pack, name, "Lead", "Designer");
        preset.id.comment = "A bright lead.";
        preset.id.isFactory = true;
        const auto path = folder.Path() / (file + ".preset");
        browser->AddPreset(pack, preset, path);
        return path;
    }

    static ValidationIssue MakeIssue(int code, const std::string& message, const std::string& name = "Pad")
    {
        ValidationIssue issue;
        issue.code = code;
        issue.message = message;
        issue.path = "/presets/" + name;
        issue.preset.id = PresetDataId("Bank", name, "Keys", "Ann");
        return issue;
    }

    // The window's content as "<name>.png" in $TESSARO_GALLERY_SCREENSHOTS, when it is set.
    static void SaveWhenAsked(juce::DocumentWindow& window, const std::string& name)
    {
        const char* folderName = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
        if (folderName == nullptr || *folderName == '\0')
            return;
        window.setVisible(true);
        juce::Component& content = *window.getContentComponent();
        const juce::Image image = content.createComponentSnapshot(content.getLocalBounds(), false);
        juce::File target = juce::File(folderName).getChildFile(name + ".png");
        target.deleteFile();
        juce::FileOutputStream stream(target);
        ASSERT_TRUE(stream.openedOk()) << target.getFullPathName();
        juce::PNGImageFormat().writeImageToStream(image, stream);
    }

    DeclarativeUI::Testing::PoseAsStandaloneApplication standalone;  // windows without a window manager
    juce::ScopedJuceInitialiser_GUI juce;
    DeclarativeUI::Testing::ManualWidgetClock clock;
    Velmara::Testing::TempFolder folder;
    SoundDesignPresetManager manager;
    FakePackBrowser* browser = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager::Testing
