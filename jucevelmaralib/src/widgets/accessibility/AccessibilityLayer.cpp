/*
 * Keeps widgets and child layers in order and works out which widget Tab or Shift+Tab reaches
 * next. NextMember first records the member as current here and in the layers above, then
 * GetNextComponent steps from that position: through the own widgets, into a child, up to the
 * parent, or round at the root. The position is the pair mCurrentWidget and mCurrentChild, and two
 * flags mark a layer that is entered afresh rather than walked. Widgets and layers are held by
 * plain pointers, so a deleted widget has to be reported through ComponentDeleted.
 */
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayer.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

AccessibilityLayer::AccessibilityLayer(std::string name, bool keepFocus, int orderIndex,
                                       std::string parentName, ShortcutLookup shortcuts,
                                       ShowingTest isShowing)
    : ISmartComponentListener(std::move(name)),
      mKeepFocus(keepFocus),
      mOrderIndex(orderIndex),
      mParentName(std::move(parentName)),
      mShortcuts(std::move(shortcuts)),
      mIsShowing(std::move(isShowing))
{}

// Widgets can outlive the layer, so they must lose both their links to it. Widgets deleted earlier
// have already left the list through ComponentDeleted.
AccessibilityLayer::~AccessibilityLayer()
{
    for (Widget* widget : mWidgets) {
        widget->RemoveListener(this);
        widget->SetAccessibilityLayer(nullptr);
    }
}

bool AccessibilityLayer::AddComponent(Widget* widget, int index)
{
    // An index equal to the widget count is valid and appends.
    if (widget == nullptr || index < 0 || index > static_cast<int>(mWidgets.size()))
        return false;
    // Checked before anything changes, so a throw leaves the layer and the widget as they were.
    if (IndexOf(widget) >= 0)
        throw CException("[AccessibilityLayer] The component " + widget->GetName() +
                             " is already a child of " + GetListenerName(),
                         "AccessibilityLayer::AddComponent", __LINE__);
    if (index == mCurrentWidget && !mWidgets.empty())
        ++mCurrentWidget;
    mWidgets.insert(mWidgets.begin() + index, widget);
    widget->SetAccessibilityLayer(this);
    // A widget in a focus order takes the keyboard focus that Tab and its shortcut give it: most
    // widgets do not want it by themselves.
    widget->setWantsKeyboardFocus(true);
    widget->AddListener(this);
    return true;
}

void AccessibilityLayer::AddChildLayer(AccessibilityLayer& child)
{
    child.mParent = this;
    // upper_bound puts the child after siblings with the same order index, so ties keep the order
    // in which they were added: with 0, 1 and 2 present, another 1 goes between 1 and 2.
    const auto at = std::upper_bound(mChildren.begin(), mChildren.end(), &child,
                                     [](const AccessibilityLayer* a, const AccessibilityLayer* b) {
                                         return a->mOrderIndex < b->mOrderIndex;
                                     });
    mChildren.insert(at, &child);
}

int AccessibilityLayer::IndexOf(const Widget* widget) const
{
    const auto at = std::find(mWidgets.begin(), mWidgets.end(), widget);
    return at == mWidgets.end() ? -1 : static_cast<int>(at - mWidgets.begin());
}

// Looks at the layer's own widgets only, not at those of its children.
bool AccessibilityLayer::HasShowingWidget() const
{
    return std::any_of(mWidgets.begin(), mWidgets.end(),
                       [this](const Widget* widget) { return mIsShowing(*widget); });
}

AccessibilityLayer::Widget* AccessibilityLayer::EdgeOfTree(bool forward)
{
    // Own widgets come before the children: the first is an own one, the last a child's.
    if (!mWidgets.empty() && (forward || mChildren.empty()))
        return forward ? mWidgets.front() : mWidgets.back();
    // Going backwards, the last child with a widget anywhere in its tree decides, and empty
    // children are passed over. With own widget a and children (b, c) and (d), the last widget is
    // d.
    for (auto child = mChildren.rbegin(); !forward && child != mChildren.rend(); ++child)
        if (Widget* last = (*child)->EdgeOfTree(false))
            return last;
    if (!forward)
        return mWidgets.empty() ? nullptr : mWidgets.back();
    for (AccessibilityLayer* child : mChildren)
        if (Widget* first = child->EdgeOfTree(true))
            return first;
    return nullptr;
}

// The flags make the child start from its edge instead of going on from the position an earlier
// visit left behind.
AccessibilityLayer::Widget* AccessibilityLayer::EnterChild(AccessibilityLayer& child, bool forward)
{
    child.mEnterAtEnd = true;
    child.mEnterChildAtEnd = true;
    return child.GetNextComponent(forward);
}

