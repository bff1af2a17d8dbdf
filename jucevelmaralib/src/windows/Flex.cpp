/*
 * Lays out child components with JUCE's FlexBox and can fit its own length to them, at once or
 * animated. InitFromNode reads the settings, but UpdateLayout does nothing until
 * InitAfterAllGUILoaded has run. After that, resized, deleted or shown and hidden children come
 * back through the listener methods, which stop a running animation and lay out again. Each
 * child's size is remembered when first met, and later layouts start from that record instead of
 * the last result. The flags mUpdating and mAnimating keep the layout from re-entering itself or
 * competing with the timer.
 */
#include "jucevelmaralib/src/windows/Flex.h"

#include "jucevelmaralib/src/windows/Easing.h"
#include "jucevelmaralib/src/windows/ResizableView.h"

#include "basictools/core/CException.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

using Names = std::vector<const char*>;
// In these four lists the position of a text is the number stored and later cast to the JUCE enum,
// so the order must follow that enum. The exception is "space-evenly", index 5, which UpdateLayout
// handles itself.
const Names kJustify = {"flex-start", "flex-end", "center", "space-between", "space-around", "space-evenly"};
const Names kAlignContent = {"stretch", "flex-start", "flex-end", "center", "space-between", "space-around"};
const Names kAlignItems = {"stretch", "flex-start", "flex-end", "center"};
const Names kWrap = {"no-wrap", "wrap", "wrapReverse"};
constexpr int kSpaceEvenly = 5;
constexpr double kFallbackDisplayRate = 60.0;

// The comparison is exact, and a text not in the list, the empty one included, throws with the
// attribute's name.
int LookUp(const Names& names, const char* attribute, const std::string& value)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (value == names[i])
            return static_cast<int>(i);
    throw CException(std::string(attribute) + ": '" + value + "' doesn't exist.",
                     "jucevelmaralib/src/widgets/Flex", 398);
}

// A steady clock never goes backwards, so setting the system time cannot disturb an animation.
std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The refresh rate of the main display; 60 without one (no X server) or without a known rate.
double MainDisplayRate()
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return display->verticalFrequencyHz.value_or(kFallbackDisplayRate);
    return kFallbackDisplayRate;
}

// Adds a half and cuts off the fraction, which rounds to nearest for values that are not negative:
// 12.5 gives 13.
int Rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

// Axis flags by (direction, wrap): whether the last item ends the content, and whether the
// adapting length is the height.
std::pair<bool, bool> AxisFlags(int direction, int wrap)
{
    // Rows are row, row-reverse, column and column-reverse; columns are no-wrap, wrap and
    // wrap-reverse. A plain row without wrapping is {true, false}: its last item ends the content
    // and the width adapts. Once it wraps, more children add lines, so the height adapts instead.
    static constexpr std::pair<bool, bool> kTable[4][3] = {
        {{true, false}, {true, true}, {false, true}},
        {{false, false}, {true, false}, {false, true}},
        {{true, true}, {true, false}, {false, false}},
        {{false, true}, {true, false}, {false, false}},
    };
    // The setters take any int, so numbers outside the table get the flags of a plain row.
    if (direction < 0 || direction > 3 || wrap < 0 || wrap > 2)
        return {true, false};
    return kTable[direction][wrap];
}

}  // namespace

Flex::Flex(const std::string& title)
    : SmartComponent(title),
      ISmartComponentListener(title + "_Listener"),
      mClock(SteadyMilliseconds),
      mDisplayRate(MainDisplayRate)
{
    mFlexBox.flexDirection = juce::FlexBox::Direction::row;
    mFlexBox.flexWrap = juce::FlexBox::Wrap::noWrap;
    mFlexBox.alignContent = juce::FlexBox::AlignContent::flexStart;
    mFlexBox.alignItems = juce::FlexBox::AlignItems::flexStart;
    mFlexBox.justifyContent = juce::FlexBox::JustifyContent::flexStart;
}

