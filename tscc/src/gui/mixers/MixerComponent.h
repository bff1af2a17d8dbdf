#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "tscc/src/gui/mixers/MixerSelection.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

class MixerChannel;

// The container of one software mixer ("mixer"): its channels, which join it when they are
// created, and the selection of channel halves (Shift extends, Ctrl toggles). It repeats a master
// fader move relatively and a pan move absolutely on the other selected channels, resets faders,
// copies a whole mix to another mixer and gives strip positions for the MIDI bank display.
class MixerComponent : public JuceVelmaraLib::DeclarativeUI::SmartComponent, public IMixerSelection {
public:
    static constexpr int kBorder = 29;
    static constexpr std::int64_t kCopyQuietMs = 500;

    // The target of CopyMix is found among the build's components (may be null: none found).
    MixerComponent(const std::string& name, const JuceVelmaraLib::DeclarativeUI::SShared* shared);
    ~MixerComponent() override;

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void AddChannel(MixerChannel* channel) { mChannels.push_back(channel); }
    const std::vector<MixerChannel*>& Channels() const { return mChannels; }
    const std::vector<MixerChannel*>& Selection() const { return mSelection; }

    void OnChannelClicked(bool selected, MixerChannel& channel, int half);
    void ApplyToSelected(float value, MixerChannel& master, int half);
    void ApplyPanToSelected(float value, MixerChannel& master, int half);
    void SelectAll() override;
    void UnselectAll() override;
    void ResetSelected();
    void CopyMix(const std::string& targetName);
    int GetChannelIndex(MixerChannel& channel);
    int GetChannelSideIndex(MixerChannel& channel, int half);
    void ScrollToBank(int first, int size);

private:
    int PositionOf(const MixerChannel* channel) const;
    void SelectRange(int lo, int hi, int startHalf, int endHalf);
    // The strip positions a channel takes: one per shown half, one for a joined channel.
    static int PositionsOf(MixerChannel& channel);
    int WalkToPosition(MixerChannel& channel, int half, bool stereoOnly);

    std::vector<MixerChannel*> mChannels;
    std::vector<MixerChannel*> mSelection;
    const JuceVelmaraLib::DeclarativeUI::SShared* mShared;
    bool mCopyMixEnabled = false;
    bool mBusy = false;
    std::vector<MixerChannel*> mCopyBuffer;
};

}  // namespace Velmara::Tessaro
