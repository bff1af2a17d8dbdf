#pragma once

namespace Velmara::JuceVelmaraLib {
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

}  // namespace Velmara::Gallery
