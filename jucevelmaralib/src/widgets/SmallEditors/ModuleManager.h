#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A rack of equal columns (element "modulemanager"): each bound discrete parameter (at least two)
// chooses which child module stands in its column, index "empty-index" (default 0) none. A module
// stands in one column only: choosing it empties the column that held it. "ModuleChanged" (module,
// 1 shown / 0 hidden) tells every module's visibility. A choice beyond the modules is logged and
// dropped; a column left on such a choice shows nothing.
class ModuleManager : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // Fewer than two parameters throw "Module Manager - This component must contain at least two modules".
    ModuleManager(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  const std::vector<int>& paramIds, int emptyIndex);
    ~ModuleManager() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::vector<DeclarativeUI::SmartComponent*>& GetModules() const { return mModules; }
    const std::vector<int>& GetSlotModules() const { return mSlotModule; }

    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int SlotOf(int paramId) const;
    int ModuleCount() const { return static_cast<int>(mModules.size()); }
    bool IsSelected(int module) const;
    void EmptyOtherSlots(int slot, int module);
    void PlaceModules();

    int mEmptyIndex = 0;
    float mSlotFraction = 0.5f;
    std::vector<int> mSlotParamIds;
    std::vector<DeclarativeUI::SmartComponent*> mModules;
    std::vector<int> mSlotModule;
    boost::signals2::signal<void(int, int)> mModuleChanged;
};

}  // namespace Velmara::JuceVelmaraLib