Flex::~Flex()
{
    // The timer stops first, so no tick can arrive during teardown. The loop then takes this
    // object off the children, which hold it as a listener since GeometryOf.
    stopTimer();
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i)
        GetOwnedChildAt(i)->RemoveListener(this);
}

void Flex::InitFromNode(XmlNode& node, SShared& shared, const XmlNode* style, bool horizontal)
{
    const ConstantTable& numbers = shared.numericConstants;
    const auto text = [&](const char* name, const char* fallback) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, fallback);
    };
    const auto flag = [&](const char* name, bool current) {
        return GetStyledBoolAttribute(&node, style, name, current, numbers);
    };
    // The distribution along the main axis is read from a different attribute for each
    // orientation; a vertical Flex does not look at "horizontal-align" here.
    const char* mainAxis = horizontal ? "horizontal-align" : "vertical-align";
    mJustify = LookUp(kJustify, mainAxis, text(mainAxis, "flex-start"));
    SetAlignContent(LookUp(kAlignContent, "align-content", text("align-content", "flex-start")));
    SetAlignItems(LookUp(kAlignItems, "align-items", text("align-items", "stretch")));
    SetWrap(LookUp(kWrap, "wrap", text("wrap", "no-wrap")));
    mIgnoreVisibleState = flag("ignore-visible-state", mIgnoreVisibleState);
    mIgnoreOwnVisibleState = flag("ignore-own-visible-state", mIgnoreOwnVisibleState);
    mForceScaleResize = flag("force-scale-resize", mForceScaleResize);
    // Builds the JUCE direction number: 0 row, 1 row-reverse, 2 column, 3 column-reverse. A
    // reversed vertical Flex gives 1 + 2 = 3.
    SetDirection((flag("reverse", false) ? 1 : 0) + (horizontal ? 0 : 2));
    // This attribute is an expression and not a plain flag: a result other than 0 switches it on,
    // and without the attribute the current value stays.
    if (const XmlAttribute* adapt = FindStyledAttribute(style, &node, "adapt-to-children-length"))
        mAdaptToChildrenLength = EvaluateExpression(&numbers, shared.ResolveConstants(ValueOf(*adapt))) !=
                                 0.0;
    mAnimateResize = flag("animate-resize", mAnimateResize);
    mDuration = XMLUtils::GetBoundedIntAttribute(&node, style, "animation-duration", 200, INT_MAX, numbers);
    // An unknown easing name does not throw, unlike the alignment texts above; it selects the
    // linear curve.
    mEasing = ParseEasingType(text("easing-type", "OutCubic"));
    mFramesPerSecond = XMLUtils::GetBoundedIntAttribute(&node, style, "animation-frames-per-second",
                                                        mFramesPerSecond, INT_MAX, numbers);
}

void Flex::SetDirection(int direction)
{
    mFlexBox.flexDirection = static_cast<juce::FlexBox::Direction>(direction);
    LookUpAxisFlags();
}

void Flex::SetWrap(int wrap)
{
    mFlexBox.flexWrap = static_cast<juce::FlexBox::Wrap>(wrap);
    LookUpAxisFlags();
}

void Flex::LookUpAxisFlags()
{
    // The flags depend on direction and wrap together, so both setters come through here after a
    // change.
    std::tie(mLastItemEndsContent, mContentGrowsVertically) = AxisFlags(GetDirection(), GetWrap());
}

