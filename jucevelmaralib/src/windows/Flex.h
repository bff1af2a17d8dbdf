#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IResizableView;

namespace DeclarativeUI {

// "flex-horizontal" and "flex-vertical": lays out its owned children in a row or a column with
// the flex-box model, each child sized from its own geometry and flex attributes. It can adapt
// its own length to its content, at once or animated on a timer. As an IFlexItemHost its children
// read their flex-item attributes when they are built.
class Flex : public SmartComponent,
             public IFlexItemHost,
             public ISmartComponentListener,
             private juce::Timer {
public:
    using Clock = std::function<std::int64_t()>;  // monotonic milliseconds
    using DisplayRate = std::function<double()>;  // frames per second of the display

    explicit Flex(const std::string& title);
    ~Flex() override;

    // Reads the alignment, wrap, visibility, scaling and adaptation attributes; an unknown text
    // throws CException.
    void InitFromNode(XmlNode& node, SShared& shared, const XmlNode* style, bool horizontal);

    void UpdateLayout();
    void SetLength(int length);
    int ComputeContentLength() const;
    void LookUpAxisFlags();
    const AttributeTable& GetAttributesTable() const override;

    void setVisible(bool shouldBeVisible) override;
    void UpdateAfterChildrenLoading() override { UpdateLayout(); }
    void InitAsynchronouslyAtTheEnd() override { UpdateLayout(); }
    void LayoutOwnedChildren() override { UpdateLayout(); }
    void InitAfterAllGUILoaded(SShared& shared) override;

    void Resized(SmartComponent* component) override;
    void ComponentDeleted(SmartComponent* component) override;
    void VisibilityChanged(SmartComponent* component, bool showing) override;

    // One animation step; the JUCE timer calls it, tests call it directly.
    void timerCallback() override;
    bool IsAnimating() const { return mAnimating; }
    int GetTimerIntervalMs() const { return isTimerRunning() ? getTimerInterval() : 0; }
    void SetClock(Clock clock) { mClock = std::move(clock); }
    void SetDisplayRate(DisplayRate rate) { mDisplayRate = std::move(rate); }
    void SetFullWidthItems(bool full) { mFullWidthItems = full; }
    void SetFullHeightItems(bool full) { mFullHeightItems = full; }
    // Lays the child out at this flex order instead of its own "flex-order" (containers that
    // reorder their children).
    void SetChildOrder(const SmartComponent* child, int order) { mChildOrders[child] = order; }
    const juce::FlexBox& GetFlexBox() const { return mFlexBox; }
    bool LastItemEndsContent() const { return mLastItemEndsContent; }
    bool ContentGrowsVertically() const { return mContentGrowsVertically; }

private:
    // A child's geometry when it was first laid out: fractions of the container and unscaled size.
    struct ChildGeometry {
        double widthFraction = 0.0;
        double heightFraction = 0.0;
        double unscaledWidth = 0.0;
        double unscaledHeight = 0.0;
    };

    juce::FlexItem MakeFlexItem(SmartComponent& child);
    const ChildGeometry& GeometryOf(SmartComponent& child);
    bool Counts(const SmartComponent& child) const;
    void StartAnimation(int current, int target);
    void StopAnimation();
    // Space-evenly, which JUCE's flex box lacks: the free space of each line split into equal gaps.
    void SpaceItemsEvenly();
    int GetDirection() const { return static_cast<int>(mFlexBox.flexDirection); }
    void SetDirection(int direction);
    int GetWrap() const { return static_cast<int>(mFlexBox.flexWrap); }
    void SetWrap(int wrap);
    int GetAlignContent() const { return static_cast<int>(mFlexBox.alignContent); }
    void SetAlignContent(int value)
    {
        mFlexBox.alignContent = static_cast<juce::FlexBox::AlignContent>(value);
    }
    int GetAlignItems() const { return static_cast<int>(mFlexBox.alignItems); }
    void SetAlignItems(int value) { mFlexBox.alignItems = static_cast<juce::FlexBox::AlignItems>(value); }
    int GetJustify() const { return mJustify; }
    void SetJustify(int value) { mJustify = value; }

    bool mIgnoreVisibleState = false;
    bool mIgnoreOwnVisibleState = false;
    bool mForceScaleResize = true;
    bool mLoaded = false;
    bool mAdaptToChildrenLength = false;
    int mAdaptExtent = 100000;
    bool mAnimateResize = false;
    bool mLastItemEndsContent = true;
    bool mContentGrowsVertically = false;
    bool mFullWidthItems = false;
    bool mFullHeightItems = false;
    juce::FlexBox mFlexBox;
    int mJustify = 0;  // 0..5, 5 being space-evenly
    bool mAnimating = false;
    bool mUpdating = false;
    IResizableView* mView = nullptr;
    double mProgress = 0.0;
    double mStep = 0.0;
    int mStart = 0;
    int mDelta = 0;
    int mTarget = 0;
    std::int64_t mLastTick = 0;
    bool mGrowing = false;
    int mDuration = 500;
    int mEasing = 2;
    int mFramesPerSecond = 1000;
    Clock mClock;
    DisplayRate mDisplayRate;
    const SmartComponent* mDeleting = nullptr;
    std::map<const SmartComponent*, ChildGeometry> mGeometry;
    std::map<const SmartComponent*, int> mChildOrders;
};

}  // namespace DeclarativeUI
}  // namespace Velmara::JuceVelmaraLib
