/*
 * Reads one text format per tutorial text style from an element's style children. The index is the
 * common key: names come from the shared text element table, and the same index selects the slot
 * in the returned array. A style whose child is absent keeps the struct's defaults, while a child
 * that is present must be complete, because the reads of its required attributes throw.
 */
#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

TutoTextFormat ReadFormat(const XmlNode& child, DeclarativeUI::SShared& shared, bool withTextX)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&child);
    const ConstantTable& constants = shared.numericConstants;
    const std::string context = child.name();
    const auto number = [&](const char* name) {
        return static_cast<float>(
            XMLUtils::GetRequiredBoundedAttribute(&child, style, name, INT_MAX, constants, context));
    };
    TutoTextFormat format;
    // The format keeps the name, not the font. The lookup below is made for its failure alone, so
    // a bad name stops the build here rather than at the first layout in MakeTutoFont.
    format.font = XMLUtils::GetRequiredStringAttribute(shared, "font", &child, style, context);
    (void)CSingleton<AFont>::GetInstance()->GetFont(format.font);  // an unknown font fails here
    format.fontSize = number("fontsize");
    format.textY = number("text-y");
    if (withTextX)
        format.textX = number("text-x");
    format.textColour = AColour::ReadRequiredColourAttribute(&child, "text-color", style, shared).getARGB();
    format.uppercase = GetStyledBoolAttribute(&child, style, "uppercase", false, constants);
    return format;
}

}  // namespace

std::string_view TutoTextStyleName(int index)
{
    return GetTextElementName(index);
}

std::optional<int> FindTutoTextStyleIndex(std::string_view name)
{
    return GetTextElementIndex(name);
}

TutoTextFormats ReadTutoTextFormats(const DeclarativeUI::ComponentCreation& creation, bool withTextX)
{
    TutoTextFormats formats;
    for (int index = 0; index < kTutoTextStyleCount; ++index) {
        const std::string_view name = TutoTextStyleName(index);
        // The name is passed with its length, as a string_view need not end in a null character.
        if (const XmlNode* child = creation.node.first_node(name.data(), name.size()))
            formats[index] = ReadFormat(*child, creation.shared, withTextX);
    }
    return formats;
}

}  // namespace Velmara::JuceVelmaraLib
