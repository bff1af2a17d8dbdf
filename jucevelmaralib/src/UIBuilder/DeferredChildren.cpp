/*
 * Keeps the unbuilt children of hidden containers as a list of entries and builds each one at most
 * once. A build starts when the component that hides the children becomes visible, when a name
 * among them is looked up, or through BuildAll. Every path ends in Build, which takes the entry
 * off the list before calling the builder; mWait decides whether a look-up builds or throws.
 */
#include "jucevelmaralib/src/UIBuilder/DeferredChildren.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <algorithm>
#include <utility>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

BuildConstants BuildConstants::Take(const SShared& shared)
{
    return {shared.stringConstants, shared.colourConstants, shared.numericConstants, shared.insideTemplate,
            shared.currentFile};
}

ScopedBuildConstants::ScopedBuildConstants(SShared& shared, BuildConstants constants)
    : mShared(shared), mOther(std::move(constants))
{
    Swap();
}

ScopedBuildConstants::~ScopedBuildConstants()
{
    Swap();
}

// Swapping is its own inverse, so constructor and destructor share it. Constants that a build adds
// meanwhile end up in mOther and vanish with it.
void ScopedBuildConstants::Swap()
{
    std::swap(mShared.stringConstants, mOther.strings);
    std::swap(mShared.colourConstants, mOther.colours);
    std::swap(mShared.numericConstants, mOther.numbers);
    std::swap(mShared.insideTemplate, mOther.insideTemplate);
    std::swap(mShared.currentFile, mOther.currentFile);
}

DeferredChildren::DeferredChildren(Builder build) : mBuild(std::move(build)) {}

DeferredChildren::~DeferredChildren()
{
    Clear();
}

void DeferredChildren::Add(std::unique_ptr<Entry> entry)
{
    // Defaulting here lets the other methods use shownBy without a null check.
    if (entry->shownBy == nullptr)
        entry->shownBy = entry->container;
    entry->container->addComponentListener(this);
    entry->shownBy->addComponentListener(this);
    mEntries.push_back(std::move(entry));
}

void DeferredChildren::Clear()
{
    for (const auto& entry : mEntries) {
        entry->container->removeComponentListener(this);
        entry->shownBy->removeComponentListener(this);
    }
    mEntries.clear();
}

// Expects the entry to be off the list already, otherwise it would find itself there and never
// stop listening. Two containers under one hidden parent share that parent, so the first to go
// must leave the listener for the second.
void DeferredChildren::Release(const Entry& entry)
{
    for (juce::Component* component : {static_cast<juce::Component*>(entry.container), entry.shownBy})
        if (std::none_of(mEntries.begin(), mEntries.end(), [&](const auto& held) {
                return held->container == component || held->shownBy == component;
            }))
            component->removeComponentListener(this);
}

void DeferredChildren::BuildAll()
{
    const LookupMode building(*this, false);
    // Starts from the front each time, since a build may add or remove entries and would
    // invalidate an iterator.
    while (!mEntries.empty())
        Build(*mEntries.front());
}

DeferredChildren::Entry* DeferredChildren::Holding(std::string_view name) const
{
    const std::string key(name);
    const auto holding = std::find_if(mEntries.begin(), mEntries.end(),
                                      [&](const auto& entry) { return entry->names.contains(key); });
    return holding == mEntries.end() ? nullptr : holding->get();
}

bool DeferredChildren::BuildHolding(std::string_view name)
{
    Entry* holding = Holding(name);
    if (!holding)
        return false;
    // Throwing leaves the entry on the list, so the catcher can still register an action with
    // Wait.
    if (mWait)
        throw WaitForChildren{holding};
    Build(*holding);
    return true;
}

bool DeferredChildren::Holds(std::string_view name) const
{
    return Holding(name) != nullptr;
}

bool DeferredChildren::BuildHoldingNow(std::string_view name)
{
    const LookupMode building(*this, false);
    return BuildHolding(name);
}

void DeferredChildren::Wait(Entry& entry, std::size_t walk, std::size_t leaf, const std::string& title)
{
    entry.waitingActions[walk].insert(leaf);
    // The action's own title becomes a waiting name too, so looking it up leads to the same entry.
    if (!title.empty())
        entry.names.insert(title);
}

void DeferredChildren::componentVisibilityChanged(juce::Component& component)
{
    if (!component.isVisible())
        return;
    const LookupMode building(*this, false);
    // One at a time: a build may take other entries out.
    const auto next = [&] {
        return std::find_if(mEntries.begin(), mEntries.end(),
                            [&](const auto& entry) { return entry->shownBy == &component; });
    };
    for (auto found = next(); found != mEntries.end(); found = next())
        Build(**found);
}

void DeferredChildren::componentBeingDeleted(juce::Component& component)
{
    std::vector<std::unique_ptr<Entry>> gone;
    for (auto& entry : mEntries)
        if (entry->container == &component || entry->shownBy == &component)
            gone.push_back(std::move(entry));
    // The moved-out slots are null and must go before Release, which dereferences every entry
    // held.
    std::erase(mEntries, nullptr);
    for (const auto& entry : gone)
        Release(*entry);
}

void DeferredChildren::Build(Entry& entry)
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&](const auto& held) { return held.get() == &entry; });
    // Once off the list, the entry can't be found again by look-ups during its own build. The
    // local pointer keeps it alive until the builder returns or throws.
    std::unique_ptr<Entry> taken = std::move(*found);
    mEntries.erase(found);
    Release(*taken);
    mBuild(*taken);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
