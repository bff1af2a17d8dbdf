#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A row of stomp-box slots (element "stomps", "nb-effects" slots): each of the first "nb-effects"
// parameters chooses the effect of its slot, whose panel is the child "Effect...<slot number>"
// at the position of that effect among the slot's panels. An effect in one slot only: choosing
// one that another slot holds swaps the two choices. The parameters named "Start Loading Stomps"
// and "Stop Loading Stomps" bracket a preset load; at its end, slots left on "empty-index" (default
// -1, none) take the first free effect and every effect no slot holds has its panel's controls
// reset to their defaults. Choosing an effect outside a load switches on its panel's last button.
class Stomps : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    Stomps(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
           const std::vector<int>& paramIds, int slotCount);
    ~Stomps() override;

    // A missing "nb-effects" throws the required-attribute error.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::vector<std::vector<DeclarativeUI::SmartComponent*>>& GetSlotPanels() const
    {
        return mSlotPanels;
    }
    bool IsLoadingPreset() const { return mLoadingPreset; }

    // Takes the panels and shows the chosen ones. A child "Effect..." not ending with a digit
    // throws std::invalid_argument.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Shows in every slot the panel of its choice, when it has one.
    void ShowSlots();

private:
    int ChoiceOf(int paramId);
    int SlotOf(int paramId) const;
    void ChangeSlot(int slot, int paramId);
    void SwitchOnLastButton(int slot, int effect);
    void EndOfLoad();
    void FillEmptySlot(int paramId);
    bool IsChosen(int effect);
    void ResetEffect(int effect);

    std::vector<std::vector<DeclarativeUI::SmartComponent*>> mSlotPanels;
    int mSlotCount = 0;
    std::vector<int> mSlotParamIds;
    std::map<int, float> mLastValues;
    bool mLoaded = false;
    bool mLoadingPreset = false;
    int mStartLoadingParamId = -1;
    int mStopLoadingParamId = -1;
    int mEmptyIndex = -1;
};

// A cable image of the stomp row (element "stomp-cable", "from-slot" and "to-slot" required);
// it draws as any component.
class StompCable : public DeclarativeUI::SmartComponent {
public:
    using SmartComponent::SmartComponent;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    int GetFromSlot() const { return mFromSlot; }
    int GetToSlot() const { return mToSlot; }

private:
    int mFromSlot = 0;
    int mToSlot = 0;
};

}  // namespace Velmara::JuceVelmaraLib
