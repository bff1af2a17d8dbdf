#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"

#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"
#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/SmartSearchBar.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

std::unique_ptr<DeclarativeUI::SmartComponent> CreateDropPresetComponent(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    const int slot = XMLUtils::GetBoundedIntAttribute(&node, nullptr, "slot", 0, INT_MAX,
                                                      creation.shared.numericConstants);
    const XmlAttribute* dragOnly = node.first_attribute("drag_only");
    auto target = std::make_unique<DropPresetComponent>(
        creation.title, slot, dragOnly && creation.shared.ReadBoolAttribute(dragOnly, creation.title));
    if (const auto colour =
            AColour::ReadOptionalColourAttribute(&node, "fg_drag_color", nullptr, creation.shared))
        target->SetDragColour(*colour);
    return target;
}

}  // namespace

void RegisterPresetWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("droppresetcomponent", CreateDropPresetComponent);
    factory.Register("editablebutton", EditableButton::Create);
    factory.Register("smartsearchbar", SmartSearchBar::Create);
}

}  // namespace Velmara::JuceVelmaraLib
