// Children of hidden containers built when first needed, and the actions that wait for them.
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/log/CLog.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// These two element names can be deferred without being listed in mDeferredElements, and
// HiddenHolder judges them by their own visibility alone.
bool IsContainer(std::string_view elementName)
{
    return elementName == "smartcomponent" || elementName == "toplevel";
}

// What the model tells every view once a whole GUI is loaded: the value of each bound parameter.
template <typename T>
void ShowModelValues(T* built)
{
    // The cast finds the interface on components and actions alike; objects without it are left
    // alone.
    auto* view = dynamic_cast<IViewControlled*>(built);
    if (!view)
        return;
    // An id of -1 marks an entry with no parameter. Without the check the cast would turn it into
    // 4294967295.
    for (const ParamEntry& entry : view->GetParams())
        if (entry.paramId != -1)
            view->UpdateViewFromModel(static_cast<std::uint32_t>(entry.paramId));
}

}  // namespace

// True means that the children were put aside in mDeferred and the caller must not build them;
// false means that they have to be built now.
bool UIBuilder::DeferChildren(const std::string& elementName, XmlNode& element, SmartComponent& container,
                              int depth)
{
    // A template built at run time gets its children at once, as before.
    const bool building = !mLoadHooksRun || mLateBuilds > 0;
    if (!mDeferChildren || !building || mFileComponentDepth > 0 || !element.first_node())
        return false;
    // With nothing hiding the container its children are needed right away.
    juce::Component* shownBy = HiddenHolder(elementName, container);
    if (!shownBy)
        return false;
    auto entry = std::make_unique<DeferredChildren::Entry>();
    entry->titles = IndexTitles(element, container.GetName(), entry->names);
    // Waiting children must be known by name so that a request for one can lead to its container.
    // If the titles are incomplete or there are none, waiting is not possible.
    if (!entry->titles || entry->names.empty())
        return false;
    entry->container = &container;
    entry->shownBy = shownBy;
    entry->element = &element;
    entry->depth = depth;
    // Constants, size and scale are recorded because the build moves on. In a loop, the container
    // made for i = 1 must later build its children with 1, although the loop has gone on to 2.
    entry->constants = BuildConstants::Take(mShared);
    entry->width = container.getWidth();
    entry->height = container.getHeight();
    entry->scale = mScale.factor;
    mDeferred.Add(std::move(entry));
    return true;
}

std::shared_ptr<const TitleIndex> UIBuilder::IndexTitles(XmlNode& element, const std::string& title,
                                                         std::unordered_set<std::string>& names)
{
    // During a late build the enclosing container's index already covers this one, so its stretch
    // is reused instead of walking the XML again. A stretch from 2 up to 4 yields the titles at 2
    // and 3.
    if (mBuildingTitles) {
        const auto found = mBuildingTitles->containers.find(std::pair{&element, title});
        if (found != mBuildingTitles->containers.end()) {
            const auto [first, last] = found->second;
            names.insert(mBuildingTitles->titles.begin() + first, mBuildingTitles->titles.begin() + last);
            return mBuildingTitles;
        }
    }
    auto index = std::make_shared<TitleIndex>();
    // Null tells DeferChildren that the titles cannot all be foretold.
    if (!CollectTitles(element, *index))
        return nullptr;
    names.insert(index->titles.begin(), index->titles.end());
    return index;
}

// Judges by the element name alone. CollectTitles uses it before any component exists, so
// visibility cannot be asked yet; HiddenHolder decides that later.
bool UIBuilder::MayDefer(std::string_view elementName) const
{
    return IsContainer(elementName) || mDeferredElements.contains(elementName);
}

// Returns the component that has to be shown before the children are needed, or null when they are
// needed already. A container counts only when it is hidden itself, even if it stands in a hidden
// parent.
juce::Component* UIBuilder::HiddenHolder(std::string_view elementName, SmartComponent& container) const
{
    if (IsContainer(elementName))
        return container.isVisible() ? nullptr : &container;
    if (!mDeferredElements.contains(elementName))
        return nullptr;
    // Other elements look upwards from themselves to the nearest hidden component, leaving out the
    // root.
    for (juce::Component* above = &container; above != nullptr && above != mShared.rootComponent;
         above = above->getParentComponent())
        if (!above->isVisible())
            return above;
    return nullptr;
}

