// The owned children of SmartComponent and their lookups by name.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <iterator>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Appends the child to the owned list and returns a plain pointer to it, while ownership stays
// here. The child must not be null, as its bounds and name are read at once. The JUCE parent link
// is not made here; callers add the component to the JUCE tree themselves.
SmartComponent* SmartComponent::AddOwnedChild(std::unique_ptr<SmartComponent> child)
{
    SmartComponent* added = child.get();
    OwnedChild entry{std::move(child), {}, {}};
    const int width = getWidth();
    const int height = getHeight();
    // Fractions of the parent need a parent with a size; without one, the division is skipped and
    // the relative bounds stay empty. In a 200 x 100 parent, a child at (50, 25, 100, 50) is
    // stored as (0.25, 0.25, 0.5, 0.5).
    if (width > 0 && height > 0) {
        const float scaleX = 1.0f / static_cast<float>(width);
        const float scaleY = 1.0f / static_cast<float>(height);
        const auto bounds = added->getBounds().toFloat();
        entry.relative = {bounds.getX() * scaleX, bounds.getY() * scaleY, bounds.getWidth() * scaleX,
                          bounds.getHeight() * scaleY};
    }
    entry.scaleFree = added->getBounds().toDouble() / static_cast<double>(GetScaleFactor());
    // The last child is remembered by name, not by pointer, so deleting it leaves nothing
    // dangling.
    mLastAddedChild = added->GetName();
    added->mOwner = this;
    // Has to run before the push_back, while the list size still equals the index the new entry
    // will get. emplace keeps an existing key, so among equal names the earliest entry stays the
    // answer. A stale index is left alone because the next lookup rebuilds it whole.
    if (!mOwnedNamesStale)
        mFirstOwnedByName.emplace(mLastAddedChild, mOwnedChildren.size());
    mOwnedChildren.push_back(std::move(entry));
    return added;
}

// Hands ownership back to the caller, or gives null when the child is not in the list. The JUCE
// parent link remains, so a caller who wants the component off the screen must also remove it
// there.
std::unique_ptr<SmartComponent> SmartComponent::ReleaseOwnedChild(SmartComponent* child)
{
    // From the last: children are mostly released newest first, which then costs no search.
    const auto found = std::find_if(mOwnedChildren.rbegin(), mOwnedChildren.rend(),
                                    [child](const OwnedChild& entry) { return entry.child.get() == child; });
    if (found == mOwnedChildren.rend())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the child along with its entry.
    std::unique_ptr<SmartComponent> released = std::move(found->child);
    // A reverse iterator's base() points one element past the one it denotes, hence the step
    // first. With three entries and the last one found, next(found).base() is end() - 1, the entry
    // itself.
    mOwnedChildren.erase(std::next(found).base());
    released->mOwner = nullptr;
    // Entries behind the erased one have moved down by one, so the indices kept by name no longer
    // hold.
    mOwnedNamesStale = true;
    return released;
}

void SmartComponent::DeleteOwnedChildren()
{
    // Each pointer becomes null as its child is destroyed, and the list keeps its length until all
    // are gone.
    for (OwnedChild& entry : mOwnedChildren)
        entry.child.reset();
    mOwnedChildren.clear();
    mFirstOwnedByName.clear();
    // An empty index matches an empty list, so the next AddOwnedChild can add its name without a
    // rebuild.
    mOwnedNamesStale = false;
}

SmartComponent* SmartComponent::GetOwnedChildAt(std::size_t index) const
{
    return index < mOwnedChildren.size() ? mOwnedChildren[index].child.get() : nullptr;
}

SmartComponent::OwnedChild* SmartComponent::FindEntry(const SmartComponent* child)
{
    for (OwnedChild& entry : mOwnedChildren)
        if (entry.child.get() == child)
            return &entry;
    return nullptr;
}

// Refreshes both stored forms of the bounds. A child that is not owned here is ignored. When the
// parent has no size the old fractions are kept, but the scale-free bounds are still replaced.
void SmartComponent::SetOwnedChildRelativeBounds(SmartComponent* child, juce::Rectangle<int> bounds)
{
    OwnedChild* entry = FindEntry(child);
    if (entry == nullptr)
        return;
    const double width = getWidth();
    const double height = getHeight();
    const auto exact = bounds.toDouble();
    if (width > 0 && height > 0)
        entry->relative = {exact.getX() / width, exact.getY() / height, exact.getWidth() / width,
                           exact.getHeight() / height};
    entry->scaleFree = exact / static_cast<double>(GetScaleFactor());
}

