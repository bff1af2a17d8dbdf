/*
 * Connects the filter widgets of a built page to the filter sets held by the preset manager's
 * browser controller. The widgets are looked up by title, and the function leaves early when the
 * page has none of them or no controller is found. The controller refreshes its views before each
 * widget is handed a pointer to a set or list that the controller gives out.
 */
#include "gallery/src/GalleryPresetFilters.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <utility>
#include <vector>

namespace Velmara::Gallery {

using JuceVelmaraLib::FilterCategory;

namespace {

// The plain grids a page may hold, by title, and the category each shows. The characteristics are
// grouped: their first grid shows the first group ("Characteristics"), the second the next
// ("Styles").
struct CategoryGrid {
    const char* title;
    FilterCategory category;
};
// Both Style rows receive the same filter set. "Type Filter" is not listed because its widget
// takes a second set for the subtypes.
constexpr CategoryGrid kCategoryGrids[] = {
    {"Bank Filter", FilterCategory::Bank},         {"Characteristic Filter", FilterCategory::Style},
    {"Style Filter", FilterCategory::Style},       {"Variation Filter", FilterCategory::Instrument},
    {"Designer Filter", FilterCategory::Designer}, {"Artist Filter", FilterCategory::Artist},
};

}  // namespace

void BindPresetFilters(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    std::vector<std::pair<JuceVelmaraLib::SmartFilledComponent*, FilterCategory>> grids;
    // A title that yields no SmartFilledComponent gives a null cast and is skipped, so a page may
    // hold just some of these grids.
    for (const CategoryGrid& grid : kCategoryGrids)
        if (auto* found =
                dynamic_cast<JuceVelmaraLib::SmartFilledComponent*>(builder.FindComponent(grid.title)))
            grids.emplace_back(found, grid.category);
    auto* types = dynamic_cast<JuceVelmaraLib::SmartFilledTypes*>(builder.FindComponent("Type Filter"));
    auto* chips =
        dynamic_cast<JuceVelmaraLib::ActiveFiltersComponent*>(builder.FindComponent("Active Filters"));
    // Returns before the builder is asked for its preset manager.
    if (grids.empty() && types == nullptr && chips == nullptr)
        return;
    JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager();
    auto* browser = presets != nullptr ? dynamic_cast<JuceVelmaraLib::PresetBrowserController*>(
                                             presets->GetPresetBrowserController())
                                       : nullptr;
    if (browser == nullptr)
        return;
    browser->RefreshFilterViews();
    for (const auto& [grid, category] : grids)
        grid->SetFilterSet(&browser->GetFilterSet(category));
    // The subtype set goes in first, so it is already in place when the types are set.
    if (types != nullptr) {
        types->SetSubtypeSet(&browser->GetFilterSet(FilterCategory::Subtype));
        types->SetFilterSet(&browser->GetFilterSet(FilterCategory::Type));
    }
    if (chips != nullptr)
        chips->AttachTo(&browser->GetActiveFilters());
}

}  // namespace Velmara::Gallery
