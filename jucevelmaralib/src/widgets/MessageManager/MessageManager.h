#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Tooltips/IMessageDisplay.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponent.h"

#include "declarativecore/SShared.h"

#include <juce_events/juce_events.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The shared help-text service of a GUI: tooltips in a popup next to the widget under the mouse
// and one-line descriptions in the description bar (the component named
// "Toolbar_bottom_Description"); the tooltip managers drive it. Built from the "messagemanager"
// element of the shared components; the builder attaches it to its parent once the components are
// built, and the popup moves under the tooltip root only while it shows. Message thread only.
class MessageManager : public SmartComponent,
                       public ISmartComponentListener,
                       public juce::MultiTimer,
                       public IMessageDisplay {
public:
    static constexpr const char* kDescriptionBarName = "Toolbar_bottom_Description";
    // The timer that, while it runs, keeps the description as it is.
    static constexpr int kHoldTimer = 1;

    explicit MessageManager(const std::string& name);
    ~MessageManager() override;

    // A MessageManagerControlled when the element has "multiple_params", else a plain one; then the
    // element's attributes: "show-description", "popup-active", "text-popup-active",
    // "popup-bg-color", "popup-text-color" and "tooltip-root".
    static std::unique_ptr<MessageManager> Create(XmlNode& node, const std::string& name, SShared& shared);

    // Needs a SmartComponent parent (CException otherwise); styles the popup after the manager,
    // but for its font, given to it when it first shows items.
    void UpdateAfterChildrenLoading() override;
    // Finds the popup host ("tooltip-root", else the GUI's root) and the description bar.
    void InitAfterAllGUILoaded(SShared& shared) override;
    void parentHierarchyChanged() override;
    void timerCallback(int timerId) override;
    void OnOpenGLContextCreated() override;
    void OnOpenGLContextClosing() override;
    void RenderOpenGLChildren(juce::Point<int> offset) override;

    // IMessageDisplay.
    bool IsPopupActive() const override { return mPopupActive; }
    bool IsTextPopupActive() const override { return mTextPopupActive; }
    int GetShowDescriptionMode() const override { return mShowDescriptionMode; }
    void SetTooltipAllowed(bool allowed) override { mTooltipAllowed = allowed; }
    // The popup is placed after the widget's tooltip offsets, "popup-position" and side.
    void SetTooltipSource(SmartComponent* widget) override;
    bool IsPopupDelayRunning() const override;
    void StartPopupDelay(int ms) override;
    void StopPopupDelay() override;
    juce::Colour GetPopupTextColour() const override { return mPopupText; }
    // Shows the text in the description bar and tells "is-showing-tooltip" 1; nothing without a
    // parent or while the hold timer runs.
    void ShowText(const std::string& text) override;
    // Shows the items in the popup, next to the last tooltip source, once its show delay has passed;
    // shown anew, the popup takes the container (the widget's "tooltip-container", may be null) as
    // its template.
    void ShowTooltips(const std::vector<TooltipItem>& items, SmartComponent* container) override;
    // Hides the popup, clears the description bar and tells "is-showing-tooltip" 0; nothing while
    // the hold timer runs.
    void HideAll() override;

    // The description bar's text, when there is a bar and the text differs.
    void SetDescriptionText(const std::string& text);

    void SetShowDescriptionMode(int mode) { mShowDescriptionMode = mode; }
    void SetPopupActive(bool active) { mPopupActive = active; }
    bool IsTooltipAllowed() const { return mTooltipAllowed; }
    juce::Colour GetPopupBackgroundColour() const { return mPopupBackground; }
    const std::string& GetTooltipRootName() const { return mTooltipRootName; }
    SmartComponent* GetTooltipRoot() const { return mTooltipRoot; }
    SmartComponent* GetDescriptionBar() const { return mDescriptionBar; }
    SmartComponent* GetParentSmartComponent() const { return mParent; }
    TooltipComponent& GetPopup() { return mPopup; }
    // Set by the builder when the view draws with OpenGL.
    void SetViewUsesOpenGL(bool uses) { mViewUsesOpenGL = uses; }

protected:
    void ShowDescription(const std::string& text);
    bool HasParent() const { return mParent != nullptr; }
    bool IsDescriptionShowing() const;
    bool IsPopupShowing() const { return mPopup.isVisible() && mPopup.getParentComponent() != nullptr; }

private:
    void ReadAttributes(XmlNode& node, SShared& shared);
    void ClearDescription();
    // The manager's font measured (the default font's metrics looked up) only when first needed.
    void GivePopupItsFontOnce();

    boost::signals2::signal<void(int)> mShowingTooltip;
    SmartComponent* mDescriptionBar = nullptr;
    TooltipComponent mPopup;
    IWidgetTimer& mPopupDelay;
    SmartComponent* mParent = nullptr;
    bool mPopupActive = true;
    bool mTextPopupActive = false;
    bool mTooltipAllowed = false;
    int mShowDescriptionMode = 0;
    juce::Colour mPopupBackground{0xff000000};
    juce::Colour mPopupText;
    std::string mTooltipRootName;
    bool mViewUsesOpenGL = false;
    bool mOpenGLAnnounced = false;
    bool mPopupHasFont = false;
    SmartComponent* mTooltipRoot = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
