/*
 * Stacks items along one axis and keeps their lengths and the container's size in step. Loading
 * measures the items, fits the container, stacks with ResizeLayout and then shares the space with
 * DistributeSizes. Later, Resized sends a container change to ContainerResized and an item change
 * to ItemResized, which use the same two methods. Item::length holds the fractional length between
 * passes, while the components hold whole pixels. mUpdating and mResizing mark the layout's own
 * placements, so that the callbacks they cause do not start another round.
 */
#include "jucevelmaralib/src/actions/Layout/Layout.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

// Converting a float outside the int range is undefined, so the limits are tested first.
// 2147483648 is 2^31, which float holds exactly and int does not; -2^31 itself fits, hence the
// strict comparison below. 2.9 gives 2 and -2.9 gives -2.
int SaturatingTruncate(float value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

Layout::Layout(const std::string& title, Attributes attributes)
    : ISmartComponentListener(title), mAttributes(std::move(attributes))
{
    Listen();
    RegisterSlot<void()>("resizelayout", [this] { ResizeLayout(Container()); });
    RegisterSlot<void(int)>("resize-end", [this](int index) {
        // An index outside the items is ignored, which also covers a layout without items.
        if (index >= 0 && index < static_cast<int>(GetItems().size()))
            ResizeLayout(GetItems()[static_cast<std::size_t>(index)].component);
    });
}

Layout::~Layout() = default;

// Registers on the items and the container even when "listen-comps" is off, because visibility
// changes must still reach mShown; Resized tests the flag itself.
void Layout::Listen()
{
    for (const Item& item : mAttributes.items) {
        item.component->SetLayoutMode(DeclarativeUI::LayoutMode::none);
        item.component->AddListener(this);
        mShown[item.component] = item.component->isVisible();
    }
    if (Container() != nullptr)
        Container()->AddListener(this);
}

// Falls back to the component's own state when nothing is recorded for it.
bool Layout::IsShown(const SmartComponent* component) const
{
    const auto found = mShown.find(component);
    return found != mShown.end() ? found->second : component->isVisible();
}

// Matches by name, not by pointer, and returns the first match, or -1 for a component that is no
// item.
int Layout::ItemIndex(const SmartComponent* component) const
{
    const auto& items = GetItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].component->GetName() == component->GetName())
            return static_cast<int>(i);
    return -1;
}

int Layout::Length(const SmartComponent* component) const
{
    return IsHorizontal() ? component->getWidth() : component->getHeight();
}

int Layout::Cross(const SmartComponent* component) const
{
    return IsHorizontal() ? component->getHeight() : component->getWidth();
}

// A declared 33 at scale 1.5 is 49.5 and gives 49.
int Layout::DeclaredLength(const SmartComponent* component) const
{
    const auto declared = component->GetDeclaredBounds();
    const int length = IsHorizontal() ? declared.getWidth() : declared.getHeight();
    return SaturatingTruncate(static_cast<float>(length) * component->GetScaleFactor());
}

// Adds the stored lengths, which can differ from the components' current pixel sizes.
float Layout::VisibleLengthSum() const
{
    float sum = 0.0f;
    for (const Item& item : GetItems())
        if (IsShown(item.component))
            sum += item.length;
    return sum;
}

int Layout::LargestShownCross() const
{
    int largest = 0;
    for (const Item& item : GetItems())
        if (IsShown(item.component))
            largest = std::max(largest, Cross(item.component));
    return largest;
}

// A fixed height of 0 counts as set; -1 means unset. With shown items of 20 and 30 and a hidden
// one of 40, a column gives 50 and a row gives 40, since a row's maximum includes hidden items.
int Layout::GetLayoutHeight()
{
    if (mAttributes.fixedHeight >= 0)
        return mAttributes.fixedHeight;
    int result = 0;
    for (const Item& item : GetItems())
        if (IsHorizontal())
            result = std::max(result, item.component->getHeight());
        else if (IsShown(item.component))
            result += item.component->getHeight();
    return IsHorizontal() ? result : std::max(result, 1);
}

