#pragma once

#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroupControlled.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// What the resizable tabbed groups share: a base component resized to its own size plus the
// active page's component ("resize-flags": bit 0 the width, bit 1 the height).
class ResizableTabbedGroupBase {
public:
    virtual ~ResizableTabbedGroupBase() = default;
    // Width or height 0 or less takes the component's own.
    virtual void SetBaseComponent(DeclarativeUI::SmartComponent* component, int width, int height);
    void SetResizeFlags(int flags) { mResizeFlags = flags; }
    // Sizes the base to its own size plus the content's; the content resized meanwhile (a page
    // inside the base) changes nothing more.
    void FitToContent(DeclarativeUI::SmartComponent* content);
    DeclarativeUI::SmartComponent* GetBaseComponent() const { return mBaseComponent; }

protected:
    // The one component each page may have (CException otherwise).
    static void CheckOneComponentPerPage(const TabbedGroup& group, const std::string& className);
    // The page content shown now: the off component when visible, else the first visible first
    // component of the pages.
    static DeclarativeUI::SmartComponent* VisibleContent(const TabbedGroup& group);
    // Fits the base again when the resized component is the visible content.
    void FollowContent(const TabbedGroup& group, DeclarativeUI::SmartComponent* resized);
    void ForgetBaseComponent(DeclarativeUI::SmartComponent* component);

    DeclarativeUI::SmartComponent* mBaseComponent = nullptr;
    int mBaseWidth = 0;
    int mBaseHeight = 0;
    int mResizeFlags = 2;
    DeclarativeUI::SmartComponent* mContent = nullptr;
    bool mFitting = false;
};

// The tabbed group of "resizable_tabbed_group" without a parameter.
class ResizableTabbedGroup : public TabbedGroup, public ResizableTabbedGroupBase {
public:
    using TabbedGroup::TabbedGroup;

    void SetBaseComponent(DeclarativeUI::SmartComponent* component, int width, int height) override;
    void SetActive(int index, bool byClick) override;
    void SetSingleToggle(bool on) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void onAllGUILoaded() override;
};

// The tabbed group of "resizable_tabbed_group" whose "default" child names a parameter.
class ResizableTabbedGroupControlled : public TabbedGroupControlled, public ResizableTabbedGroupBase {
public:
    using TabbedGroupControlled::TabbedGroupControlled;

    void SetBaseComponent(DeclarativeUI::SmartComponent* component, int width, int height) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Resized(DeclarativeUI::SmartComponent* component) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
};

}  // namespace Velmara::JuceVelmaraLib
