/*
 * Turns parameter ids into menu entries and a menu pick back into a parameter id. The list built
 * by the first function is meant to be handed to the second.
 */
#include "jucevelmaralib/src/midi/widgets/MidiParamMenu.h"

#include "declarativecore/IParameterController.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

std::vector<MidiParamItem> ListAssignableParams(const std::vector<int>& ids,
                                                DeclarativeUI::IParameterControllerGenerator& generator)
{
    std::vector<MidiParamItem> items;
    for (int id : ids) {
        // The controller lives for one loop pass: it is asked whether it is assignable and for its
        // text, then destroyed.
        const std::unique_ptr<IParameterController> controller(
            generator.CreateParameterController(static_cast<std::uint32_t>(id), nullptr, nullptr));
        if (controller && controller->IsMidiAssignable())
            items.push_back({id, controller->GetPrefixText() + controller->GetDisplayName()});
    }
    return items;
}

int ChooseMidiParam(const std::vector<MidiParamItem>& items, juce::Component* target)
{
    if (items.empty())
        return -1;
    juce::PopupMenu menu;
    // Item ids start at 1 because a JUCE popup menu answers 0 when dismissed; an answer of 2
    // therefore leads back to items[1].
    for (std::size_t index = 0; index < items.size(); ++index)
        menu.addItem(static_cast<int>(index) + 1, items[index].text);
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(target));
    return chosen > 0 && chosen <= static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(chosen - 1)].paramId
               : -1;
}

}  // namespace Velmara::JuceVelmaraLib
