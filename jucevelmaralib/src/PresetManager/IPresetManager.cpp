/*
 * Holds the current preset and the selection, applies presets through the parameter wrapper and
 * tells the listeners. The loader calls back through LoaderOwner into LoadPreset, which applies a
 * copy of the data, makes the preset current and informs the browser controller. Notifications run
 * through Dispatch, either directly or by way of a posted message. Part numbers count from 1 and 0
 * means the whole preset, so part N sits at index N - 1. Loading, reading and listing parameters
 * need a wrapper set beforehand, while name lookups answer with an empty text without one.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"

#include <juce_events/juce_events.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

using namespace PresetSlots;

// Carries a kind to the message thread. JUCE drops a message whose listener died before it was
// delivered, so a manager destroyed meanwhile is never reached.
class IPresetManager::MessageListener : public juce::MessageListener {
public:
    // Only the kind travels. The selection is read from the manager on delivery, so two selections
    // posted before the first is delivered both report the later one.
    struct Message : juce::Message {
        explicit Message(int kind_) : kind(kind_) {}
        const int kind;
    };

    explicit MessageListener(IPresetManager& manager) : mManager(manager) {}

    void handleMessage(const juce::Message& message) override
    {
        // The cast holds because NotifyListeners posts nothing but this Message type to the
        // listener.
        mManager.Dispatch(static_cast<const Message&>(message).kind);
    }

private:
    IPresetManager& mManager;
};

// What the preset loader asks of its manager.
class IPresetManager::LoaderOwner : public IPresetLoaderOwner {
public:
    explicit LoaderOwner(IPresetManager& manager) : mManager(manager) {}

    void OnPartLoadRequested(int part) override { mManager.OnPartLoadRequested(part); }
    PresetData GetCurrentPresetCopy() const override { return mManager.mCurrent; }
    IPresetBrowserController* GetBrowserController() const override { return mManager.mBrowser.get(); }
    bool LoadPreset(PresetData& data, const PresetLoadRequest& request) override
    {
        return mManager.LoadPreset(data, request);
    }
    void SetModified(bool modified) override { mManager.mModified = modified; }
    // Calls Dispatch directly instead of NotifyListeners, so listeners run before this returns, on
    // the caller's thread.
    void NotifyPresetChanged() override { mManager.Dispatch(kCurrentPresetChanged); }
    bool HasListeners() const override { return !mManager.mListeners.empty(); }
    void NotifyPresetLoaded(const PresetDataId& id, int part, int variation) override
    {
        // The three fields are set before Dispatch because it passes them to the listeners from
        // the manager, not from arguments.
        mManager.mSelected = id;
        mManager.mSelectedPart = part;
        mManager.mSelectedVariation = variation;
        mManager.Dispatch(kPresetSelected);
    }

private:
    IPresetManager& mManager;
};

namespace {

// The loader's names of the wrapper's load hooks.
struct LoadHooks {
    // A reference is enough: the struct lives on the stack for one LoadPreset call.
    IPresetParamWrapper& wrapper;
    void BeforeApplyAlternate() { wrapper.BeforeLoadWithFlag(); }
    void BeforeApply() { wrapper.BeforeLoadWithoutFlag(); }
    bool ApplyPresetData(const PresetData& data, int part, int flag)
    {
        return wrapper.ApplyPresetData(data, part, flag);
    }
};

}  // namespace

// The loader receives a reference to its owner, so mLoaderOwner must stay declared before mLoader;
// members initialise in declaration order.
IPresetManager::IPresetManager(int productId)
    : mLoaderOwner(std::make_unique<LoaderOwner>(*this)),
      mLoader(std::make_unique<PresetLoader>(*mLoaderOwner)),
      mProductId(productId)
{
    // Decided once, at construction: a manager made before the message manager exists goes on
    // dispatching directly, even if one appears later.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        mMessageListener = std::make_unique<MessageListener>(*this);
}

IPresetManager::~IPresetManager()
{
    // These are released by hand while the manager's other members are still alive. The loader
    // goes before mLoaderOwner, to which it was given a reference and which dies with the
    // remaining members.
    mWrapper.reset();
    mLoader.reset();
    mBrowser.reset();
    mMessageListener.reset();
}

void IPresetManager::NotifyListeners(int kind)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (mMessageListener == nullptr ||
        (messageManager != nullptr && messageManager->isThisTheMessageThread()))
        Dispatch(kind);
    else
        mMessageListener->postMessage(new MessageListener::Message(kind));
}

void IPresetManager::Dispatch(int kind)
{
    // A listener may remove itself while it is told: walk a copy.
    const std::set<IListener*> listeners = mListeners;
    for (IListener* listener : listeners) {
        // A listener told earlier in this round may have removed, and even destroyed, a later one,
        // so each is checked against the live set before it is called. One added during the round
        // is not in the copy and waits for the next notification.
        if (mListeners.count(listener) == 0)
            continue;
        switch (kind) {
            case kPresetSelected:
                listener->OnPresetSelected(mSelected, mSelectedPart, mSelectedVariation);
                break;
            case kCurrentPresetChanged:
                listener->OnCurrentPresetChanged();
                break;
            case kPresetManagerChanged:
                listener->OnPresetManagerChanged();
                break;
            default:
                // An unknown kind ends the whole round, since no listener has a callback for it.
                return;
        }
    }
}

void IPresetManager::SetParamWrapper(std::unique_ptr<IPresetParamWrapper> wrapper)
{
    // Replaces and destroys the previous wrapper; null leaves the manager without one, after which
    // RequireWrapper throws.
    mWrapper = std::move(wrapper);
    if (mWrapper)
        mWrapper->SetManager(this);
}

void IPresetManager::SetPresetBrowserController(std::unique_ptr<IPresetBrowserController> controller)
{
    mBrowser = std::move(controller);
}

IPresetBrowserController& IPresetManager::GetPresetBrowserControllerOrThrow() const
{
    if (!mBrowser)
        throw std::runtime_error(kNoPresetBrowserController);
    return *mBrowser;
}

IPresetParamWrapper& IPresetManager::RequireWrapper() const
{
    if (!mWrapper)
        VELMARA_THROW("You need to define a mPresetParamWrapper to use this function ");
    return *mWrapper;
}

// With two parts in a multi-slot preset, edited part 2 gives parts[1], while 0 or 3 falls back to
// the preset's own identity. The reference points into mCurrent, so do not keep it across a change
// of the current preset or its parts.
PresetDataId& IPresetManager::EditedIdentity()
{
    const bool multiSlot = InstrumentRegistry::IsMultiPartInstrument(mCurrent.id.instrument);
    if (multiSlot && mEditedPart >= 1 && static_cast<std::size_t>(mEditedPart) <= mCurrent.parts.size())
        return mCurrent.parts[static_cast<std::size_t>(mEditedPart - 1)];
    return mCurrent.id;
}

std::vector<PresetDataId>& IPresetManager::GetEditedChildren()
{
    const bool multiSlot = InstrumentRegistry::IsMultiPartInstrument(mCurrent.id.instrument);
    const auto part = static_cast<std::size_t>(mEditedPart);
    // The range test on mEditedPart comes first because a negative number cast to size_t becomes
    // huge. Both lists are checked since partParts may be shorter than parts.
    if (multiSlot && mEditedPart >= 1 && part <= mCurrent.parts.size() && part <= mCurrent.partParts.size())
        return mCurrent.partParts[part - 1];
    return mCurrent.parts;
}

// Part 0 addresses parts[index]; part 2 with index 0 addresses partParts[1][0]. Only the name is
// taken from the given identity, and a position that does not exist changes nothing and tells
// nobody.
void IPresetManager::RenameChild(const PresetDataId& id, int part, int index)
{
    PresetDataId* renamed = nullptr;
    if (part == 0 && index >= 0 && static_cast<std::size_t>(index) < mCurrent.parts.size()) {
        renamed = &mCurrent.parts[static_cast<std::size_t>(index)];
    } else if (part >= 1 && static_cast<std::size_t>(part - 1) < mCurrent.partParts.size() && index >= 0 &&
               static_cast<std::size_t>(index) <
                   mCurrent.partParts[static_cast<std::size_t>(part - 1)].size()) {
        renamed = &mCurrent.partParts[static_cast<std::size_t>(part - 1)][static_cast<std::size_t>(index)];
    }
    if (renamed == nullptr)
        return;
    renamed->name = id.name;
    mModified = true;
    if (mListeners.empty())
        return;
    const std::size_t selected = static_cast<std::size_t>(part == 0 ? index : part - 1);
    if (selected < mCurrent.parts.size())
        mSelected = mCurrent.parts[selected];
    mSelectedPart = part;
    mSelectedVariation = index;
    NotifyListeners(kPresetSelected);
}

// The preset host's restrictions come first and hold even in sound design mode. Past them, that
// mode allows any preset and otherwise only factory presets are refused.
bool IPresetManager::CanSavePresetOver(const PresetDataId& id)
{
    if (CurrentProductId() == kPresetHostProduct && (id.runtime.hostWriteProtected || id.instrument == 1))
        return false;
    return IsSoundDesignMode() || !id.isFactory;
}

// Either replaces the current preset or merges one part into it. Replacement happens for part 0
// and for data whose mode is 0, whatever the part; only that path clears the modified flag.
void IPresetManager::SetCurrentPreset(const PresetData& data, const std::string& path, int part)
{
    mLastSetPart = part;
    mCurrentPath = path;
    if (path.empty()) {
        mCurrentPath =
            GetPresetFilePath(data.id, InstrumentFolder(data.id.instrument), data.id.isFactory).string();
        LOG_INFO("preset", "SetCurrentPreset -> Got an empty path, set path to ", QuotedPath(mCurrentPath));
    }
    if (part == 0 || data.id.mode == 0) {
        mCurrent = data;
        mModified = false;
        // partParts runs parallel to parts, one list of children per part, so that one slot index
        // serves both.
        if (part == 0)
            mCurrent.partParts.resize(mCurrent.parts.size());
    } else {
        // A current preset without parts has no slot to receive the new one, so it is converted
        // first.
        if (mCurrent.parts.empty())
            ConvertPresetToMultiSlot(mCurrent, part, data.id.mode, kPresetHostProduct);
        mCurrent.partParts.resize(mCurrent.parts.size());
        RemoveSlot(mCurrent, part);
        // The same slot is read in data and written in mCurrent: for part 2 the incoming identity
        // is expected at data.parts[1], not at the front.
        const auto slot = static_cast<std::size_t>(part - 1);
        if (slot < data.parts.size() && slot < mCurrent.parts.size()) {
            mCurrent.parts[slot] = data.parts[slot];
            if (slot < data.partParts.size())
                mCurrent.partParts[slot] = data.partParts[slot];
        }
        // A slot that does not exist gives a default identity, so the code below needs no further
        // range checks.
        const PresetDataId child = slot < mCurrent.parts.size() ? mCurrent.parts[slot] : PresetDataId();
        // The preset's own identity repeats the instrument and variation of parts 1 and 2, so
        // these fields have to follow the slot just changed.
        if (part == 1) {
            mCurrent.id.instrumentPart1 = child.instrument;
            mCurrent.id.instrumentPart1VariationIdx = child.variationIndex;
        } else if (part == 2) {
            mCurrent.id.instrumentPart2 = child.instrument;
            mCurrent.id.instrumentPart2VariationIdx = child.variationIndex;
        }
        if (child.instrument == 0)
            mCurrent.id.mode = 1;
        // Values merge by name: those in data overwrite, and those it does not mention, such as
        // another part's, keep their current value.
        for (const auto& [name, value] : data.parameters)
            mCurrent.parameters[name] = value;
        for (const auto& [name, value] : data.stringValues)
            mCurrent.stringValues[name] = value;
    }
    if (mWrapper)
        mWrapper->UpdateInstrumentVersions(mCurrent);
    // Comes last so that listeners who read the current preset find its parts, values and
    // instrument versions already updated.
    NotifyListeners(kCurrentPresetChanged);
}

// Resolves a part and variation to an identity. With part 0, mode 1 and three parts, variation 1
// selects parts[1]; variation 5 selects the preset itself and is reported as -1. A part above 0
// works the same way one level down, in partParts.
void IPresetManager::SelectPresetInList(int part, int variation)
{
    mModified = true;
    PresetDataId selected;
    if (part == 0) {
        const bool inChildren = variation >= 0 && static_cast<std::size_t>(variation) < mCurrent.parts.size();
        if (mCurrent.id.mode == 1 && inChildren) {
            selected = mCurrent.parts[static_cast<std::size_t>(variation)];
        } else {
            selected = mCurrent.id;
            variation = -1;
        }
    } else {
        const auto slot = static_cast<std::size_t>(part - 1);
        if (part < 0 || slot >= mCurrent.parts.size())
            return;
        const PresetDataId& child = mCurrent.parts[slot];
        const bool inGrandchildren = slot < mCurrent.partParts.size() && variation >= 0 &&
                                     static_cast<std::size_t>(variation) < mCurrent.partParts[slot].size();
        if (child.mode == 1 && inGrandchildren) {
            selected = mCurrent.partParts[slot][static_cast<std::size_t>(variation)];
        } else {
            selected = child;
            variation = -1;
        }
    }
    // The stored selection moves only when there is a listener to tell.
    if (mListeners.empty())
        return;
    mSelected = selected;
    mSelectedPart = part;
    mSelectedVariation = variation;
    NotifyListeners(kPresetSelected);
}

// Applies first and makes current afterwards, so a refused load leaves the current preset, its
// path and the browser as they were.
bool IPresetManager::LoadPreset(const PresetData& data, const PresetLoadRequest& request)
{
    // Fetched before anything else, so a missing wrapper throws before any state changes.
    LoadHooks hooks{RequireWrapper()};
    // The loader works on this copy and may alter it; the caller's unaltered data is what becomes
    // current and what the browser is given.
    PresetData applied = data;
    if (!PresetLoader::LoadPreset(applied, request.part, &hooks, GetLoadModeFlag(), request.loadSource))
        return false;
    SetCurrentPreset(data, request.path.generic_string(), request.part);
    if (mBrowser)
        mBrowser->OnPresetDataLoaded(data);
    return true;
}

std::string IPresetManager::GetProductName()
{
    return InstrumentRegistry::GetDisplayNameOrEmpty(CurrentProductId());
}

PresetData IPresetManager::GetCurrentPresetData(int part)
{
    IPresetParamWrapper& wrapper = RequireWrapper();
    // The wrapper's hook has to run before the values are collected.
    wrapper.BeforeRead();
    return wrapper.GetPresetData(part);
}

std::string IPresetManager::GetParamName(int index)
{
    return mWrapper ? mWrapper->GetParameterName(index) : std::string();
}

std::string IPresetManager::GetParamDisplayName(int index)
{
    return mWrapper ? mWrapper->GetParameterDisplayName(index) : std::string();
}

std::vector<int> IPresetManager::GetParameterIds(int part)
{
    return RequireWrapper().ListParameters(part, 0);
}

// Differs from GetParameterIds in calling the wrapper's BeforeList hook ahead of the listing.
std::vector<int> IPresetManager::GetParameterIdsRefreshed(int part)
{
    IPresetParamWrapper& wrapper = RequireWrapper();
    wrapper.BeforeList();
    return wrapper.ListParameters(part, 0);
}

std::pair<std::string, std::string> IPresetManager::MakeParamEntry(const std::string& name, float value)
{
    // std::to_string writes six decimals, so 0.5 becomes "0.500000" and anything smaller than half
    // a millionth becomes zero.
    return {name, std::to_string(value)};
}

std::string IPresetManager::GetPreference(const std::string& name)
{
    std::string value;
    // The result is not checked: when the setting is not found and the hook leaves value alone, as
    // the base version does, the answer is an empty text.
    GetSettingText(name, value, 0);
    return value;
}

float IPresetManager::GetPreferenceFloat(const std::string& name)
{
    // Zero is the answer for a missing setting, so a caller cannot tell it from a stored 0.
    float value = 0.0f;
    GetSettingFloat(name, value, 0);
    return value;
}

// Goes through the text hook, as SetPreference does, so 12 is handed over as "12".
void IPresetManager::SetPreferenceInt(const std::string& name, int value)
{
    SetSettingText(name, std::to_string(value), 0, 0);
}

}  // namespace Velmara::JuceVelmaraLib