// The latest call wins: of two calls for a component that is still waiting, only the second runs
// once it is built. Uses added through WhenBuilt are kept.
void UIBuilder::WithComponent(const std::string& name, std::function<void(SmartComponent&)> use)
{
    const auto [first, last] = mWaitingUses.equal_range(name);
    // erase returns the next position and leaves last valid, because only entries before it are
    // removed.
    for (auto waiting = first; waiting != last;)
        waiting = waiting->second.replaceable ? mWaitingUses.erase(waiting) : std::next(waiting);
    Use(name, {true, std::move(use)});
}

// These uses add up: later calls for the same name, of either kind, do not replace them.
void UIBuilder::WhenBuilt(const std::string& name, std::function<void(SmartComponent&)> use)
{
    Use(name, {false, std::move(use)});
}

// Runs at once, before returning, when the component exists. Otherwise the use is kept until
// RunWaitingUses finds the name registered.
void UIBuilder::Use(const std::string& name, WaitingUse use)
{
    if (const auto found = mShared.components.find(name); found != mShared.components.end())
        use.use(*found->second.component);
    else
        mWaitingUses.emplace(name, std::move(use));
}

// Compares the error count before and after, so failures of earlier late builds do not affect the
// result. Before the load hooks have run, an error leaves as an exception instead.
bool UIBuilder::BuildDeferredChildren()
{
    const std::size_t errors = mLateErrors;
    mDeferred.BuildAll();
    return mLateErrors == errors;
}

// Builds the children put aside for one container. During the main load an error passes straight
// to the caller; afterwards it is reported and the partial result is taken back.
void UIBuilder::BuildWaitingChildren(DeferredChildren::Entry& entry)
{
    // These counts mark where this build's additions begin. Everything from them onwards is what
    // gets initialised or undone.
    const std::size_t firstComponent = mAddedComponents.size();
    const std::size_t firstListener = mAddedListeners.size();
    const std::size_t firstChild = entry.container->GetOwnedChildCount();
    const auto build = [&] {
        const auto timer = PhaseTimer("Children of " + entry.container->GetName(), ELogLevel::info);
        // The container's place, the tree's scale and the titles of an enclosing build come back after.
        struct Restore {
            UIBuilder& builder;
            SmartComponent& container;
            std::shared_ptr<const TitleIndex> titles;
            const juce::Rectangle<int> bounds = container.getBounds();
            const float scale = builder.mScale.factor;
            ~Restore()
            {
                builder.SetRootScale(scale);
                container.setBounds(bounds);
                builder.mBuildingTitles = std::move(titles);
            }
        } restore{*this, *entry.container, std::exchange(mBuildingTitles, entry.titles)};
        // The recorded constants are moved out here, so an entry can be built only once.
        const ScopedBuildConstants constants(mShared, std::move(entry.constants));
        SetRootScale(entry.scale);
        // BuildChildrenNodes takes PW and PH from the container's size, so the recorded size must
        // be in place first. The current bounds come back when restore is destroyed.
        entry.container->setSize(entry.width, entry.height);
        BuildChildrenNodes(*entry.element, entry.container, entry.depth + 1);
        // Part of the same step, so that an action that fails undoes the children too, and the
        // recorded constants still apply.
        RunWaitingActions(entry);
    };
    if (!mLoadHooksRun) {
        build();  // an error fails the whole build, as it would have without the wait
        return;
    }
    // After the whole GUI's after-load steps: the outermost build runs them for all it added.
    const bool outermost = mLateBuilds++ == 0;
    // False, with the error kept, logged and reported, when the step failed.
    const auto reportingErrors = [&](const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            ++mLateErrors;
            mLastError = "[XML] Error building the children of " + entry.container->GetName() + ": " +
                         error.what();
            LOG_ERROR("gui", mLastError);
            return false;
        }
    };
    const bool built = reportingErrors([&] { mDeferredBuildScope ? mDeferredBuildScope(build) : build(); });
    // Lowered before the initialisation below, so a waiting container built during it counts as an
    // outermost build and initialises its own additions.
    --mLateBuilds;
    if (!built) {
        // Undone before the callback runs, so the callback does not meet a half-built container.
        UndoLateBuild(*entry.container, firstChild, firstListener);
        if (mLateBuildFailure)
            mLateBuildFailure(mLastError);
    } else if (!outermost) {
        // A nested build that succeeded keeps its actions even if the build around it fails later;
        // UndoLateBuild leaves those listed here alone.
        mKeptLateListeners.insert(mAddedListeners.begin() + static_cast<std::ptrdiff_t>(firstListener),
                                  mAddedListeners.end());
    }
    // The outermost build's range includes what nested ones added, so initialising here would do
    // it twice.
    if (!outermost)
        return;
    // Runs after a failed build as well, for what successful nested builds left in the lists. An
    // error in this step is logged and counted but does not undo the children.
    reportingErrors([&] { InitLateBuild(firstComponent, firstListener); });
    mAddedComponents.resize(firstComponent);
    mAddedListeners.resize(firstListener);
    mKeptLateListeners.clear();
    // Last, so that the waiting uses receive components that have been through initialisation.
    RunWaitingUses();
}

