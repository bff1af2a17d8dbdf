/*
 * Keeps decoded audio in step with parameters that hold file paths, one slot per path, and tells
 * listeners when a slot changes. A parameter update reaches UpdateViewFromModel, which finds the
 * slot, stores the path, decodes the file through the shared reader, notifies the slot's listeners
 * and then raises the signal. Loading, clearing and emptiness tests are virtual, so
 * SwappableSampleMemory reuses the same path while refusing every slot but the selected one.
 * Memory and listeners point at each other, and whichever is destroyed first cuts the link.
 */
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LoggedCall.h"
#include "basictools/stlutils/UnicodeText.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kPopupName = "MessagePopup";

}  // namespace

MultiSampleMemory::Listener::~Listener()
{
    if (mMemory)
        mMemory->RemoveListener(this, mSlot);
}

// The listener sets, samples and paths are sized from the same parameter list, so a single InRange
// check covers all three.
MultiSampleMemory::MultiSampleMemory(const std::string& title,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const std::vector<int>& paramIds, const std::vector<int>& slotParamIds,
                                     std::uint32_t memoryIndex, std::uint32_t maxDurationMs,
                                     DeclarativeUI::SmartComponent* rootView)
    : BindingOwner(title, *this, mSlots),
      IViewControlled(generator, paramIds, this),
      mTitle(title),
      mMemoryIndex(memoryIndex),
      mMaxDurationMs(maxDurationMs),
      mListeners(slotParamIds.size()),
      mSamples(slotParamIds.size()),
      mPaths(slotParamIds.size()),
      mSlotParamIds(slotParamIds),
      mRootView(rootView)
{
    for (const int paramId : mSlotParamIds)
        if (const IParameterController* controller = GetParamController(paramId);
            !controller || !controller->IsRawData())
            VELMARA_THROW("MultiSampleMemory : sample path parameters should all be data.");
    RegisterSignal("HasSampleInSlot", &mHasSampleInSlot);
}

MultiSampleMemory::~MultiSampleMemory()
{
    // A listener is told while it can still reach the memory; the pointer is then cleared so that
    // its own destructor does not call back into a dead object. A listener of all slots sits in
    // each set and is told once per slot, so three slots give three calls.
    for (const std::set<Listener*>& listeners : mListeners)
        for (Listener* listener : listeners) {
            listener->OnSampleMemoryCleared();
            listener->mMemory = nullptr;
        }
}

// A slot in range gives a non-null pointer even when it holds nothing; an empty slot is one whose
// sample has 0 channels.
const SampleData* MultiSampleMemory::GetSample(unsigned slot) const
{
    return InRange(slot) ? &mSamples[slot] : nullptr;
}

// A slot out of range gives false, so false alone does not prove that there is audio to read.
bool MultiSampleMemory::IsSlotEmpty(unsigned slot) const
{
    if (!InRange(slot))
        return false;
    const SampleData* sample = GetSample(slot);
    return !sample || sample->channels == 0;
}

// The view points into the stored path and lasts only until that slot's path changes; copy it to
// keep it longer.
std::string_view MultiSampleMemory::GetSamplePath(unsigned slot) const
{
    return InRange(slot) ? std::string_view(mPaths[slot]) : std::string_view();
}

bool MultiSampleMemory::LoadSample(unsigned slot, const std::string& path)
{
    if (!InRange(slot))
        return false;
    std::string error;
    const bool loaded = LoadSampleFile(path, mSamples[slot], error);
    // A failure with no text, as for a file with too many channels, was already logged and opens
    // no popup.
    if (!loaded && !error.empty())
        ShowLoadError(error);
    return loaded;
}

// Only the audio goes; the stored path stays, which lets SwappableSampleMemory load the slot again
// later.
bool MultiSampleMemory::ClearSample(unsigned slot)
{
    if (!InRange(slot))
        return false;
    mSamples[slot] = SampleData{};
    return true;
}

bool MultiSampleMemory::LoadSampleFile(const std::string& path, SampleData& sample, std::string& error)
{
    if (path.empty()) {
        sample = SampleData{};
        return true;
    }
    bool loaded = false;
    try {
        loaded = DecodeFile(path, sample, error);
    } catch (const std::exception& exception) {
        error = "The following error occured when trying to load the sample " + stlutils::ToValidUtf8(path) +
                ": " + exception.what();
    } catch (...) {
        error = "An unknown error occured when trying to load the sample " + stlutils::ToValidUtf8(path) +
                ". It is possible that you are trying to load a file too heavy for your system.";
    }
    // Reached after success, failure and caught exceptions alike, so the shared reader does not
    // keep a file open between loads.
    mReader.Close();
    return loaded;
}