const Flex::ChildGeometry& Flex::GeometryOf(SmartComponent& child)
{
    auto found = mGeometry.find(&child);
    if (found == mGeometry.end()) {
        // Runs when a child has no record. A child 50 wide in a Flex 200 wide at scale 2 is stored
        // as fraction 0.25 and unscaled width 25. Later layouts compute from these numbers, so
        // rounding does not add up from one layout to the next. A Flex without size gives the
        // fraction 0 instead of dividing by zero.
        const double scale = GetScaleFactor();
        ChildGeometry geometry;
        geometry.widthFraction = getWidth() > 0 ? child.getWidth() / static_cast<double>(getWidth()) : 0.0;
        geometry.heightFraction = getHeight() > 0 ? child.getHeight() / static_cast<double>(getHeight())
                                                  : 0.0;
        geometry.unscaledWidth = child.getWidth() / scale;
        geometry.unscaledHeight = child.getHeight() / scale;
        found = mGeometry.emplace(&child, geometry).first;
        child.AddListener(this);
    }
    return found->second;
}

juce::FlexItem Flex::MakeFlexItem(SmartComponent& child)
{
    const ChildGeometry& geometry = GeometryOf(child);
    const SmartComponent::FlexItem read = child.GetFlexItem();
    const double viewScale = GetScaleFactor();
    const bool scaled = (mForceScaleResize && read.forceScaleResize) ||
                        child.GetLayoutMode() == LayoutMode::scaled;
    const bool desktopScaled = child.GetLayoutMode() == LayoutMode::desktopScaled;
    const double desktopScale = getDesktopScaleFactor();
    // The first rule that applies wins: fill the container, follow the view's scale, follow the
    // desktop's scale, or keep the share of the container. A fraction within 0.0001 of 1 counts as
    // filling, so such a child follows the container exactly even in the scaled modes.
    const auto size = [&](bool full, double fraction, double unscaled, int containerSize) {
        if (full || std::abs(fraction - 1.0) < 0.0001)
            return static_cast<float>(containerSize);
        if (scaled)
            return static_cast<float>(Rounded(viewScale * unscaled));
        if (desktopScaled)
            return static_cast<float>(static_cast<int>((desktopScale * unscaled + 1.0) * 0.5));
        // With a fraction of 0.25, a container grown from 200 to 400 gives 100.
        return static_cast<float>(Rounded(containerSize * fraction));
    };
    const float width = size(mFullWidthItems, geometry.widthFraction, geometry.unscaledWidth, getWidth());
    const float height =
        size(mFullHeightItems, geometry.heightFraction, geometry.unscaledHeight, getHeight());

    juce::FlexItem item(child);
    // An order set on this Flex for the child takes precedence over the one in the child's own
    // flex data.
    const auto order = mChildOrders.find(&child);
    item.order = order != mChildOrders.end() ? order->second : read.order;
    item.alignSelf = static_cast<juce::FlexItem::AlignSelf>(read.alignSelf);
    // A negative flex means a fixed size on both axes. Otherwise only the cross size is set, and
    // the item takes its share of the free main-axis space: height is given in a row, width in a
    // column.
    if (read.flex < 0) {
        item.width = width;
        item.height = height;
    } else {
        item.flexGrow = static_cast<float>(read.flex);
        if (GetDirection() < 2)
            item.height = height;
        else
            item.width = width;
    }
    const float s = static_cast<float>(scaled ? viewScale : desktopScaled ? desktopScale : 1.0);
    // -1 is JUCE's mark for an unset limit and must pass unscaled; at scale 2 it would turn into
    // -2, which no longer reads as unset.
    const auto scaledLimit = [&](int value) { return value == -1 ? -1.0f : static_cast<float>(value) * s; };
    item.minWidth = scaledLimit(read.minWidth);
    item.maxWidth = scaledLimit(read.maxWidth);
    item.minHeight = scaledLimit(read.minHeight);
    item.maxHeight = scaledLimit(read.maxHeight);
    item.margin = juce::FlexItem::Margin(read.marginTop * s, read.marginRight * s, read.marginBottom * s,
                                         read.marginLeft * s);
    return item;
}

bool Flex::Counts(const SmartComponent& child) const
{
    // A child being deleted can still be among the owned ones while the layout runs, so it is left
    // out by its address.
    return &child != mDeleting && (mIgnoreVisibleState || child.isVisible());
}

