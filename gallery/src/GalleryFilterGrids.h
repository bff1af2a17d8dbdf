#pragma once

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class FilterSet;
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// What a product's browser does with its other filter grids once their page is built: on a page
// with the grids titled "Type Names" and "Types And More" (plain grids: the library's types, the
// second behind its "last-element"), "Tag Names" (an
// editable grid: the library's tags and the " + " that adds one), "Bank Icons" (an icon grid: the
// banks' pictures), "Bank Pictures" (a grid bound to the browser's bank category, each bank's
// picture above its name), "Preview Types" (a preview grid bound to the type category, whose
// previews the category writes into the label "Preview Shown"), "Title Banks" (title buttons
// bound to the bank category) and "Paged Banks" (a paged grid bound to the bank category), each
// present one is filled. The banks' pictures are drawn into the
// library's bank image folder the first time. A page without them is left alone.
void ShowFilterGrids(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

// Filter sets of the gallery's own, which no browser category holds; they outlive the grids bound
// to them.
using OwnFilterSets = std::vector<std::unique_ptr<JuceVelmaraLib::FilterSet>>;

// The same for the filter grid settings page: "Pictured Types", "Bordered Types" (the library's
// types), "Ellipsized Styles", "Fitted Styles" (its styles), "Adapted Banks" (its banks) and
// "Edit Coloured Tags" (its tags and the " + ") are filled; "Ctrl Adds Types" and "Ctrl Ignored
// Types" are bound each to a category of the types in which a click picks one type (a command click
// adds one), "Default Types" to one of the types that keeps every pick. Those sets are returned.
// A page without these grids is left alone.
OwnFilterSets ShowFilterGridSettings(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