void UIBuilder::UndoLateBuild(SmartComponent& container, std::size_t firstChild, std::size_t firstListener)
{
    // What the failed build made: the container's new children with their subtrees (not what
    // builds of other containers inside it made), and its actions.
    const auto made = [&](const SmartComponent* component) {
        // A component belongs to the failed build if it is one of the container's new children or
        // lies below one. Children before firstChild were there earlier.
        for (std::size_t i = firstChild; i < container.GetOwnedChildCount(); ++i)
            if (const SmartComponent* child = container.GetOwnedChildAt(i);
                child == component || child->isParentOf(component))
                return true;
        return false;
    };
    const std::unordered_set<const ISmartComponentListener*> actions(
        mAddedListeners.begin() + static_cast<std::ptrdiff_t>(firstListener), mAddedListeners.end());
    const auto madeAction = [&](const ISmartComponentListener* listener) {
        return actions.contains(listener) && !mKeptLateListeners.contains(listener);
    };
    // The registry is cleared while the children still exist, because the test follows parent
    // links on live components. Deleting them first would leave dangling entries.
    for (auto it = mShared.components.begin(); it != mShared.components.end();)
        it = made(it->second.component) ? mShared.components.erase(it) : std::next(it);
    for (auto it = mShared.listeners.begin(); it != mShared.listeners.end();)
        it = madeAction(it->second.listener.get()) ? mShared.listeners.erase(it) : std::next(it);
    std::erase_if(mAddedComponents, [&](const SmartComponent* component) { return made(component); });
    // Compares addresses only, as the listeners may already have been destroyed by the erase
    // above.
    std::erase_if(mAddedListeners, madeAction);
    // Removes from the end: with firstChild 2 and five children, those at 4, 3 and 2 go and the
    // first two stay.
    while (container.GetOwnedChildCount() > firstChild)
        container.DeleteOwnedChild(container.GetOwnedChildAt(container.GetOwnedChildCount() - 1));
    container.repaint();
}

void UIBuilder::RunWaitingUses()
{
    // Taken out first: a use may build more, which runs this again.
    std::vector<std::pair<SmartComponent*, std::function<void(SmartComponent&)>>> ready;
    // Uses whose component is still not registered stay in the map for a later build.
    for (auto use = mWaitingUses.begin(); use != mWaitingUses.end();) {
        const auto found = mShared.components.find(use->first);
        if (found == mShared.components.end()) {
            ++use;
            continue;
        }
        ready.emplace_back(found->second.component, std::move(use->second.use));
        use = mWaitingUses.erase(use);
    }
    for (auto& [component, use] : ready)
        use(*component);
}

// Called within the build of the entry, so these actions can find the children just created.
void UIBuilder::RunWaitingActions(const DeferredChildren::Entry& entry)
{
    if (entry.waitingActions.empty())
        return;
    const auto timer = PhaseTimer("Actions waiting for " + entry.container->GetName(), ELogLevel::info);
    for (const auto& [walk, leaves] : entry.waitingActions)
        RunWaitingLeaves(walk, leaves);
}

void UIBuilder::InitLateBuild(std::size_t firstComponent, std::size_t firstListener)
{
    // Copies: these steps may build more waiting children, which add to the lists.
    const std::vector<SmartComponent*> components(mAddedComponents.begin() + firstComponent,
                                                  mAddedComponents.end());
    const std::vector<ISmartComponentListener*> listeners(mAddedListeners.begin() + firstListener,
                                                          mAddedListeners.end());
    // Each step is done for all new components before the next step begins, so a step can rely on
    // the earlier ones being complete everywhere, not just on its own component.
    for (SmartComponent* component : components)
        component->OnLayoutRefresh();
    for (SmartComponent* component : components)
        component->InitAfterAllGUILoaded(mShared);
    for (ISmartComponentListener* listener : listeners)
        listener->onAllGUILoaded();
    for (SmartComponent* component : components)
        component->InitAsynchronouslyAtTheEnd();
    // Model values come last, when both components and actions have finished their initialisation
    // and can show them.
    for (SmartComponent* component : components)
        ShowModelValues(component);
    for (ISmartComponentListener* listener : listeners)
        ShowModelValues(listener);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
