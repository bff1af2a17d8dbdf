#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignWindowOpener.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <string>

namespace Velmara::JuceVelmaraLib {
class Button;
class IPresetManager;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Tessaro {

class TessaroController;
class TessaroUIBuilder;

// What the toolbar's menu asks of the main view.
class ITessaroToolbarHost {
public:
    virtual ~ITessaroToolbarHost() = default;
    // Selects a window size step (an index of the base GUI's resolutions).
    virtual void SetSizeIndex(unsigned index) = 0;
    // Rebuilds the whole GUI later (the toolbar goes with it).
    virtual void RequestGuiRebuild() = 0;
};

// The toolbar of the base GUI ("tessaro-toolbar"). A click that toggles its child
// "Toolbar_Settings_Button" on opens the settings menu: window size, language, manual, the tour
// (the tutorial "01_Tour" played by the runner "Tutorial"), shortcuts, about, software updates and,
// while the developer mode "debug" is on, the builder's debug window; while "tutoeditormode.txt" is
// in the user data folder, the tutorial editor; while the preset manager offers it
// ("sounddesignmode.txt" in the user data folder), the sound-design window.
// The menu is built and its result handled apart from showing it.
class TessaroToolbar : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                       public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    enum MenuId {
        kManual = 1,
        kShortcuts = 2,
        kAbout = 3,
        kTour = 4,
        kFirstSize = 201,
        kFirstLanguage = 301,
        kUpdatesOn = 501,
        kUpdatesOff = 502,
        kDebugWindow = 601,
        kTutoEditorWindow = 602,
        kSoundDesignWindow = 603,
    };

    explicit TessaroToolbar(const std::string& name);
    ~TessaroToolbar() override;

    void SetController(TessaroController* controller) { mController = controller; }
    void SetBuilder(TessaroUIBuilder* builder) { mBuilder = builder; }
    void SetHost(ITessaroToolbarHost* host) { mHost = host; }
    void SetPopupItemHeight(int height) { mPopupItemHeight = height; }
    int GetPopupItemHeight() const { return mPopupItemHeight; }

    void UpdateAfterChildrenLoading() override;
    void ComponentClicked(JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
                          const juce::MouseEvent& event) override;

    virtual void BuildSettingsMenu(juce::PopupMenu& menu);
    // False for an id the menu does not have, or without a controller. Errors are logged.
    virtual bool HandleSettingsMenuResult(int id);

    static constexpr const char* kSettingsButton = "Toolbar_Settings_Button";
    // The developer mode (marker file "debugmode.txt") that offers the debug window.
    static constexpr const char* kDebugMode = "debug";
    // The developer mode ("tutoeditormode.txt") that offers the tutorial editor over this GUI.
    static constexpr const char* kTutoEditorMode = "tutoeditor";
    // The tutorial the "Tour" entry plays.
    static constexpr const char* kTourName = "01_Tour";

private:
    bool HandleChoice(int id);
    void OpenManual();
    // False (logged) when the GUI has no tutorial runner.
    bool StartTour();
    // Logs that no program could be started for the manual and tells the user.
    void ReportManualNotOpened(const std::string& path);
    void ChooseLanguage(const std::string& language);
    // The builder's preset manager; null without a builder.
    JuceVelmaraLib::IPresetManager* PresetManager() const;

    TessaroController* mController = nullptr;
    TessaroUIBuilder* mBuilder = nullptr;
    ITessaroToolbarHost* mHost = nullptr;
    JuceVelmaraLib::Button* mSettingsButton = nullptr;
    int mPopupItemHeight = 0;
    float mItemHeightRatio = 0.0f;
    std::array<juce::DrawableText, 6> mIcons;
    JuceVelmaraLib::SoundDesignManager::SoundDesignWindowOpener mSoundDesignWindow;
    boost::signals2::signal<void()> mOpenShortcuts;
    boost::signals2::signal<void()> mOpenAbout;
};

}  // namespace Velmara::Tessaro
