#pragma once

#include "declarativecore/SShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;

// The constants of a build at one point, to build from there again later.
struct BuildConstants {
    StringConstants strings;
    ColourConstants colours;
    ConstantTable numbers;
    bool insideTemplate = false;
    std::string currentFile;

    static BuildConstants Take(const SShared& shared);
};

// Puts constants into the build context for its life, and the earlier ones back after.
class ScopedBuildConstants {
public:
    ScopedBuildConstants(SShared& shared, BuildConstants constants);
    ~ScopedBuildConstants();
    ScopedBuildConstants(const ScopedBuildConstants&) = delete;
    ScopedBuildConstants& operator=(const ScopedBuildConstants&) = delete;

private:
    void Swap();
    SShared& mShared;
    BuildConstants mOther;
};

// The titles under a hidden container in the order of its subtree, and the stretch of them under
// each container inside it (by element and title): a container inside that waits in turn, once the
// outer one is built, takes its stretch instead of walking its subtree again.
struct TitleIndex {
    using Stretch = std::pair<std::size_t, std::size_t>;
    std::vector<std::string> titles;
    std::map<std::pair<const XmlNode*, std::string>, Stretch> containers;
};

// The children of hidden containers, built when the container is first shown or when a name among
// them is looked up, and the actions that named them meanwhile. While the actions section runs,
// a look-up of such a name throws WaitForChildren instead, so that the action waits for them too.
// GUI thread only.
class DeferredChildren final : public IDeferredChildren, private juce::ComponentListener {
public:
    struct Entry {
        SmartComponent* container = nullptr;
        // The container or a hidden component above it: its first showing builds the children.
        juce::Component* shownBy = nullptr;
        XmlNode* element = nullptr;
        int depth = 0;
        BuildConstants constants;
        // The container's size and the tree's scale when its siblings were built.
        int width = 0;
        int height = 0;
        float scale = 1.0f;
        // The titles its children will register, and of the actions waiting for it.
        std::unordered_set<std::string> names;
        // Where the names came from, for the containers inside.
        std::shared_ptr<const TitleIndex> titles;
        // The actions waiting: walk of the actions section -> its leaves, by position.
        std::map<std::size_t, std::set<std::size_t>> waitingActions;
    };
    // Builds an entry's children and runs the actions that waited for it.
    using Builder = std::function<void(Entry&)>;

    explicit DeferredChildren(Builder build);
    ~DeferredChildren() override;
    DeferredChildren(const DeferredChildren&) = delete;
    DeferredChildren& operator=(const DeferredChildren&) = delete;

    void Add(std::unique_ptr<Entry> entry);
    bool Empty() const { return mEntries.empty(); }
    // Forgets every entry without building it.
    void Clear();
    // Builds every entry, those that the builds add included.
    void BuildAll();
    bool BuildHolding(std::string_view name) override;
    bool BuildHoldingNow(std::string_view name) override;
    bool Holds(std::string_view name) const override;
    // The entry whose children include a component of that name; null for none.
    Entry* Holding(std::string_view name) const;
    // The action named `title` (may be empty) waits for the entry.
    void Wait(Entry& entry, std::size_t walk, std::size_t leaf, const std::string& title);

    // For its life, look-ups of waiting names throw WaitForChildren (true) or build them (false).
    class LookupMode {
    public:
        LookupMode(DeferredChildren& deferred, bool wait) : mDeferred(deferred), mEarlier(deferred.mWait)
        {
            deferred.mWait = wait;
        }
        ~LookupMode() { mDeferred.mWait = mEarlier; }
        LookupMode(const LookupMode&) = delete;
        LookupMode& operator=(const LookupMode&) = delete;

    private:
        DeferredChildren& mDeferred;
        bool mEarlier;
    };

private:
    void componentVisibilityChanged(juce::Component& component) override;
    void componentBeingDeleted(juce::Component& component) override;
    // Takes the entry out of the list, then builds it.
    void Build(Entry& entry);
    // Stops listening to the entry's components that no entry left names.
    void Release(const Entry& entry);

    Builder mBuild;
    std::vector<std::unique_ptr<Entry>> mEntries;
    bool mWait = false;
};

// Thrown by a look-up, while the actions section runs, of a name whose component is not built yet.
struct WaitForChildren {
    DeferredChildren::Entry* entry;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