bool MultiSampleMemory::DecodeFile(const std::string& path, SampleData& sample, std::string& error)
{
    const SndfileWrapper::FileInfo& info = mReader.Info();
    // The order matters: the frame count is read only once the file has been opened.
    if (!stlutils::IsValidUtf8(path) || !mReader.Open(path) || info.frames <= 0)
        return Unreadable(path, error);
    if (info.channels != 1 && info.channels != 2) {
        LOG_ERROR("gui", "[", mTitle, "] ", path, " has ", info.channels, " channels: not loaded");
        return false;
    }
    std::vector<float> first;
    std::vector<float> second;
    // A short read is not a failure: the frames that did arrive are kept, and the count below
    // comes from them rather than from the header.
    if (!mReader.ReadAll(first, second, mMaxDurationMs))
        LOG_WARNING("gui", "[", mTitle, "] ", path, ": only ", first.size(), " of its ", info.frames,
                    " frames could be read");
    const auto frames = static_cast<unsigned>(first.size());
    const auto sampleRate = static_cast<float>(info.samplerate);
    if (frames == 0)
        return Unreadable(path, error);
    if (IsTooShort(frames, sampleRate)) {
        // The path can go into the text as it is, since one that is not valid UTF-8 was turned
        // away above.
        error = path + " length is less than " + std::to_string(mMinDurationMs) + "ms.";
        return false;
    }
    // The only place where decoding writes to the caller's sample, so an earlier return or
    // exception leaves the former audio untouched.
    sample = SampleData{info.channels, sampleRate, frames, std::move(first), std::move(second)};
    return true;
}

// With the minimum of 1 ms at 44100 Hz, 44 frames give about 0.998 and are refused, while 45 give
// about 1.02 and pass. Because of the factor, 48 frames at 48000 Hz also land just under 1 and are
// refused.
bool MultiSampleMemory::IsTooShort(unsigned frames, float sampleRate) const
{
    // The factor is the one the memories have always used, just under 1000.
    return static_cast<float>(mMinDurationMs) > (999.99994f / sampleRate) * static_cast<float>(frames);
}

bool MultiSampleMemory::Unreadable(const std::string& path, std::string& error)
{
    error = "An error occured when trying to load the sample " + stlutils::ToValidUtf8(path) +
            ". The file may be missing or is not a valid audio file.";
    return false;
}

void MultiSampleMemory::ShowLoadError(const std::string& text)
{
    LOG_ERROR("gui", "[", mTitle, "] ", text);
    // The popup is looked up at the first error and again if it has since been deleted, as the
    // safe pointer then reads null. Without a root view or popup the error is only logged.
    if (!mErrorPopup && mRootView)
        mErrorPopup = mRootView->GetOwnedChildAs<MessagePopup>(kPopupName);
    MessagePopup* popup = mErrorPopup.getComponent();
    if (!popup)
        return;
    popup->SetPopupType(IMessagePopup::Error);
    popup->SetMessage(text);
    popup->Show();
}

int MultiSampleMemory::SlotOfParam(int paramId) const
{
    const auto found = std::find(mSlotParamIds.begin(), mSlotParamIds.end(), paramId);
    return found == mSlotParamIds.end() ? -1 : static_cast<int>(found - mSlotParamIds.begin());
}

// The slot must be in range, as it indexes the sets unchecked.
void MultiSampleMemory::NotifyChanged(unsigned slot)
{
    // A listener may leave while it is told.
    const std::set<Listener*> listeners = mListeners[slot];
    // Membership in the live set is tested before the pointer is used, because an earlier listener
    // in the loop may have destroyed this one.
    for (Listener* listener : listeners)
        if (mListeners[slot].contains(listener) &&
            (listener->mSlot == static_cast<int>(slot) || listener->mSlot == kAllSlots))
            listener->OnSampleMemoryChanged(static_cast<int>(slot));
}

void MultiSampleMemory::UpdateViewFromModel(std::uint32_t paramId)
{
    CallLogged("gui", "MultiSampleMemory", [&] { FollowPathParam(paramId); });
}

void MultiSampleMemory::FollowPathParam(std::uint32_t paramId)
{
    const int found = SlotOfParam(static_cast<int>(paramId));
    if (found < 0)
        return;
    const auto slot = static_cast<unsigned>(found);
    const IParameterController* controller = GetParamController(static_cast<int>(paramId));
    const std::string value = controller ? controller->GetValueAsString() : std::string();
    bool changed = false;
    if (value.empty()) {
        // A path that was already empty changes nothing and notifies nobody, though the signal
        // below is still raised.
        if (!mPaths[slot].empty()) {
            mPaths[slot].clear();
            changed = ClearSample(slot);
        }
    } else {
        // Stored before loading, so the path stays even when the load is refused; an unselected
        // slot of SwappableSampleMemory relies on this to load once it is selected. The same path
        // set again reloads the file.
        mPaths[slot] = value;
        changed = LoadSample(slot, mPaths[slot]);
    }
    if (changed)
        NotifyChanged(slot);
    mHasSampleInSlot(found, IsSlotEmpty(slot) ? 0 : 1);
}

