/*
 * Holds the selection of one mixer's channel halves and spreads level, pan and reset actions over
 * it. The channels are plain pointers that the mixer does not own; they have to stay alive as long
 * as it uses them. mSelection has one entry per selected half and one for a joined stereo channel,
 * so a split channel can appear twice. Clicks, SelectAll and UnselectAll rebuild it, and the
 * follow and reset methods read it. A change of selection also resets the level offsets, so that
 * the next fader move measures them afresh.
 */
#include "tscc/src/gui/mixers/MixerComponent.h"

#include "tscc/src/gui/mixers/MixerChannel.h"

#include "basictools/log/CLog.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

namespace Velmara::Tessaro {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::DeclarativeUI::SShared;

namespace {

// Whether the list holds the channel.
bool Contains(const std::vector<MixerChannel*>& channels, const MixerChannel* channel)
{
    return std::find(channels.begin(), channels.end(), channel) != channels.end();
}

}  // namespace

MixerComponent::MixerComponent(const std::string& name, const SShared* shared)
    : SmartComponent(name), mShared(shared)
{
    setInterceptsMouseClicks(true, true);
    // A positive number turns copying on; 0 and negative numbers turn it off.
    RegisterSlot<void(int)>("EnableCopyMix", [this](int enable) { mCopyMixEnabled = enable > 0; });
    RegisterSlot<void(const std::string&)>("CopyMixer",
                                           [this](const std::string& target) { CopyMix(target); });
    RegisterSlot<void()>("SelectAll", [this] { SelectAll(); });
    RegisterSlot<void()>("UnselectAll", [this] { UnselectAll(); });
    // Goes over every channel, selected or not, and resets offsets; writing default levels is the
    // work of ResetSelected.
    RegisterSlot<void()>("ResetFaders", [this] {
        for (MixerChannel* channel : mChannels)
            channel->ResetLevelOffsets();
    });
    RegisterSlot<void()>("ResetSelected", [this] { ResetSelected(); });
}

MixerComponent::~MixerComponent() = default;

std::unique_ptr<SmartComponent> MixerComponent::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    // The address of the shared build data is kept, so that object must outlive the mixer: CopyMix
    // looks up its target through it much later.
    return std::make_unique<MixerComponent>(creation.title, &creation.shared);
}

// A channel that never joined yields 0, the same as the first one, so callers must pass a member
// of this mixer.
int MixerComponent::PositionOf(const MixerChannel* channel) const
{
    const auto found = std::find(mChannels.begin(), mChannels.end(), channel);
    return found == mChannels.end() ? 0 : static_cast<int>(found - mChannels.begin());
}

