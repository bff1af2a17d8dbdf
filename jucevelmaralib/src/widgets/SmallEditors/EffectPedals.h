#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PedalRouting.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A pedal board (element "effect-pedals"): a pedal slot and effect slots on a grid of
// "slot-width" pixels at the design width, each showing the child image its discrete parameter
// chooses (children named "...Pedal..." for the pedal slot, "...Effect..." for the others), and
// patch cables, built from numbered images ("cable-in-img-path" + "1.png", "cable-out-img-path",
// "cable-direct-out-img-path" and "cable-link-img-path" + k + ".png", "cable-nostomp-img-path" and
// "cable-nostomp-direct-img-path" + ".png"), joining the slots in use from the input to the
// output. Parameters: the routing (0: direct out), the pedal, then one per effect slot; an effect
// chosen in one slot is taken out of any other. A missing cable image is logged and that cable
// left out; a choice past the images shows nothing.
class EffectPedals : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    struct CableImages {
        std::string in;
        std::vector<std::string> out;
        std::vector<std::string> directOut;
        std::vector<std::string> link;  // entry k - 1 spans k slots
        std::string noStomp;
        std::string noStompDirect;
    };

    // Fewer than two parameters throw CException.
    EffectPedals(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds, CableImages images, int slotWidth);
    ~EffectPedals() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    float GetSlotFraction() const { return mSlotFraction; }
    const std::vector<int>& GetActiveSlots() const { return mActiveSlots; }
    // The cable component, null when its image was missing.
    DeclarativeUI::SmartComponent* GetCable(const PedalCable& cable) const;

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    // -1 refreshes everything without taking an effect out of other slots.
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int SlotCount() const { return static_cast<int>(mEffectParamIds.size()) + 1; }
    int ChoiceOf(int paramId);
    void BuildCables();
    void BuildSlotCables(int slot, int right, int top, int step);
    DeclarativeUI::SmartComponent* MakeCable(const std::string& name, const std::string& image,
                                             const char* what,
                                             const std::function<juce::Rectangle<int>(int, int)>& bounds);
    void TakeOutOfOtherSlots(int paramId);
    void ShowChosen(const std::vector<DeclarativeUI::SmartComponent*>& images, int choice, int x, bool move);
    void ShowCables();
    std::vector<DeclarativeUI::SmartComponent*> AllCables() const;

    std::vector<DeclarativeUI::SmartComponent*> mPedalImages;
    std::vector<DeclarativeUI::SmartComponent*> mEffectImages;
    int mSlotWidth = 0;
    float mSlotFraction = 0.0f;
    std::vector<int> mActiveSlots;
    CableImages mImages;
    std::vector<DeclarativeUI::SmartComponent*> mInCables;
    std::vector<std::vector<DeclarativeUI::SmartComponent*>> mLinkCables;  // row a: to a + 1, a + 2, ...
    std::vector<DeclarativeUI::SmartComponent*> mOutCables;
    std::vector<DeclarativeUI::SmartComponent*> mDirectOutCables;
    DeclarativeUI::SmartComponent* mNoStompCable = nullptr;
    DeclarativeUI::SmartComponent* mNoStompDirectCable = nullptr;
    int mRoutingParamId = -1;
    int mPedalParamId = -1;
    std::vector<int> mEffectParamIds;
};

}  // namespace Velmara::JuceVelmaraLib
