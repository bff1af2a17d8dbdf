#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}
class TabbedGroup;

// The action "layout": stacks the direct children of a "component" in a column (or a row with
// "horizontal"), stretches them across it and sizes the container to its content. Each
// "smartcomponent" child names an item: "fixed-length" (or "fixed-width"/"fixed-height" along the
// axis) keeps its declared length, "keep-ratio" keeps its aspect ratio, the others share what the
// container leaves in proportion to their lengths, bounded by "min-length"/"max-length" (times the
// scale). Hidden items take no room. With "listen-comps" (default on) it follows its items'
// resizing and visibility; with "tabbed-group" it relays out when that group finishes a change.
// Slots "resizelayout" and "resize-end" (int item). Message thread only.
class Layout : public DeclarativeUI::ISmartComponentListener, public DeclarativeUI::Slots {
public:
    struct Item {
        DeclarativeUI::SmartComponent* component = nullptr;
        bool fixed = false;
        bool keepRatio = false;
        bool forceUpdate = false;
        bool neverResize = false;
        int min = 0;
        int max = INT_MAX;
        float length = 0.0f;
    };
    struct Attributes {
        DeclarativeUI::SmartComponent* container = nullptr;
        std::vector<Item> items;
        TabbedGroup* tabbedGroup = nullptr;
        bool horizontal = false;
        bool listenComps = true;
        int fixedHeight = -1;
        int fixedWidth = -1;
    };

    // Reads the element; configuration errors throw CException. `childName` is the only child
    // element allowed besides the builder's control nodes; others throw "<unknownTag> <name>".
    static Attributes GetLayoutAttribute(const DeclarativeUI::ActionCreation& creation,
                                         const std::string& unknownTag = "[LAYOUT] Unknown node");
    static std::unique_ptr<Layout> Create(const DeclarativeUI::ActionCreation& creation);

    Layout(const std::string& title, Attributes attributes);
    ~Layout() override;

    void Resized(DeclarativeUI::SmartComponent* component) override;
    bool CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool visible) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void onAllGUILoaded() override;

    // Shares the container's length among the items and places them; the cross size is the
    // container's with useContainerCross, else each item's own.
    virtual void DistributeSizes(bool useContainerCross);
    // Stacks the items at their lengths and fits the container; nothing for null.
    virtual void ResizeLayout(DeclarativeUI::SmartComponent* component);
    virtual void SetChildBounds(DeclarativeUI::SmartComponent* component, int x, int y, int width,
                                int height);
    // Resizes the container in place, unless a vertical layout has a fixed height.
    virtual void SetContainerSize(int width, int height);
    // The fixed size when set; else the sum of the shown items along the axis (at least 1) or
    // the largest item across it.
    virtual int GetLayoutHeight();
    virtual int GetLayoutWidth();

    const std::vector<Item>& GetItems() const { return mAttributes.items; }

protected:
    // An item counts as shown from the last visibility asked of it, even while a change is held.
    bool IsShown(const DeclarativeUI::SmartComponent* component) const;
    int ItemIndex(const DeclarativeUI::SmartComponent* component) const;
    int Length(const DeclarativeUI::SmartComponent* component) const;
    int Cross(const DeclarativeUI::SmartComponent* component) const;
    int DeclaredLength(const DeclarativeUI::SmartComponent* component) const;
    DeclarativeUI::SmartComponent* Container() const { return mAttributes.container; }
    bool IsHorizontal() const { return mAttributes.horizontal; }
    bool ListensToComponents() const { return mAttributes.listenComps; }
    bool HasTabbedGroup() const { return mAttributes.tabbedGroup != nullptr; }
    bool IsLoading() const { return mLoading; }
    // Places through the container's record of its children, then SetChildBounds.
    void PlaceItem(DeclarativeUI::SmartComponent* component, int x, int y, int width, int height);

private:
    void Listen();
    void FitContainerOnLoad();
    static float RatioLength(float length, float ownCross, float cross);
    static float ShareFlexible(float length, float available, float flexTotal);
    void PlaceDistributed(bool useContainerCross);
    void RefreshFixedLengths();
    void ContainerResized();
    void ItemResized(Item& item);
    void SetContainerLength(int length);
    float VisibleLengthSum() const;
    int LargestShownCross() const;

    Attributes mAttributes;
    std::map<const DeclarativeUI::SmartComponent*, bool> mShown;
    bool mLoading = false;
    bool mUpdating = false;
    bool mResizing = false;
};

// Float to int for pixel values: 0 for infinities and NaN, saturated outside the int range,
// truncated towards zero otherwise.
int SaturatingTruncate(float value);

}  // namespace Velmara::JuceVelmaraLib
