/*
 * Holds what a result list and its header share: the column geometry, the colour slots and the
 * reading of their XML attributes. Sizes pass through as read, while column widths and insets are
 * fractions that ScaleColumns turns into pixels, so it has to run again whenever the available
 * width changes.
 */
#include "jucevelmaralib/src/widgets/lists/ResultListTypes.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

void ResultListColumn::SetTitles(const std::vector<std::string>& choices)
{
    // An empty list still replaces the choices but leaves title and selectedTitle alone, so a
    // fixed title survives.
    titles = choices;
    if (choices.empty())
        return;
    selectedTitle = 0;
    title = choices.front();
}

void ScaleColumns(std::vector<ResultListColumn>& columns, int available, int startX)
{
    int x = startX;
    for (ResultListColumn& column : columns) {
        // The inset is a fraction of the whole available width, not of the column. With 200 pixels
        // from x = 10, a width of 0.25 and an inset of 0.05 give a column of 50 pixels whose text
        // starts at 20 and is 40 wide; the next column starts at 60. Fractions of a pixel are cut
        // off, so the columns may end a little short of the available width.
        const int inset = static_cast<int>(static_cast<float>(available) * column.relativeInset);
        column.width = static_cast<int>(static_cast<float>(available) * column.relativeWidth);
        column.x = x;
        column.textX = x + inset;
        column.textWidth = column.width - inset;
        x += column.width;
    }
}

void RegisterColourSlot(DeclarativeUI::SmartComponent& owner, const std::string& name, juce::Colour& colour)
{
    // The slot keeps references to both the owner and the colour, so the colour must live as long
    // as the slot can be called; a member of the owner does.
    owner.RegisterSlot<void(const std::string&)>(name, [&owner, &colour](const std::string& text) {
        colour = AColour::HexToColourOrTransparent(text);
        owner.repaint();
    });
}

void SetResultListAttributes(const XmlNode& node, ResultListAttributes& out, BasicShared& shared,
                             const std::string& componentName)
{
    // The style node is passed to each read below along with the node itself.
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const ConstantTable& numbers = shared.numericConstants;
    const auto colour = [&](const char* name) {
        return AColour::ReadRequiredColourAttribute(&node, name, style, shared);
    };
    const auto number = [&](const char* name) {
        return static_cast<float>(
            GetRequiredBoundedNumberAttribute(&node, style, name, componentName, numbers, DBL_MAX));
    };
    out.titleColour = colour("title-color");
    out.headerColour = colour("header-color");
    out.barColour = colour("bar-color");
    out.font = XMLUtils::GetRequiredStringAttribute(shared, "font", &node, style, componentName);
    // The title font falls back to the font just read, so "font" has to be read first.
    out.fontTitle = XMLUtils::GetAttributeString(shared, "font-title", &node, style, out.font);
    out.fontSizeTitle = number("fontsize-title");
    out.fontSize = number("fontsize");
    out.scrollbarWidth = number("scrollbar-width");
    out.rowHeight = number("row-height");
    // Padding is optional and defaults to none. It is used as a fraction of the width, not as
    // pixels.
    out.paddingX =
        static_cast<float>(GetBoundedNumberAttribute(&node, style, "padding-x", numbers, 0.0, DBL_MAX));
    out.bgHoverColour = colour("bg-hover-color");
    out.bgActiveColour = colour("bg-active-color");
    out.textHoverColour = colour("text-hover-color");
    out.textActiveColour = colour("text-active-color");
    out.textGreyColour = colour("text-color-grey");
    out.nonClickableIcon = XMLUtils::GetAttributeString(shared, "non-clickable-icon", &node, style, "");
    out.displayTitle = GetStyledBoolAttribute(&node, style, "display-title", true, numbers);
}

}  // namespace Velmara::JuceVelmaraLib