void MixerComponent::OnChannelClicked(bool selected, MixerChannel& channel, int half)
{
    // Selecting halves below writes Select parameters with notification, which can come back here
    // as further clicks. The flag drops them; without it one click could rebuild the selection
    // while it is being built.
    if (mBusy)
        return;
    mBusy = true;
    const juce::ModifierKeys modifiers = juce::ModifierKeys::currentModifiers;
    // A Shift click that unselects does not extend a range; it takes the other branch and acts
    // like Ctrl.
    if (modifiers.isShiftDown() && selected) {
        const int clicked = PositionOf(&channel);
        int lo = clicked;
        int hi = clicked;
        if (!mSelection.empty()) {
            // The anchor is the entry added last. After a range that is its right end, since
            // SelectRange adds entries in strip order.
            const int anchor = PositionOf(mSelection.back());
            lo = std::min(anchor, clicked);
            hi = std::max(anchor, clicked);
        }
        MixerChannel& first = *mChannels[static_cast<std::size_t>(lo)];
        MixerChannel& last = *mChannels[static_cast<std::size_t>(hi)];
        int startHalf = 0;
        int endHalf = 0;
        if (lo == hi) {
            // The click has already changed the Select parameter, so the flags show which halves
            // to keep. Right alone gives 1 and 1, left alone 0 and 0, and both give 0 and 1, the
            // whole strip.
            const int s0 = last.IsSelected(0) ? 0 : 1;
            const int s1 = first.IsSelected(1) ? 1 : 0;
            startHalf = std::min(s0, s1);
            endHalf = std::max(s0, s1);
        } else {
            // A joined channel has a single entry, so its bound is 0 at either end of the range.
            startHalf = first.IsStereo() ? 0 : (first.IsSelected(1) ? 1 : 0);
            endHalf = last.IsStereo() ? 0 : (last.IsSelected(0) ? 0 : 1);
        }
        // Must come after the bounds are worked out, because it clears the flags they are read
        // from.
        UnselectAll();
        SelectRange(lo, hi, startHalf, endHalf);
    } else {
        // A plain click starts over: everything is unselected first, the clicked half included,
        // and the call below then sets that half again if it was switched on.
        if (!modifiers.isCtrlDown() && !modifiers.isShiftDown()) {
            UnselectAll();
        } else if (!selected) {
            // Removes one entry, so a split channel with both halves selected stays in the list
            // for the other half.
            const auto found = std::find(mSelection.begin(), mSelection.end(), &channel);
            if (found != mSelection.end())
                mSelection.erase(found);
            channel.ResetLevelOffsets();
        }
        channel.SetSelected(selected, half);
        channel.ResetLevelOffsets();
        if (selected)
            mSelection.push_back(&channel);
    }
    mBusy = false;
}

void MixerComponent::SelectRange(int lo, int hi, int startHalf, int endHalf)
{
    for (int i = lo; i <= hi; ++i) {
        MixerChannel& channel = *mChannels[static_cast<std::size_t>(i)];
        const int halves = channel.IsStereo() ? 1 : 2;
        for (int j = 0; j < halves; ++j) {
            // The bounds cut only the two end strips. From 2R to 5L (lo 1, hi 4, startHalf 1,
            // endHalf 0) this skips 2L and 5R and leaves six entries. When lo equals hi, both
            // tests apply to the same strip.
            if ((i == lo && j < startHalf) || (i == hi && j > endHalf))
                continue;
            channel.SetSelected(true, j);
            channel.ResetLevelOffsets();
            mSelection.push_back(&channel);
        }
    }
}

// Passes a move of the master's fader on to the other selected halves, each of which keeps its own
// distance to it. A selection of one entry has nothing to follow.
void MixerComponent::ApplyToSelected(float value, MixerChannel& master, int half)
{
    if (mSelection.size() <= 1)
        return;
    // A split channel with both halves selected has two entries but is served completely at the
    // first.
    std::vector<MixerChannel*> handled;
    // Loops over a copy, since the writes send notifications that could change mSelection and
    // invalidate the iterators.
    for (MixerChannel* channel : std::vector<MixerChannel*>(mSelection)) {
        if (Contains(handled, channel))
            continue;
        if (channel == &master) {
            // The half that was moved is not written again; just the other half of a split master
            // follows it.
            if (channel->IsSelected(1 - half) && !channel->IsStereo()) {
                channel->FollowLevel(value, 1 - half);
                handled.push_back(channel);
            }
            continue;
        }
        const bool stereo = channel->IsStereo();
        if (channel->IsSelected(0) || stereo) {
            channel->FollowLevel(value, 0);
            handled.push_back(channel);
        }
        if (channel->IsSelected(1) && !stereo) {
            channel->FollowLevel(value, 1);
            handled.push_back(channel);
        }
    }
}