void Flex::UpdateLayout()
{
    // Placing children makes them report their new size, and mUpdating stops that from starting a
    // second layout inside this one. During an animation the layout is held back too, so the
    // listener methods call StopAnimation before they come here.
    if (!mLoaded || mUpdating || mAnimating || !(mIgnoreOwnVisibleState || isVisible()))
        return;
    mUpdating = true;
    mFlexBox.items.clearQuick();
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i) {
        SmartComponent* child = GetOwnedChildAt(i);
        GeometryOf(*child);  // also listens to the child, counted or not
        if (Counts(*child))
            mFlexBox.items.add(MakeFlexItem(*child));
    }
    // When the length adapts, the children are arranged in mAdaptExtent instead of the present
    // length, so the present length does not constrain the result measured below.
    juce::Rectangle<float> box(0.0f, 0.0f, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
    if (mAdaptToChildrenLength) {
        if (mContentGrowsVertically)
            box.setHeight(static_cast<float>(mAdaptExtent));
        else
            box.setWidth(static_cast<float>(mAdaptExtent));
    }
    // Index 5 is laid out as flex-start, and SpaceItemsEvenly then moves the items apart.
    mFlexBox.justifyContent =
        static_cast<juce::FlexBox::JustifyContent>(mJustify == kSpaceEvenly ? 0 : mJustify);
    mFlexBox.performLayout(box);
    if (mJustify == kSpaceEvenly)
        SpaceItemsEvenly();
    if (mAdaptToChildrenLength) {
        // Measured from the components' positions, so it has to follow performLayout and the even
        // spacing.
        const int content = ComputeContentLength();
        const int current = mContentGrowsVertically ? getHeight() : getWidth();
        if (content != current) {
            // The length jumps when animation is off, when there is no resizable view, or while
            // that view is being resized, where an animation would trail behind the new size.
            if (!mAnimateResize || !mView || mView->IsResizing())
                SetLength(content);
            else if (!mAnimating)
                StartAnimation(current, content);
        }
    }
    ResizeDrawables();
    mUpdating = false;
}

void Flex::SpaceItemsEvenly()
{
    const bool row = GetDirection() < 2;
    const float length = static_cast<float>(row ? getWidth() : getHeight());
    // Items of one line share their cross position.
    std::map<float, std::vector<juce::FlexItem*>> lines;
    for (juce::FlexItem& item : mFlexBox.items)
        lines[row ? item.currentBounds.getY() : item.currentBounds.getX()].push_back(&item);
    for (auto& [cross, items] : lines) {
        // The items are listed in the order of the children, which a reversed direction or an
        // explicit order can differ from; the gaps must be dealt out in the order seen on screen.
        std::sort(items.begin(), items.end(), [row](const juce::FlexItem* a, const juce::FlexItem* b) {
            return row ? a->currentBounds.getX() < b->currentBounds.getX()
                       : a->currentBounds.getY() < b->currentBounds.getY();
        });
        const auto extent = [row](const juce::FlexItem& item) {
            return row ? item.currentBounds.getWidth() + item.margin.left + item.margin.right
                       : item.currentBounds.getHeight() + item.margin.top + item.margin.bottom;
        };
        float used = 0.0f;
        for (const juce::FlexItem* item : items)
            used += extent(*item);
        // There is one more gap than items, since both ends get one. Widths of 20, 30 and 20 in
        // 100 leave 30 for four gaps of 7.5, so the items start at 7.5, 35 and 72.5. If the items
        // are longer than the line the gap is 0 and they run over the end.
        const float gap = std::max(0.0f, (length - used) / static_cast<float>(items.size() + 1));
        float at = gap;
        for (juce::FlexItem* item : items) {
            juce::Rectangle<float> bounds = item->currentBounds;
            if (row)
                bounds.setX(at + item->margin.left);
            else
                bounds.setY(at + item->margin.top);
            item->currentBounds = bounds;
            // performLayout has already placed the component, so it must be moved along with the
            // item. Whole pixels are taken outwards: 7.5 to 27.5 becomes 7 to 28.
            if (item->associatedComponent)
                item->associatedComponent->setBounds(bounds.getSmallestIntegerContainer());
            at += extent(*item) + gap;
        }
    }
}

