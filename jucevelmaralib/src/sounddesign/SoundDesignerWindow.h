#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class BottomInfoBar;
class SoundDesignerModeController;
class TabPresetValidator;
class ToolbarSoundDesigner;

// The tab frame, tabs on the left: "Validation", then, unless the preset manager hides the
// sound-design tools, "Utilities", "Export" and, for the products 60 and 22, "Reco". Showing a tab tells the
// controller its index; the toolbar's validate button is shown (as "Validate/Refresh") on Validation only.
class Tab : public juce::TabbedComponent {
public:
    Tab(SoundDesignerModeController& controller, ToolbarSoundDesigner& toolbar, float displayWidth,
        float displayHeight);

    void currentTabChanged(int index, const juce::String& name) override;
    TabPresetValidator& GetValidator() { return *mValidator; }

private:
    float mDepth = 40.0f;
    juce::Colour mColour{0xFF27272D};
    SoundDesignerModeController& mController;
    ToolbarSoundDesigner& mToolbar;
    TabPresetValidator* mValidator = nullptr;  // owned by the frame
};

// The window's content: the toolbar on top (1/32 of the height), the bottom bar below (1/24) and
// the tab frame between them.
class ContentWindow : public juce::Component {
public:
    ContentWindow(ToolbarSoundDesigner& toolbar, BottomInfoBar& bottomBar, Tab& tabs);
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::Colour mBackground{0xFF1B1B20};
    ToolbarSoundDesigner& mToolbar;
    BottomInfoBar& mBottomBar;
    Tab& mTabs;
};

// The "Sound Design Manager" window over one controller. The creator calls Init, sets the close
// callback, places and shows it; the close button only calls the callback (which deletes the
// window). Destroying it cancels a running task and waits for the worker (a save waiting for the
// message lock gives up), then deletes the content, the bars, the tabs and last the controller.
class SoundDesignerWindow : public juce::DocumentWindow {
public:
    SoundDesignerWindow(IPresetManager* presetManager, bool notOnTop, float displayWidth,
                        float displayHeight);
    ~SoundDesignerWindow() override;

    void Init();
    void SetOnClose(std::function<void()> onClose) { mOnClose = std::move(onClose); }
    void closeButtonPressed() override;

    SoundDesignerModeController& GetController() { return *mController; }
    Tab& GetTabs() { return *mTabs; }
    ToolbarSoundDesigner& GetToolbar() { return *mToolbar; }
    BottomInfoBar& GetBottomBar() { return *mBottomBar; }

protected:
    virtual std::unique_ptr<SoundDesignerModeController> CreateController();
    virtual std::unique_ptr<Tab> CreateTabs();
    virtual std::unique_ptr<ToolbarSoundDesigner> CreateToolbar();
    virtual std::unique_ptr<BottomInfoBar> CreateBottomBar();

private:
    std::function<void()> mOnClose;
    IPresetManager* mPresetManager;
    std::unique_ptr<SoundDesignerModeController> mController;
    std::unique_ptr<Tab> mTabs;
    std::unique_ptr<ToolbarSoundDesigner> mToolbar;
    std::unique_ptr<BottomInfoBar> mBottomBar;
    std::unique_ptr<ContentWindow> mContent;
    bool mNotOnTop;
    float mDisplayWidth;
    float mDisplayHeight;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