// Sets the same pan value on the selection instead of a distance, so a channel listed twice simply
// gets the same value again and no handled list is needed. Joined channels take it on the moved
// half, split ones on each selected half, and a pair of different kinds is left alone.
void MixerComponent::ApplyPanToSelected(float value, MixerChannel& master, int half)
{
    if (mSelection.size() <= 1)
        return;
    const bool masterStereo = master.IsStereo();
    for (MixerChannel* channel : std::vector<MixerChannel*>(mSelection)) {
        const bool stereo = channel->IsStereo();
        if (channel == &master) {
            if (channel->IsSelected(1 - half) && !stereo)
                channel->SetPan(value, 1 - half);
        } else if (stereo && masterStereo) {
            if (channel->IsSelected(half))
                channel->SetPan(value, half);
        } else if (!stereo && !masterStereo) {
            for (int h = 0; h < 2; ++h)
                if (channel->IsSelected(h))
                    channel->SetPan(value, h);
        }
    }
}

void MixerComponent::SelectAll()
{
    // Keeps the notifications of the writes below from being handled as clicks.
    mBusy = true;
    mSelection.clear();
    for (MixerChannel* channel : mChannels) {
        channel->ResetLevelOffsets();
        if (channel->IsStereo()) {
            channel->SetSelected(true, 0);
            mSelection.push_back(channel);
            continue;
        }
        // Hidden halves are left out. The index is valid because a channel is refused unless it
        // has two Show parameters.
        for (int h = 0; h < 2; ++h)
            if (channel->Value(channel->Params().show[static_cast<std::size_t>(h)]) > 0) {
                channel->SetSelected(true, h);
                mSelection.push_back(channel);
            }
    }
    mBusy = false;
}

// Leaves mBusy as it is: OnChannelClicked calls this in the middle of its guarded work, and
// clearing the flag here would end that guard early.
void MixerComponent::UnselectAll()
{
    mSelection.clear();
    for (MixerChannel* channel : mChannels) {
        channel->ResetLevelOffsets();
        channel->SetSelected(false, 0);
        channel->SetSelected(false, 1);
    }
}

void MixerComponent::ResetSelected()
{
    for (MixerChannel* channel : std::vector<MixerChannel*>(mSelection)) {
        const MixerChannelParams& params = channel->Params();
        const bool stereo = channel->IsStereo();
        if (channel->IsSelected(0) || stereo)
            channel->SetLevel(channel->GetParamDefaultValue(params.level[0]), 0);
        if (channel->IsSelected(1) && !stereo)
            channel->SetLevel(channel->GetParamDefaultValue(params.level[1]), 1);
        // The faders have just jumped without the master, so the old distances no longer hold.
        channel->ResetLevelOffsets();
    }
}

void MixerComponent::CopyMix(const std::string& targetName)
{
    if (!mCopyMixEnabled || targetName == GetName())
        return;
    // Through the build's names: a mixer on a page not shown yet is built by the look-up.
    auto* target = mShared != nullptr ? dynamic_cast<MixerComponent*>(mShared->FindComponent(targetName))
                                      : nullptr;
    // The cast gives null both for an unknown name and for a component that is not a mixer.
    if (target == nullptr) {
        LOG_ERROR("gui", "Cannot find CopyMix target Mixer: " + targetName);
        return;
    }
    mCopyBuffer = target->Channels();
    // Channels are paired by position; those beyond the shorter mixer stay untouched.
    const std::size_t count = std::min(mCopyBuffer.size(), mChannels.size());
    // Every pair is switched off before the first copy. An active channel would take a copied
    // ShowStereo or Show for a switch of the display and reset the levels and mutes being copied.
    for (std::size_t i = 0; i < count; ++i) {
        mCopyBuffer[i]->SetActive(false);
        mChannels[i]->SetActive(false);
    }
    for (std::size_t i = 0; i < count; ++i)
        mChannels[i]->CopyTo(*mCopyBuffer[i]);
    for (std::size_t i = 0; i < count; ++i) {
        mCopyBuffer[i]->SetActive(true);
        mChannels[i]->SetActive(true);
        // Values that are reported back after the copy arrive when the channels are active again,
        // so both sides ignore changes for a while longer.
        mCopyBuffer[i]->TemporarilyDisable(kCopyQuietMs);
        mChannels[i]->TemporarilyDisable(kCopyQuietMs);
    }
    // Keeps no pointers to the other mixer's channels past the copy.
    mCopyBuffer.clear();
}

