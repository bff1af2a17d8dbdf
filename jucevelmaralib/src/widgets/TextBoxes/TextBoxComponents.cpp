/*
 * Connects element names to the functions that build their text components. The factory keeps a
 * creator per name; the box creators read the attributes first, so a bad one throws before a
 * component exists, and hand the new box over as a unique_ptr.
 */
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::ComponentCreation;
using DeclarativeUI::SmartComponent;

std::unique_ptr<SmartComponent> CreateTextBox(const ComponentCreation& creation)
{
    const TextBoxAttributes attributes = GetTextBoxAttribute(creation.node, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // The style counts too: a "param" found only in the predefined style also makes a bound box.
    if (!FindStyledAttribute(style, &creation.node, "param"))
        return std::make_unique<TextBox>(creation.title, attributes);
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    // The builder goes along as the generator from which the bound box gets its parameter
    // controller, which its constructor already needs.
    return std::make_unique<TextBoxControlled>(creation.title, attributes, parameters.paramId,
                                               &creation.builder);
}

std::unique_ptr<SmartComponent> CreateCodeBox(const ComponentCreation& creation)
{
    return std::make_unique<CodeBox>(creation.title,
                                     GetTextBoxAttribute(creation.node, creation.title, creation.shared));
}

}  // namespace

void RegisterTextBoxComponents(DeclarativeUI::ComponentFactory& factory)
{
    for (const char* name : {"textbox", "data_message_textbox"})
        factory.Register(name, CreateTextBox);
    factory.Register("codebox", CreateCodeBox);
    factory.Register("text-input-popup", TextInputPopup::Create);
}

}  // namespace Velmara::JuceVelmaraLib
