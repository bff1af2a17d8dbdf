#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/PresetWidgets/PresetStripWindow.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetManager.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

class IPresetManager;
class MessagePopup;

// A strip of envelope preset buttons (element "msegpresetbrowser"), a few at a time in fixed slots
// between two scroll buttons. Attributes: "param" (its first parameter chooses the envelope block
// to load into), "scroll-step" (presets one scroll click moves, default 1; below 1 counts as 1),
// "index-at-zero" (the parameter's index is the block itself; by default the index minus one, so
// its first item selects no block). Owned children, the strip's name N first: N "_ScrollLeft" and
// N "_ScrollRight" (required), N "_Slot1", "_Slot2"... and N "_Preset1", "_Preset2"... (each run
// taken while the numbers follow on). Button k loads factory preset k - 1 of the
// "localpresetmanager" that names the strip among its handlers; the strip requires as many buttons
// as the manager has factory presets, and the shared "MessagePopup". "PresetLoaded" is emitted
// after a load, and again when the product's undo history undoes or redoes it; a failed load shows
// the manager's error in the popup. With no block selected nothing loads (logged).
class MsegPresetBrowser : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::IViewControlled,
                          public DeclarativeUI::ISmartComponentListener,
                          public LocalPresetManager::GuiHandler {
public:
    static constexpr const char* kUndoStepName = "MSEG Envelope : Preset Load";

    MsegPresetBrowser(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                      int paramId, IPresetManager* presets);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Takes the scroll buttons (missing ones throw CException), the slots and the preset buttons.
    void UpdateAfterChildrenLoading() override;
    // Checks the manager's link and preset count and the message popup (CException), then lays out.
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // Any child it listens to going: the strip drops its buttons and stays still from then on.
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    const PresetStripWindow& GetWindow() const { return mWindow; }
    int GetTargetBlock() const { return mTargetBlock; }
    const std::vector<DeclarativeUI::SmartComponent*>& GetPresetButtons() const { return mPresetButtons; }

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    DeclarativeUI::SmartComponent& RequireScrollButton(const char* suffix, const char* side);
    // The owned children N + prefix + 1, 2, ... while they exist.
    std::vector<DeclarativeUI::SmartComponent*> NumberedChildren(const std::string& prefix);
    bool CanLayout() const;
    void LayoutPresetButtons();
    void Scroll(bool right);
    void LoadPreset(int preset);
    void ShowLoadError();

    IPresetManager* mPresets;
    PresetStripWindow mWindow;
    bool mIndexAtZero = false;
    int mTargetBlock = 0;
    DeclarativeUI::SmartComponent* mScrollLeft = nullptr;
    DeclarativeUI::SmartComponent* mScrollRight = nullptr;
    std::vector<DeclarativeUI::SmartComponent*> mSlots;
    std::vector<DeclarativeUI::SmartComponent*> mPresetButtons;
    MessagePopup* mMessagePopup = nullptr;
    boost::signals2::signal<void()> mPresetLoaded;
};

}  // namespace Velmara::JuceVelmaraLib