int Flex::ComputeContentLength() const
{
    if (mFlexBox.items.isEmpty())
        return 1;
    // Without wrapping a single item at one end decides the length. A child whose right edge is at
    // 80 with a margin of 5 gives 80 + 5 + 1 = 86.
    if (GetWrap() == 0) {
        const juce::FlexItem& item = mLastItemEndsContent
                                         ? mFlexBox.items.getReference(mFlexBox.items.size() - 1)
                                         : mFlexBox.items.getReference(0);
        const juce::Component* child = item.associatedComponent;
        if (!child)
            return 1;
        return mContentGrowsVertically ? child->getBottom() + static_cast<int>(item.margin.bottom) + 1
                                       : child->getRight() + static_cast<int>(item.margin.right) + 1;
    }
    // With wrapping any line may reach furthest, so the children that count are all compared.
    // Starting from 0 keeps the result at 1 or more even if their edges are negative.
    int largest = 0;
    bool any = false;
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i) {
        const SmartComponent* child = GetOwnedChildAt(i);
        if (!Counts(*child))
            continue;
        any = true;
        const int edge = mContentGrowsVertically
                             ? child->getBottom() + child->GetAttributeValue("flex-margin-bottom").ToInt()
                             : child->getRight() + child->GetAttributeValue("flex-margin-right").ToInt();
        largest = std::max(largest, edge);
    }
    return any ? largest + 1 : 1;
}

void Flex::SetLength(int length)
{
    // A parent is given the new bounds first. The own length is set below in either case, so a
    // Flex without a parent adapts too.
    if (SmartComponent* parent = FindParentSmartComponent(*this)) {
        juce::Rectangle<int> bounds = getBounds();
        if (mContentGrowsVertically)
            bounds.setHeight(length);
        else
            bounds.setWidth(length);
        parent->SetOwnedChildRelativeBounds(this, bounds);
    }
    if (mContentGrowsVertically)
        SetHeight(length);
    else
        SetWidth(length);
}

void Flex::StartAnimation(int current, int target)
{
    // A rate of 0 or less would never tick: the length is set at once instead.
    if (mFramesPerSecond <= 0) {
        SetLength(target);
        return;
    }
    mTarget = target;
    mAnimating = true;
    mProgress = 0.0;
    mStart = current;
    mDelta = target - current;
    mLastTick = mClock();
    mGrowing = current < target;
    // Progress per millisecond: a duration of 200 gives 0.005. A duration of 0 gives 1, so the
    // first tick that sees a millisecond pass completes the animation.
    mStep = mDuration > 0 ? 1.0 / mDuration : 1.0;
    // Ticks faster than the display refreshes show nothing new.
    const double rate = std::min(static_cast<double>(mFramesPerSecond), std::max(1.0, mDisplayRate()));
    // For 1000 frames per second on a 60 Hz display the rate is 60 and the interval 16 ms. The
    // interval is kept at 1 ms or more, because a very high rate would otherwise cut it to 0.
    startTimer(std::max(1, static_cast<int>(1000.0 / rate)));
}

void Flex::StopAnimation()
{
    mAnimating = false;
    stopTimer();
}

