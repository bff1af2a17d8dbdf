#pragma once

namespace Velmara::JuceVelmaraLib {
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// What a product's preset browser does with its filter grids once its page is built: the grids
// of a page titled "Bank Filter", "Characteristic Filter" and "Style Filter" (the two groups of the
// characteristics), "Variation Filter", "Designer Filter", "Artist Filter" and "Type Filter" show
// the bank, characteristic, variation, sound designer, artist and type categories (the types with
// their subtypes) of the manager's browser controller, "Active
// Filters" shows its active filter list, after the categories' values are read from the library. A page
// without them, or a manager without a browser controller, is left alone.
void BindPresetFilters(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
