#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

#include <juce_events/juce_events.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The shared help-text service of a GUI: one-line descriptions in the description bar (the
// component named "Toolbar_bottom_Description") and the state the tooltip managers drive. Built
// from the "messagemanager" element of the shared components; the builder attaches it to its
// parent once the components are built. Message thread only.
class MessageManager : public SmartComponent, public ISmartComponentListener, public juce::MultiTimer {
public:
    static constexpr const char* kDescriptionBarName = "Toolbar_bottom_Description";
    // The timer that, while it runs, keeps the description as it is.
    static constexpr int kHoldTimer = 1;

    explicit MessageManager(const std::string& name);
    ~MessageManager() override;

    // The element's attributes: "show-description", "popup-active", "text-popup-active",
    // "popup-bg-color", "popup-text-color" and "tooltip-root".
    static std::unique_ptr<MessageManager> Create(XmlNode& node, const std::string& name, SShared& shared);

    // Needs a SmartComponent parent (CException otherwise).
    void UpdateAfterChildrenLoading() override;
    // Finds the popup host ("tooltip-root", else the GUI's root) and the description bar.
    void InitAfterAllGUILoaded(SShared& shared) override;
    void parentHierarchyChanged() override;
    void timerCallback(int timerId) override;

    // Shows the text in the description bar and tells "is-showing-tooltip" 1; nothing without a
    // parent or while the hold timer runs.
    virtual void ShowText(const std::string& text);
    // Clears the description bar and tells "is-showing-tooltip" 0; nothing while the hold timer runs.
    void HideAll();
    // The description bar's text, when there is a bar and the text differs.
    void SetDescriptionText(const std::string& text);

    int GetShowDescriptionMode() const { return mShowDescriptionMode; }
    void SetShowDescriptionMode(int mode) { mShowDescriptionMode = mode; }
    bool IsPopupActive() const { return mPopupActive; }
    bool IsTextPopupActive() const { return mTextPopupActive; }
    bool IsTooltipAllowed() const { return mTooltipAllowed; }
    void SetTooltipAllowed(bool allowed) { mTooltipAllowed = allowed; }
    juce::Colour GetPopupBackgroundColour() const { return mPopupBackground; }
    juce::Colour GetPopupTextColour() const { return mPopupText; }
    const std::string& GetTooltipRootName() const { return mTooltipRootName; }
    SmartComponent* GetTooltipRoot() const { return mTooltipRoot; }
    SmartComponent* GetDescriptionBar() const { return mDescriptionBar; }
    SmartComponent* GetParentSmartComponent() const { return mParent; }

private:
    void ClearDescription();

    boost::signals2::signal<void(int)> mShowingTooltip;
    SmartComponent* mDescriptionBar = nullptr;
    SmartComponent* mParent = nullptr;
    bool mPopupActive = true;
    bool mTextPopupActive = false;
    bool mTooltipAllowed = false;
    int mShowDescriptionMode = 0;
    juce::Colour mPopupBackground{0xff000000};
    juce::Colour mPopupText;
    std::string mTooltipRootName;
    SmartComponent* mTooltipRoot = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