bool MultiSampleMemory::RegisterSignalOnDemand(const std::string& name)
{
    return IViewControlled::RegisterSignalOnDemand(nullptr, name);
}

// A negative slot other than kAllSlots converts to a huge index and matches no set.
std::vector<std::set<MultiSampleMemory::Listener*>*> MultiSampleMemory::ListenerSets(int slot)
{
    std::vector<std::set<Listener*>*> sets;
    for (std::size_t index = 0; index < mListeners.size(); ++index)
        if (slot == kAllSlots || static_cast<std::size_t>(slot) == index)
            sets.push_back(&mListeners[index]);
    return sets;
}

void MultiSampleMemory::AddListener(Listener* listener, int slot)
{
    const std::vector<std::set<Listener*>*> sets = ListenerSets(slot);
    // With a slot out of range the listener keeps whatever memory and slot it had.
    if (sets.empty())
        return;
    for (std::set<Listener*>* listeners : sets)
        listeners->insert(listener);
    listener->mMemory = this;
    listener->mSlot = slot;
}

void MultiSampleMemory::RemoveListener(Listener* listener, int slot)
{
    for (std::set<Listener*>* listeners : ListenerSets(slot))
        listeners->erase(listener);
    // A listener in no set any more is not told of the memory's end: it must not keep it.
    const bool listening =
        std::any_of(mListeners.begin(), mListeners.end(),
                    [listener](const std::set<Listener*>& set) { return set.contains(listener); });
    // A listener of all slots removed from slot 1 alone is still in the other sets, so it keeps
    // the memory and its destructor can leave the rest.
    if (!listening && listener->mMemory == this)
        listener->mMemory = nullptr;
}

SwappableSampleMemory::SwappableSampleMemory(const std::string& title,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             const std::vector<int>& paramIds,
                                             const std::vector<int>& slotParamIds, int selectedSlotParamId,
                                             std::uint32_t memoryIndex, std::uint32_t maxDurationMs,
                                             DeclarativeUI::SmartComponent* rootView)
    : MultiSampleMemory(title, generator, paramIds, slotParamIds, memoryIndex, maxDurationMs, rootView),
      mSelectedSlotParamId(selectedSlotParamId)
{}

const SampleData* SwappableSampleMemory::GetSample(unsigned slot) const
{
    return slot == mSelectedSlot ? MultiSampleMemory::GetSample(slot) : nullptr;
}

// Any slot but the selected one counts as empty, so an index past the end gives true here unlike
// in the base class.
bool SwappableSampleMemory::IsSlotEmpty(unsigned slot) const
{
    return slot != mSelectedSlot || MultiSampleMemory::IsSlotEmpty(slot);
}

// False for an unselected slot makes a path change there silent for listeners: the path is kept
// but no file is read.
bool SwappableSampleMemory::LoadSample(unsigned slot, const std::string& path)
{
    return slot == mSelectedSlot && InRange(slot) && MultiSampleMemory::LoadSample(slot, path);
}

bool SwappableSampleMemory::ClearSample(unsigned slot)
{
    return slot == mSelectedSlot && InRange(slot) && MultiSampleMemory::ClearSample(slot);
}

void SwappableSampleMemory::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) != mSelectedSlotParamId) {
        MultiSampleMemory::UpdateViewFromModel(paramId);
        return;
    }
    CallLogged("gui", "SwappableSampleMemory", [&] { FollowSelection(); });
}

void SwappableSampleMemory::FollowSelection()
{
    const IParameterController* controller = GetParamController(mSelectedSlotParamId);
    if (!controller)
        return;
    // The item index, or the value in the parameter's own units: its whole part is the slot.
    const float value = controller->GetDisplayValue();
    // Checked before the cast, since converting a value such as -3.0 to unsigned is undefined. A
    // value of 2.7 selects slot 2.
    if (value < 0.0f)
        return;
    const auto selected = static_cast<unsigned>(value);
    if (!InRange(selected) || selected == mSelectedSlot)
        return;
    const unsigned left = mSelectedSlot;
    // Must run before the selection moves, because ClearSample refuses a slot that is not
    // selected.
    ClearSample(left);
    // Set before anyone is notified, so listeners of the old slot already find it empty, and the
    // load below is accepted for the new one.
    mSelectedSlot = selected;
    // The slot left holds no audio any more: what shows it is told.
    NotifyChanged(left);
    // An empty stored path empties the new slot, which the listeners hear of too.
    if (LoadSample(selected, std::string(GetSamplePath(selected))))
        NotifyChanged(selected);
}

}  // namespace Velmara::JuceVelmaraLib