int Layout::GetLayoutWidth()
{
    if (mAttributes.fixedWidth >= 0)
        return mAttributes.fixedWidth;
    int result = 0;
    for (const Item& item : GetItems())
        if (!IsHorizontal())
            result = std::max(result, item.component->getWidth());
        else if (IsShown(item.component))
            result += item.component->getWidth();
    return IsHorizontal() ? std::max(result, 1) : result;
}

void Layout::SetChildBounds(SmartComponent* component, int x, int y, int width, int height)
{
    component->setBounds(x, y, width, height);
}

void Layout::SetContainerSize(int width, int height)
{
    if (Container() != nullptr && (IsHorizontal() || mAttributes.fixedHeight <= 0))
        Container()->setSize(width, height);
}

// Needs a container; ResizeLayout and DistributeSizes return early without one.
void Layout::PlaceItem(SmartComponent* component, int x, int y, int width, int height)
{
    Container()->SetOwnedChildRelativeBounds(component, {x, y, width, height});
    SetChildBounds(component, x, y, width, height);
}

void Layout::onAllGUILoaded()
{
    mLoading = true;
    if (mAttributes.tabbedGroup != nullptr) {
        DeclarativeUI::SignalSlotEntry entry;
        if (!mAttributes.tabbedGroup->GetSignal(entry, "ChangeFinishedForComponent"))
            VELMARA_THROW("Layout " + GetListenerName() + " cannot follow its tabbed group");
        boost::any_cast<boost::signals2::signal<void(int)>*>(entry.value)->connect([this](int index) {
            if (index >= 0 && index < static_cast<int>(GetItems().size()))
                ResizeLayout(GetItems()[static_cast<std::size_t>(index)].component);
        });
    }
    // Measured before the container is fitted, because FitContainerOnLoad may add these lengths
    // up.
    for (Item& item : mAttributes.items)
        item.length = static_cast<float>(Length(item.component));
    if (Container() != nullptr) {
        FitContainerOnLoad();
        ResizeLayout(Container());
        DistributeSizes(true);
    }
    mLoading = false;
}

void Layout::FitContainerOnLoad()
{
    SmartComponent& container = *Container();
    // Only a fixed size above 0 is applied here; an unset or zero one lets the content decide the
    // length.
    if (IsHorizontal() && mAttributes.fixedWidth > 0)
        container.setSize(mAttributes.fixedWidth, container.getHeight());
    else if (!IsHorizontal() && mAttributes.fixedHeight > 0)
        container.setSize(container.getWidth(), mAttributes.fixedHeight);
    else
        SetContainerLength(SaturatingTruncate(VisibleLengthSum()));
}

void Layout::SetContainerLength(int length)
{
    SmartComponent& container = *Container();
    if (IsHorizontal())
        container.setSize(length, container.getHeight());
    else
        container.setSize(container.getWidth(), length);
}

// The argument is only tested for null: the whole stack is placed again whichever component is
// passed.
void Layout::ResizeLayout(SmartComponent* component)
{
    if (Container() == nullptr || component == nullptr)
        return;
    mResizing = true;
    SmartComponent& container = *Container();
    // With no shown item, or only ones of zero cross size, this is 0 and the container keeps its
    // own cross size instead of collapsing.
    const int largest = LargestShownCross();
    const int width = IsHorizontal() ? GetLayoutWidth() : (largest != 0 ? largest : container.getWidth());
    const int height = IsHorizontal() ? (largest != 0 ? largest : container.getHeight()) : GetLayoutHeight();
    int position = 0;
    for (const Item& item : GetItems()) {
        SmartComponent* child = item.component;
        if (IsHorizontal())
            PlaceItem(child, position, 0, child->getWidth(), container.getHeight());
        else
            PlaceItem(child, 0, position, container.getWidth(), child->getHeight());
        // A hidden item is placed but does not advance the position: lengths 20, 30 (hidden) and
        // 40 start at 0, 20 and 20.
        if (!IsShown(child))
            continue;
        position += Length(child);
        LOG_INFO("gui", IsHorizontal() ? "update width of layout " : "update height of layout ", position,
                 " by adding component ", child->GetName());
    }
    SetContainerSize(width, height);
    mResizing = false;
}