std::unique_ptr<SmartComponent> SmartComponent::ReleaseOwnedChildByName(const std::string& name)
{
    // Without recursion the owner found can be only this component, so the index is valid for its
    // own list. A miss is not logged.
    const auto [owner, index] = FindEntryByName(name, false);
    return owner != nullptr ? ReleaseOwnedChild(mOwnedChildren[index].child.get()) : nullptr;
}

void SmartComponent::DeleteOwnedChild(SmartComponent* child)
{
    // The returned pointer is reset at once, which deletes the child. For one not owned here it is
    // null and the reset does nothing.
    ReleaseOwnedChild(child).reset();
}

void SmartComponent::StoreRelativeBoundsInParent(juce::Component& component)
{
    // The cast yields null for a component of another type; no entry matches that, so nothing is
    // stored.
    if (SmartComponent* parent = FindParentSmartComponent(component))
        parent->SetOwnedChildRelativeBounds(dynamic_cast<SmartComponent*>(&component), component.getBounds());
}

// Returns the index of the first entry with the name, or the list size when there is none. The
// rebuild is put off until a lookup needs it, so a run of releases costs one rebuild.
std::size_t SmartComponent::FindOwnIndex(const std::string& name)
{
    if (mOwnedNamesStale) {
        mFirstOwnedByName.clear();
        for (std::size_t i = 0; i < mOwnedChildren.size(); ++i)
            mFirstOwnedByName.emplace(mOwnedChildren[i].child->GetName(), i);
        mOwnedNamesStale = false;
    }
    const auto found = mFirstOwnedByName.find(name);
    return found != mFirstOwnedByName.end() ? found->second : mOwnedChildren.size();
}

// Returns the owner along with the index, since the index counts in that owner's list and not in
// the list of the component asked. Own entries are tried first, then each child's subtree in turn,
// depth first. The index holds until that owner's list changes.
std::pair<SmartComponent*, std::size_t> SmartComponent::FindEntryByName(const std::string& name,
                                                                        bool recursive)
{
    if (const std::size_t index = FindOwnIndex(name); index < mOwnedChildren.size())
        return {this, index};
    if (recursive)
        for (OwnedChild& entry : mOwnedChildren)
            if (const auto found = entry.child->FindEntryByName(name, true); found.first != nullptr)
                return found;
    return {nullptr, 0};
}

void SmartComponent::LogChildNotFound(const std::string& name, bool recursive) const
{
    LOG_INFO("gui", "Child ", name, " not found for component ", GetName(),
             " - recursive search : ", recursive ? 1 : 0);
}

SmartComponent* SmartComponent::FindOwnedChild(const std::string& name, bool recursive, int depth)
{
    const auto [owner, index] = FindEntryByName(name, recursive);
    if (owner != nullptr)
        return owner->mOwnedChildren[index].child.get();
    // The recursion runs through FindEntryByName, which does not log, so a miss in a deep tree
    // yields one line. A caller passing a depth other than 0 silences it.
    if (depth == 0)
        LogChildNotFound(name, recursive);
    return nullptr;
}

SmartComponent* SmartComponent::GetLastAddedChild()
{
    // Searches for the recorded name, so the answer is the first entry that bears it now, and null
    // with a log line when none does.
    return FindOwnedChild(mLastAddedChild, false, 0);
}

// Unlike ReleaseOwnedChild, this also takes the component out of the JUCE tree, and it can reach
// into subtrees.
std::unique_ptr<SmartComponent> SmartComponent::TakeOwnedChild(const std::string& name, bool recursive,
                                                               int depth)
{
    const auto [owner, index] = FindEntryByName(name, recursive);
    if (owner == nullptr) {
        if (depth == 0)
            LogChildNotFound(name, recursive);
        return nullptr;
    }
    std::unique_ptr<SmartComponent> taken =
        owner->ReleaseOwnedChild(owner->mOwnedChildren[index].child.get());
    // Called on the owner that was found, which for a grandchild is not this component.
    owner->removeChildComponent(taken.get());
    return taken;
}

SmartComponent* SmartComponent::GetRequiredChild(const std::string& name, bool recursive,
                                                 const std::string& message)
{
    // A miss is logged by this search before the exception is thrown.
    SmartComponent* child = FindOwnedChild(name, recursive, 0);
    if (child == nullptr)
        throw CException(
            message.empty() ? "[SmartComponent] Mandatory child " + name + " not found" : message,
            "Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent::GetRequiredChild", 1064);
    return child;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
