#pragma once

#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/GallerySoundDesign.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/Preset/PresetData.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"
#include "jucevelmaralib/src/sounddesign/ToolTabs.h"
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"

#include "basictools/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery::Testing {

// The "Sound-design manager" page's window, opened by a click on one of the page's buttons, over
// the gallery's preset library; the bottom bar's timer runs on the test's clock. The window is
// opened, its tabs shown and its boxes' items chosen with the X server's pointer.
class GallerySoundDesignTest : public GalleryTest {
protected:
    enum Tabs { kValidation, kUtilities, kExport, kReco };

    // The pointer starts in the screen's far corner, away from the window.
    GallerySoundDesignTest()
    {
        if (mPointer.IsAvailable())
            mPointer.Park(juce::Desktop::getInstance().getDisplays().getTotalBounds(true).getBottomRight() -
                          juce::Point<int>(1, 1));
    }
    // The window goes with the page, before the clock its bar's timer runs on; its looks' fonts
    // before JUCE.
    ~GallerySoundDesignTest() override
    {
        mView.reset();
        JuceVelmaraLib::AFont::DestroyInstance();
    }

    // The window the button opens through the opener component of that title.
    JuceVelmaraLib::SoundDesignManager::SoundDesignerWindow& OpenWindow(
        const std::string& button = "Open Sound Design", const std::string& opener = "Sound Design")
    {
        ShowPageTitled(OpenShipped(), "Sound-design manager");
        mOpener = opener;
        PointerClick(PageComponent(button));
        JuceVelmaraLib::SoundDesignManager::SoundDesignerWindow* window = Opener().GetWindow();
        if (window == nullptr)
            throw std::runtime_error("no sound-design window");
        return *window;
    }
    // The window open on the tab, the pack chosen there.
    template <typename Page>
    Page& OpenOnPack(int tab, const std::string& pack)
    {
        OpenWindow();
        Page& page = ShowTab<Page>(tab);
        ChoosePack(pack);
        FinishTask();
        return page;
    }
    GallerySoundDesign& Opener() { return dynamic_cast<GallerySoundDesign&>(PageComponent(mOpener)); }
    JuceVelmaraLib::SoundDesignManager::SoundDesignerWindow& Window() { return *Opener().GetWindow(); }
    JuceVelmaraLib::SoundDesignManager::SoundDesignerModeController& Controller()
    {
        return Window().GetController();
    }
    GalleryPresetLibrary& Library() { return mView->GetPresetLibrary(); }
    std::filesystem::path ExportFolder() { return Library().GetSoundDesignExportFolder(); }
    // The folder of every product's presets.
    std::filesystem::path PresetsRoot() { return Library().GetProductFolder().parent_path(); }

    template <typename Page>
    Page& ShowTab(int index)
    {
        PointerClick(*Window().GetTabs().getTabbedButtonBar().getTabButton(index));
        return dynamic_cast<Page&>(*Window().GetTabs().getTabContentComponent(index));
    }
    // A click of the server's pointer on the component.
    void PointerClick(juce::Component& component)
    {
        ASSERT_TRUE(mPointer.Click(component)) << mPointer.State();
    }
    // The box's list opened by a click and the item of that text clicked.
    void Choose(juce::ComboBox& box, const std::string& text)
    {
        ASSERT_TRUE(mPointer.ChooseFrom(box, text)) << mPointer.State();
        ASSERT_EQ(box.getText().toStdString(), text);
    }
    // The pack chosen in the toolbar's selector (a press refills its list).
    void ChoosePack(const std::string& pack) { Choose(Window().GetToolbar().GetPackSelector(), pack); }
    // Serves the message thread while the task runs (its saves need it), then shows how it ended.
    std::string FinishTask()
    {
        while (Controller().GetTaskState() == JuceVelmaraLib::SoundDesignManager::TaskState::Running)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        Controller().WaitForWorker();
        mClock.Advance(JuceVelmaraLib::SoundDesignManager::BottomInfoBar::kTimerIntervalMs);
        return Window().GetBottomBar().GetLabel().getText().toStdString();
    }
    void SaveWindowWhenAsked(const std::string& name)
    {
        const char* folder = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        juce::Component& content = *Window().getContentComponent();
        SavePng(content.createComponentSnapshot(content.getLocalBounds(), false),
                std::filesystem::path(folder) / (name + ".png"));
    }
    static JuceVelmaraLib::PresetData ReadPreset(const std::filesystem::path& path)
    {
        JuceVelmaraLib::PresetData preset;
        if (!JuceVelmaraLib::PresetData::ReadPresetFile(path, preset, 0))
            throw std::runtime_error("no preset " + path.string());
        return preset;
    }

    Velmara::Testing::IsolatedHome mHome;
    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
    JuceVelmaraLib::Testing::ServerPointer mPointer;
    std::string mOpener = "Sound Design";
};

}  // namespace Velmara::Gallery::Testing