void Layout::DistributeSizes(bool useContainerCross)
{
    if (Container() == nullptr)
        return;
    mUpdating = true;
    const float cross = static_cast<float>(Cross(Container()));
    // Positive when the shown items are too long for the container, negative when there is room
    // left.
    float excess = VisibleLengthSum() - static_cast<float>(Length(Container()));
    float flexTotal = 0.0f;
    for (Item& item : mAttributes.items) {
        const bool shown = IsShown(item.component);
        if (item.fixed) {
            item.length = static_cast<float>(item.neverResize ? Length(item.component)
                                                              : DeclaredLength(item.component));
        } else if (item.keepRatio) {
            const float next = RatioLength(item.length, static_cast<float>(Cross(item.component)), cross);
            if (shown)
                excess += next - item.length;
            item.length = next;
        } else if (shown) {
            flexTotal += item.length;
        }
    }
    // In a container of 100 with a fixed 20 and flexible 30 and 10, the excess is -40 and
    // flexTotal 40, so 80 is available and the flexible items become 60 and 20. An excess above
    // flexTotal leaves 0.
    const float available = std::max(flexTotal - std::min(flexTotal, excess), 0.0f);
    // Hidden flexible items are scaled too, though flexTotal leaves them out, so they stay in
    // proportion for when they are shown.
    for (Item& item : mAttributes.items)
        if (!item.fixed && !item.keepRatio)
            item.length = ShareFlexible(item.length, available, flexTotal);
    PlaceDistributed(useContainerCross);
    mUpdating = false;
}

// The length that keeps the item's aspect ratio at the container's cross size.
float Layout::RatioLength(float length, float ownCross, float cross)
{
    // A zero cross size counts as 1 below, so there is no division by zero and the length does not
    // collapse to 0. Otherwise a length of 50 at cross 100 becomes 100 at cross 200.
    if (ownCross == cross)
        return length;
    if (ownCross == 0.0f)
        return length * cross;
    return cross == 0.0f ? length / ownCross : length * cross / ownCross;
}

float Layout::ShareFlexible(float length, float available, float flexTotal)
{
    // With less than one pixel available, the lengths are scaled to add up to 1 rather than 0,
    // which keeps their proportions: 30 and 10 become 0.75 and 0.25, and grow back to 60 and 20
    // when 80 is available.
    if (flexTotal >= 1.0f)
        return available >= 1.0f ? length * available / flexTotal : length / flexTotal;
    return available >= 1.0f ? length * available : length;
}

// The carry spreads the rounding so that the items fill exactly the total of their lengths.
void Layout::PlaceDistributed(bool useContainerCross)
{
    const bool keepRounded = mAttributes.fixedHeight == 0 && mAttributes.fixedWidth == 0;
    float sum = 0.0f;
    float carry = 0.0f;
    int placed = 0;
    for (Item& item : mAttributes.items) {
        SmartComponent* child = item.component;
        float length = item.length;
        if (!item.fixed && !item.keepRatio) {
            const float scale = child->GetScaleFactor();
            // Three lengths of 33.33 become 33, 34 and 33: the carry is 0.33 after the first and
            // -0.33 after the second.
            const float rounded = std::round(item.length + carry);
            const float low = static_cast<float>(item.min) * scale;
            const float high = static_cast<float>(item.max) * scale;
            // The maximum wins over a larger minimum. What a bound cuts off or adds goes into the
            // carry, so a later flexible item makes up for it.
            length = std::trunc(std::min(high, rounded > low ? rounded : low));
            if (keepRounded)
                item.length = length;
        }
        const int crossExtent = useContainerCross ? Cross(Container()) : Cross(child);
        if (IsHorizontal())
            PlaceItem(child, placed, 0, SaturatingTruncate(length), crossExtent);
        else
            PlaceItem(child, 0, placed, crossExtent, SaturatingTruncate(length));
        if (!IsShown(child))
            continue;
        sum += item.length;
        // Reads the size back after placing, so the next position follows what the component
        // really took.
        placed += Length(child);
        carry = sum - static_cast<float>(placed);
    }
}