// Steps from the stored position and changes it on the way, which is why NextMember sets it first.
// With own widget a and children (b, c) and (d), Tab from c finds nothing further in its layer and
// asks the parent; that one stands on child 0 and enters child 1 at d. Tab from d reaches the end
// of the root and wraps to a. A widget that does not show is returned like any other.
AccessibilityLayer::Widget* AccessibilityLayer::GetNextComponent(bool forward)
{
    if (mEnterAtEnd && !mWidgets.empty()) {
        mEnterAtEnd = false;
        return forward ? mWidgets.front() : mWidgets.back();
    }
    if (mEnterChildAtEnd && !mChildren.empty()) {
        mEnterChildAtEnd = false;
        AccessibilityLayer& child = forward ? *mChildren.front() : *mChildren.back();
        if (!child.mWidgets.empty())
            return forward ? child.mWidgets.front() : child.mWidgets.back();
        if (!child.mChildren.empty())
            return EnterChild(forward ? *child.mChildren.front() : *child.mChildren.back(), forward);
    }
    mEnterAtEnd = false;
    mEnterChildAtEnd = false;
    const int widgets = static_cast<int>(mWidgets.size());
    const int children = static_cast<int>(mChildren.size());
    if (forward) {
        if (mCurrentWidget + 1 < widgets)
            return mWidgets[static_cast<std::size_t>(mCurrentWidget + 1)];
        // mCurrentChild is -1 while an own widget is current, so the step after the last own
        // widget enters child 0.
        if (mCurrentChild + 1 < children)
            return EnterChild(*mChildren[static_cast<std::size_t>(++mCurrentChild)], forward);
    } else {
        // Coming back from a child: the previous child, then the own widgets from the last.
        if (mCurrentChild > 0 && mCurrentChild <= children)
            return EnterChild(*mChildren[static_cast<std::size_t>(--mCurrentChild)], forward);
        if (mCurrentWidget > 0 && mCurrentWidget <= widgets)
            return mWidgets[static_cast<std::size_t>(mCurrentWidget - 1)];
    }
    // A showing own widget means that mWidgets is not empty, so the nested call returns at once
    // through mEnterAtEnd and the recursion ends there. When none shows, Tab leaves the layer as
    // if keep-focus were off.
    if (mKeepFocus && HasShowingWidget()) {
        mEnterAtEnd = true;
        mEnterChildAtEnd = true;
        return GetNextComponent(forward);
    }
    if (mParent != nullptr)
        return mParent->GetNextComponent(forward);
    return EdgeOfTree(forward);
}

AccessibilityLayer::Widget* AccessibilityLayer::NextMember(Widget& member, bool forward)
{
    FocusGained(member);
    return GetNextComponent(forward);
}

AccessibilityLayer::Widget* AccessibilityLayer::FirstMemberOfTree()
{
    AccessibilityLayer* root = this;
    while (root->mParent != nullptr)
        root = root->mParent;
    return root->EdgeOfTree(true);
}

void AccessibilityLayer::FocusGained(Widget& member)
{
    if (const int index = IndexOf(&member); index >= 0) {
        mCurrentWidget = index;
        // On an own widget, the children all lie ahead.
        mCurrentChild = -1;
    }
    MakeCurrentUpwards();
}

void AccessibilityLayer::MakeCurrentUpwards()
{
    // Sets each ancestor to the child on the path to this layer. For the second child of a root
    // with one own widget, the root gets mCurrentChild 1 and mCurrentWidget 1: a forward step
    // finds no own widget left, and a backward step goes to child 0 first.
    for (AccessibilityLayer* layer = this; layer->mParent != nullptr; layer = layer->mParent) {
        const auto& siblings = layer->mParent->mChildren;
        const auto at = std::find(siblings.begin(), siblings.end(), layer);
        layer->mParent->mCurrentChild = static_cast<int>(at - siblings.begin());
        // Within the parent, its own widgets come before the children: past them all.
        layer->mParent->mCurrentWidget = static_cast<int>(layer->mParent->mWidgets.size());
    }
}

AccessibilityLayer::Widget* AccessibilityLayer::MemberForShortcut(const juce::KeyPress& key)
{
    // Calling an empty std::function throws, so a layer made without a lookup answers null
    // instead.
    return mShortcuts ? mShortcuts(key) : nullptr;
}

void AccessibilityLayer::FocusGained(Widget* widget)
{
    if (widget != nullptr)
        FocusGained(*widget);
}

void AccessibilityLayer::ComponentDeleted(Widget* widget)
{
    const int index = IndexOf(widget);
    if (index < 0)
        return;
    // Tab has to be sent while the widget is still in the list, because the next widget is worked
    // out from its place there.
    if (widget->hasKeyboardFocus(true))
        widget->keyPressed(juce::KeyPress(juce::KeyPress::tabKey));
    widget->SetAccessibilityLayer(nullptr);
    mWidgets.erase(mWidgets.begin() + index);
    // Keeps the index on the same widget: with a, b, c and c current at 2, deleting b moves it to
    // 1. If the current widget itself goes, the index is left on the one that followed it, if any.
    if (mCurrentWidget > index)
        --mCurrentWidget;
}

}  // namespace Velmara::JuceVelmaraLib
