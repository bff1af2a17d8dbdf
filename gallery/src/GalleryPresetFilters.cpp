#include "gallery/src/GalleryPresetFilters.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::Gallery {

using JuceVelmaraLib::FilterCategory;

void BindPresetFilters(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    auto* banks = dynamic_cast<JuceVelmaraLib::SmartFilledComponent*>(builder.FindComponent("Bank Filter"));
    auto* types = dynamic_cast<JuceVelmaraLib::SmartFilledTypes*>(builder.FindComponent("Type Filter"));
    auto* chips =
        dynamic_cast<JuceVelmaraLib::ActiveFiltersComponent*>(builder.FindComponent("Active Filters"));
    if (banks == nullptr && types == nullptr && chips == nullptr)
        return;
    JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager();
    auto* browser = presets != nullptr ? dynamic_cast<JuceVelmaraLib::PresetBrowserController*>(
                                             presets->GetPresetBrowserController())
                                       : nullptr;
    if (browser == nullptr)
        return;
    browser->RefreshFilterViews();
    if (banks != nullptr)
        banks->SetFilterSet(&browser->GetFilterSet(FilterCategory::Bank));
    if (types != nullptr) {
        types->SetSubtypeSet(&browser->GetFilterSet(FilterCategory::Subtype));
        types->SetFilterSet(&browser->GetFilterSet(FilterCategory::Type));
    }
    if (chips != nullptr)
        chips->AttachTo(&browser->GetActiveFilters());
}

}  // namespace Velmara::Gallery
