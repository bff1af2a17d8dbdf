/*
 * Turns a keyboard element into a PictureKeyboardSettings value. The parameter attributes are read
 * first, as a group, then the keyboard's own attributes, each looked up with the element's
 * predefined style and the shared constants at hand.
 */
#include "jucevelmaralib/src/widgets/Keyboard/PictureKeyboardSettings.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

PictureKeyboardSettings ReadPictureKeyboardSettings(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = creation.shared.numericConstants;
    PictureKeyboardSettings settings;
    settings.imagePath =
        XMLUtils::GetRequiredStringAttribute(creation.shared, "img-path", &node, style, creation.title);
    // INT_MAX sets no tighter upper limit on the first note or the key count here, and nothing
    // here compares the count with the pictures in the folder.
    settings.range.first =
        XMLUtils::GetRequiredBoundedAttribute(&node, style, "midi-first", INT_MAX, constants, creation.title);
    settings.range.count =
        XMLUtils::GetRequiredBoundedAttribute(&node, style, "nb-keys", INT_MAX, constants, creation.title);
    // Without a value the scale is 1, which leaves the key positions as they are.
    settings.range.xScale = static_cast<float>(
        GetStyledNumberAttribute(&node, "scale-keys-pos-x", style, constants).value_or(1.0));
    // Given as a number: 0 means off, while 1 and 2 both mean on.
    settings.transparency =
        XMLUtils::GetBoundedIntAttribute(&node, style, "transparency", 0, INT_MAX, constants) > 0;
    settings.firstParamId = parameters.paramId;
    // Only the pointer is copied, so the settings do not own the generator.
    settings.generator = parameters.builder;
    return settings;
}

}  // namespace Velmara::JuceVelmaraLib