void Flex::timerCallback()
{
    if (!mAnimating)
        return;
    const std::int64_t now = mClock();
    // Progress follows the elapsed time and not the number of ticks, so a late tick takes a larger
    // step and the duration holds.
    mProgress = std::min(1.0, mProgress + static_cast<double>(now - mLastTick) * mStep);
    mLastTick = now;
    // The eased share of the distance is added to the start. From 100 to 300 in 200 ms, 50 ms give
    // a progress of 0.25; OutCubic makes it 0.578125, so the length is 115 + 100 = 215.
    const int length =
        static_cast<int>(ApplyEasing(mEasing, static_cast<float>(mProgress)) * static_cast<float>(mDelta)) +
        mStart;
    SetLength(length);
    // A step may pass the target without hitting it, so the test depends on the direction of the
    // change.
    if ((mGrowing && length >= mTarget) || (!mGrowing && length <= mTarget))
        StopAnimation();
}

void Flex::setVisible(bool shouldBeVisible)
{
    const bool was = isVisible();
    SmartComponent::setVisible(shouldBeVisible);
    // Compares the real state before and after, so a call that changes nothing costs no layout.
    // Showing the Flex makes up for layouts that were skipped while it was hidden.
    if (was != isVisible())
        UpdateLayout();
}

void Flex::InitAfterAllGUILoaded(SShared& shared)
{
    LookUpAxisFlags();
    mLoaded = true;
    // Null when the root is not a resizable view; UpdateLayout then sets the length without
    // animating.
    mView = dynamic_cast<IResizableView*>(shared.rootComponent);
    UpdateLayout();
}

void Flex::Resized(SmartComponent* component)
{
    // Size changes made by the layout itself must not erase the records, or each layout would take
    // its own rounded result as the child's new basis.
    if (component == this || mUpdating)
        return;
    mGeometry.erase(component);  // a child that resized itself keeps its new size
    StopAnimation();
    UpdateLayout();
}

void Flex::ComponentDeleted(SmartComponent* component)
{
    mGeometry.erase(component);
    mChildOrders.erase(component);
    StopAnimation();
    // Set only around this layout, where Counts uses it to close the gap the child leaves.
    mDeleting = component;
    UpdateLayout();
    mDeleting = nullptr;
}

void Flex::VisibilityChanged(SmartComponent* component, bool)
{
    // When hidden children keep their place, a change of visibility does not move anything.
    if (component == this || mIgnoreVisibleState)
        return;
    StopAnimation();
    UpdateLayout();
}

const AttributesHolder::AttributeTable& Flex::GetAttributesTable() const
{
    // Built on the first call and shared by all Flex objects from then on, so the entries refer to
    // members and not to one object.
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(),
                             GetDirection() >= 2 ? "flex-vertical" : "flex-horizontal");
        // Direction and wrap are registered with their setters, so that a change through the table
        // also renews the axis flags.
        built.AddIntAttribute("direction", &Flex::GetDirection, &Flex::SetDirection, 0)
            .AddIntAttribute("wrap", &Flex::GetWrap, &Flex::SetWrap, 0)
            .AddIntAttribute("vertical-align", &Flex::GetAlignContent, &Flex::SetAlignContent, 0)
            .AddIntAttribute("align-items", &Flex::GetAlignItems, &Flex::SetAlignItems, 0)
            .AddIntAttribute("horizontal-align", &Flex::GetJustify, &Flex::SetJustify, 0)
            .AddBoolMember("ignore-visible-state", &Flex::mIgnoreVisibleState, false)
            .AddBoolMember("ignore-own-visible-state", &Flex::mIgnoreOwnVisibleState, false)
            .AddBoolMember("force-scale-resize", &Flex::mForceScaleResize, true)
            .AddBoolMember("adapt-to-children-length", &Flex::mAdaptToChildrenLength, false)
            .AddBoolMember("animate-resize", &Flex::mAnimateResize, false)
            .AddIntMember("animation-duration", &Flex::mDuration, 500)
            .AddIntMember("easing-type", &Flex::mEasing, 2)
            .AddIntMember("animation-frames-per-second", &Flex::mFramesPerSecond, 1000);
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
