#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/samplememory/SampleData.h"
#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class MessagePopup;

namespace DeclarativeUI {
class SmartComponent;
}

// The decoded audio of a fixed set of sample slots for a built GUI. Each slot follows a data
// parameter holding a file path: a new path loads the file (at most the maximum duration of it),
// an empty one empties the slot. Listeners of a slot (or of every slot, -1) hear of each change;
// the signal "HasSampleInSlot" (int slot, int has sample) follows every path change. A load error
// shows in the GUI's "MessagePopup" when it has one, and is logged. Message thread only.
class MultiSampleMemory : public DeclarativeUI::Signals,
                          private BindingOwner,
                          public DeclarativeUI::IViewControlled {
public:
    static constexpr int kAllSlots = -1;

    class Listener {
    public:
        virtual ~Listener();
        virtual void OnSampleMemoryChanged(int slot) = 0;
        virtual void OnSampleMemoryCleared() = 0;

        // The memory it was added to (AddListener), cleared when the memory goes.
        MultiSampleMemory* GetMemory() const { return mMemory; }
        int GetSlot() const { return mSlot; }

    private:
        friend class MultiSampleMemory;
        MultiSampleMemory* mMemory = nullptr;
        int mSlot = kAllSlots;
    };

    // slotParamIds name data parameters (else CException); maxDurationMs 0 reads whole files.
    MultiSampleMemory(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                      const std::vector<int>& paramIds, const std::vector<int>& slotParamIds,
                      std::uint32_t memoryIndex, std::uint32_t maxDurationMs,
                      DeclarativeUI::SmartComponent* rootView);
    ~MultiSampleMemory() override;

    // Null when the slot is out of range.
    virtual const SampleData* GetSample(unsigned slot) const;
    virtual bool IsSlotEmpty(unsigned slot) const;
    std::string_view GetSamplePath(unsigned slot) const;
    virtual bool LoadSample(unsigned slot, const std::string& path);
    // Listeners are not told.
    virtual bool ClearSample(unsigned slot);
    // Decodes the file; the sample is replaced only on success, the error text set on failure
    // (left empty for a file of more than two channels). The frames of a file shorter than its
    // header tells load (logged); an empty path empties the sample. Nothing is thrown.
    bool LoadSampleFile(const std::string& path, SampleData& sample, std::string& error);

    // Follows a slot's path parameter; nothing it meets leaves as an exception (logged).
    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool RegisterSignalOnDemand(const std::string& name) override;

    // A slot in range or kAllSlots; the listener remembers the memory and leaves it when destroyed.
    void AddListener(Listener* listener, int slot);
    // The same selection of sets; a listener left in none forgets the memory.
    void RemoveListener(Listener* listener, int slot);

    const std::string& GetTitle() const { return mTitle; }
    std::uint32_t GetMemoryIndex() const { return mMemoryIndex; }
    std::uint32_t GetMaxDurationMs() const { return mMaxDurationMs; }
    unsigned GetSlotCount() const { return static_cast<unsigned>(mSlotParamIds.size()); }

protected:
    int SlotOfParam(int paramId) const;
    void NotifyChanged(unsigned slot);
    bool InRange(unsigned slot) const { return slot < GetSlotCount(); }

private:
    void FollowPathParam(std::uint32_t paramId);
    bool DecodeFile(const std::string& path, SampleData& sample, std::string& error);
    // Shorter than the minimum duration.
    bool IsTooShort(unsigned frames, float sampleRate) const;
    // Sets the text of a file that cannot be read, the path made valid UTF-8; false.
    static bool Unreadable(const std::string& path, std::string& error);
    void ShowLoadError(const std::string& text);
    // The listener sets of the slot, or of every slot for kAllSlots; none for a slot out of range.
    std::vector<std::set<Listener*>*> ListenerSets(int slot);

    std::string mTitle;
    std::uint32_t mMemoryIndex;
    std::uint32_t mMaxDurationMs;
    std::uint32_t mMinDurationMs = 1;
    std::vector<std::set<Listener*>> mListeners;
    std::vector<SampleData> mSamples;
    std::vector<std::string> mPaths;
    std::vector<int> mSlotParamIds;
    SndfileWrapper mReader;
    juce::Component::SafePointer<DeclarativeUI::SmartComponent> mRootView;
    juce::Component::SafePointer<MessagePopup> mErrorPopup;
    DeclarativeUI::Slots mSlots;
    boost::signals2::signal<void(int, int)> mHasSampleInSlot;
};

// Holds only the selected slot's audio: the "selected-slot" parameter chooses the slot (its item
// index, or the whole part of its value in its own units), and a new selection frees the previous
// slot, tells that slot's listeners, and loads the new one's stored path. Every other slot reports
// empty and keeps its path.
class SwappableSampleMemory : public MultiSampleMemory {
public:
    SwappableSampleMemory(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                          const std::vector<int>& paramIds, const std::vector<int>& slotParamIds,
                          int selectedSlotParamId, std::uint32_t memoryIndex, std::uint32_t maxDurationMs,
                          DeclarativeUI::SmartComponent* rootView);

    const SampleData* GetSample(unsigned slot) const override;
    bool IsSlotEmpty(unsigned slot) const override;
    bool LoadSample(unsigned slot, const std::string& path) override;
    bool ClearSample(unsigned slot) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    unsigned GetSelectedSlot() const { return mSelectedSlot; }

private:
    void FollowSelection();

    unsigned mSelectedSlot = 0;
    int mSelectedSlotParamId;
};

}  // namespace Velmara::JuceVelmaraLib
