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
    entry->container->addComponentListener(this);
    mEntries.push_back(std::move(entry));
}

void DeferredChildren::Clear()
{
    for (const auto& entry : mEntries)
        entry->container->removeComponentListener(this);
    mEntries.clear();
}

void DeferredChildren::BuildAll()
{
    const LookupMode building(*this, false);
    while (!mEntries.empty())
        Build(*mEntries.front());
}

bool DeferredChildren::BuildHolding(std::string_view name)
{
    const std::string key(name);
    const auto holding = std::find_if(mEntries.begin(), mEntries.end(),
                                      [&](const auto& entry) { return entry->names.contains(key); });
    if (holding == mEntries.end())
        return false;
    if (mWait)
        throw WaitForChildren{holding->get()};
    Build(**holding);
    return true;
}

bool DeferredChildren::BuildHoldingNow(std::string_view name)
{
    const LookupMode building(*this, false);
    return BuildHolding(name);
}

void DeferredChildren::Wait(Entry& entry, std::size_t walk, std::size_t leaf, const std::string& title)
{
    entry.waitingActions[walk].insert(leaf);
    if (!title.empty())
        entry.names.insert(title);
}

void DeferredChildren::componentVisibilityChanged(juce::Component& component)
{
    if (!component.isVisible())
        return;
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&](const auto& entry) { return entry->container == &component; });
    if (found != mEntries.end()) {
        const LookupMode building(*this, false);
        Build(**found);
    }
}

void DeferredChildren::componentBeingDeleted(juce::Component& component)
{
    std::erase_if(mEntries, [&](const auto& entry) { return entry->container == &component; });
}

void DeferredChildren::Build(Entry& entry)
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&](const auto& held) { return held.get() == &entry; });
    std::unique_ptr<Entry> taken = std::move(*found);
    mEntries.erase(found);
    taken->container->removeComponentListener(this);
    mBuild(*taken);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
