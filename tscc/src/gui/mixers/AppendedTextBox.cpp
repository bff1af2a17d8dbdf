/*
 * Wraps a fixed text around the value of a parameter-bound box at display time, while the base
 * class keeps and commits the bare value. Create reads the two texts from the element or its
 * style, and the constructor and the post-load step each refresh the shown text once the affixes
 * are in place.
 */
#include "tscc/src/gui/mixers/AppendedTextBox.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "declarativecore/XMLUtils.h"

#include <utility>

namespace Velmara::Tessaro {

namespace DUI = JuceVelmaraLib::DeclarativeUI;

AppendedTextBox::AppendedTextBox(const std::string& name, const JuceVelmaraLib::TextBoxAttributes& attributes,
                                 int paramId, DUI::IParameterControllerGenerator* generator,
                                 std::string before, std::string after)
    : TextBoxControlled(name, attributes, paramId, generator),
      mBefore(std::move(before)),
      mAfter(std::move(after))
{
    // The base showed the bare value while this class was not yet built.
    RefreshDisplayText();
}

void AppendedTextBox::UpdateAfterChildrenLoading()
{
    // The base goes first, so that what it sets is replaced by the value read again from the
    // parameter at index 0.
    TextBoxControlled::UpdateAfterChildrenLoading();
    UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(0)));
}

std::unique_ptr<DUI::SmartComponent> AppendedTextBox::Create(const DUI::ComponentCreation& creation)
{
    const JuceVelmaraLib::XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const JuceVelmaraLib::TextBoxAttributes attributes =
        JuceVelmaraLib::GetTextBoxAttribute(creation.node, creation.title, creation.shared);
    DUI::ParametersAttributes parameters;
    DUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    // A missing attribute falls back to the style and then to an empty text, which leaves the
    // value unadorned.
    const auto text = [&](const char* name) {
        return JuceVelmaraLib::XMLUtils::GetAttributeString(creation.shared, name, &creation.node, style, {});
    };
    return std::make_unique<AppendedTextBox>(creation.title, attributes, parameters.paramId,
                                             &creation.builder, text("text-to-display-before"),
                                             text("text-to-display-after"));
}

}  // namespace Velmara::Tessaro