// Adds up the positions of the strips before the channel. If 1 shows its right half alone, 2 is
// joined and 3 shows both halves, then 1R is 0, 2 is 1, 3L is 2 and 3R is 3. A channel that is
// found but not in the requested form lets the walk run to the end, which logs and returns -1.
int MixerComponent::WalkToPosition(MixerChannel& channel, int half, bool stereoOnly)
{
    int position = 0;
    for (MixerChannel* other : mChannels) {
        const MixerChannelParams& params = other->Params();
        const bool stereo = other->IsStereo();
        const bool show0 = other->Value(params.show[0]) > 0;
        const bool show1 = other->Value(params.show[1]) > 0;
        if (other->GetName() == channel.GetName()) {
            if (stereoOnly && stereo)
                return position;
            if (!stereoOnly && half >= 0 && half < 2 && (half == 0 ? show0 : show1))
                return half == 0 ? position : position + (show0 ? 1 : 0);
        }
        position += PositionsOf(*other);
    }
    LOG_ERROR("gui", "Cannot find channel" + channel.GetName() + "in Mixer");
    return -1;
}

int MixerComponent::PositionsOf(MixerChannel& channel)
{
    const MixerChannelParams& params = channel.Params();
    const bool show1 = channel.Value(params.show[1]) > 0;
    // Switching to stereo sets both Show values to 0, so a joined channel counts 1 through the
    // first term; a split one counts 1 or 2, and 0 with both halves hidden.
    return ((channel.IsStereo() || channel.Value(params.show[0]) > 0) ? 1 : 0) + (show1 ? 1 : 0);
}

int MixerComponent::GetChannelIndex(MixerChannel& channel)
{
    return WalkToPosition(channel, 0, true);
}

int MixerComponent::GetChannelSideIndex(MixerChannel& channel, int half)
{
    return WalkToPosition(channel, half, false);
}

void MixerComponent::ScrollToBank(int first, int size)
{
    int positions = 0;
    for (MixerChannel* channel : mChannels)
        positions += PositionsOf(*channel);
    // With nothing shown the strip width below would be a division by zero.
    if (positions == 0)
        return;
    // A position's width is the mixer's share of each position (a shown half, or a joined channel),
    // as the GUI file lays the strips out.
    const float strip = static_cast<float>(getWidth()) / static_cast<float>(positions);
    const float centre = static_cast<float>(size) * strip * 0.5f;
    // With a width of 800 and 16 positions a strip is 50 wide; first 8 and size 8 give x = 400 +
    // 200 = 600. At scale 1, w is 58 + 200 = 258, so the range runs from 342 to 858.
    const auto x = static_cast<int>(static_cast<float>(first) * strip + centre);
    const auto w = static_cast<int>(GetScaleFactor() * 2.0f * kBorder + centre);
    // The scrolled view the mixer sits in brings the range centred on x with half-width w into view.
    auto* viewport = findParentComponentOfClass<juce::Viewport>();
    if (viewport == nullptr || viewport->getViewedComponent() == nullptr)
        return;
    // The mixer may be nested deeper in the scrolled component, so the edge is converted to that
    // component's coordinates before it is compared with the view position.
    const int left = viewport->getViewedComponent()->getLocalPoint(this, juce::Point<int>(x - w, 0)).x;
    const int right = left + 2 * w;
    const juce::Point<int> shown = viewport->getViewPosition();
    // A range already in view causes no scrolling. One that is wider than the view is aligned at
    // its left edge: for 342 to 858 in a view of 400, the minimum of 342 and 458 is 342.
    if (left < shown.x)
        viewport->setViewPosition(left, shown.y);
    else if (right > shown.x + viewport->getViewWidth())
        viewport->setViewPosition(std::min(left, right - viewport->getViewWidth()), shown.y);
}

}  // namespace Velmara::Tessaro