void Layout::RefreshFixedLengths()
{
    for (Item& item : mAttributes.items)
        if (item.fixed)
            item.length = static_cast<float>(item.forceUpdate || item.neverResize
                                                 ? Length(item.component)
                                                 : DeclaredLength(item.component));
}

void Layout::Resized(SmartComponent* component)
{
    if (!ListensToComponents())
        return;
    // Comes before the dispatch because both branches compute with the fixed lengths.
    RefreshFixedLengths();
    if (component != nullptr && component == Container()) {
        ContainerResized();
        return;
    }
    // Ignores item callbacks caused by the layout's own placement. The container is handled above,
    // even during such a pass.
    if (mUpdating || mResizing || component == nullptr)
        return;
    const int index = ItemIndex(component);
    if (index >= 0)
        ItemResized(mAttributes.items[static_cast<std::size_t>(index)]);
}

void Layout::ContainerResized()
{
    DistributeSizes(true);
    // A fixed size follows the container's new one. Without it the container returns to its
    // content: resized to 80 around fixed items of 20 and 30, it goes back to 50. mResizing keeps
    // that setSize from triggering another.
    if (IsHorizontal() && mAttributes.fixedWidth >= 0) {
        mAttributes.fixedWidth = Container()->getWidth();
    } else if (!IsHorizontal() && mAttributes.fixedHeight >= 0) {
        mAttributes.fixedHeight = Container()->getHeight();
    } else if (!mResizing) {
        mResizing = true;
        SetContainerLength(SaturatingTruncate(VisibleLengthSum()));
        mResizing = false;
    }
}

void Layout::ItemResized(Item& item)
{
    const float length = static_cast<float>(Length(item.component));
    const bool fixedMain = IsHorizontal() ? mAttributes.fixedWidth >= 0 : mAttributes.fixedHeight >= 0;
    // Without a fixed length the container gives way: the item keeps its new length and the stack
    // is fitted around it.
    if (!fixedMain) {
        item.length = length;
        ResizeLayout(item.component);
        return;
    }
    float sum = 0.0f;
    for (const Item& other : GetItems())
        sum += other.length;
    const float old = item.length;
    // Leaves at least one pixel of the sum to the other items. For lengths 40, 30 and 30, growing
    // the first to 60 takes 30 * 20 / 60 = 10 from each of the others. If the others add up to 0
    // there is nothing to share, and the division is skipped.
    const float clamped = std::clamp(length, 0.0f, std::max(0.0f, sum - 1.0f));
    item.length = clamped;
    // The other flexible items give or take the change in proportion to their lengths.
    if (sum != old)
        for (Item& other : mAttributes.items)
            if (&other != &item && !other.fixed)
                other.length -= other.length * (clamped - old) / (sum - old);
    DistributeSizes(false);
    ResizeLayout(item.component);
}

// Records the requested state before the relayout, since the component may still report its old
// visibility. With a tabbed group the relayout waits for the group's signal. The change is never
// refused.
bool Layout::CanChangeVisibility(SmartComponent* component, bool visible)
{
    mShown[component] = visible;
    if (!HasTabbedGroup() && ListensToComponents())
        Resized(component);
    return true;
}

void Layout::ComponentDeleted(SmartComponent* component)
{
    mShown.erase(component);
    if (component == Container())
        return;
    mAttributes.items.clear();
    mAttributes.container = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
