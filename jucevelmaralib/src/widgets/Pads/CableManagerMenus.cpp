/*
 * Opens the right-click menus of the jacks and carries out the choice. A snapshot of the patch
 * goes to the builders of a plain CableMenu, which is turned into a JUCE popup and shown; the id
 * that comes back is translated into input and index pairs for Connect.
 */
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Pads/CableManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Groups become submenus and actions stay at the top level, with a separator only when there are
// actions. Entry ids must not be 0, which ShowMenu reads as no choice.
juce::PopupMenu ToPopupMenu(const CableMenu& menu)
{
    juce::PopupMenu popup;
    popup.addSectionHeader(menu.header);
    for (const CableMenu::Group& group : menu.groups) {
        juce::PopupMenu entries;
        for (const CableMenu::Entry& entry : group.entries)
            entries.addItem(entry.id, entry.text, entry.enabled, entry.ticked);
        popup.addSubMenu(group.title, entries, group.enabled, nullptr, group.ticked);
    }
    if (!menu.actions.empty())
        popup.addSeparator();
    for (const CableMenu::Entry& entry : menu.actions)
        popup.addItem(entry.id, entry.text, entry.enabled, entry.ticked);
    return popup;
}

}  // namespace

void CableManager::ComponentClicked(DeclarativeUI::SmartComponent* jack, const juce::MouseEvent& e)
{
    if (!e.mods.isRightButtonDown() || jack == nullptr)
        return;
    if (const int output = OutputIndexOf(jack); output >= 0)
        ShowOutputMenu(output, *jack);
    else if (const int input = InputIndexOf(jack); input >= 0)
        ShowInputMenu(input, *jack);
}

CablePatchState CableManager::PatchState()
{
    // The three lists grow together, one entry per input parameter, so the same input number
    // indexes each of them.
    CablePatchState state;
    state.noneIndex = mNoneIndex;
    for (int i = 0; i < static_cast<int>(mInputParamIds.size()); ++i) {
        const int id = mInputParamIds[static_cast<std::size_t>(i)];
        state.itemTexts.push_back(GetParamItemList(id));
        state.inputNames.push_back(GetParamDisplayName(id));
        state.connections.push_back(GetConnection(i));
    }
    return state;
}

void CableManager::ShowMenu(const CableMenu& menu, DeclarativeUI::SmartComponent& jack,
                            std::function<void(int)> apply)
{
    juce::PopupMenu popup = ToPopupMenu(menu);
    const int chosen = PresentMenu(popup, juce::PopupMenu::Options().withTargetComponent(&jack));
    // JUCE reports 0 for a menu dismissed without a choice.
    if (chosen != 0)
        apply(chosen);
}

void CableManager::ShowOutputMenu(int output, DeclarativeUI::SmartComponent& jack)
{
    const CablePatchState state = PatchState();
    // The snapshot is captured by value, so the choice is read against the patch the menu showed,
    // while the Connect calls in the loop change the live one.
    ShowMenu(OutputCableMenu(state, mInputSubMenus, output), jack, [this, state, output](int chosen) {
        for (const auto& [input, index] : OutputCableMenuChoice(state, output, chosen))
            Connect(input, index);
    });
}

// An input left with the default none-index (-1) disconnects to the manager's none-index: -1 is
// no connection index of its parameter.
void CableManager::ShowInputMenu(int input, DeclarativeUI::SmartComponent& jack)
{
    const CablePatchState state = PatchState();
    const CableInput& cableInput = *mInputs[static_cast<std::size_t>(input)];
    const int items = static_cast<int>(state.itemTexts[static_cast<std::size_t>(input)].size());
    const int own = cableInput.GetNoneIndex();
    // An index past the items falls back as well: with four items, an own index of 3 is kept and 4
    // gives mNoneIndex.
    const CableInputIndices indices{own >= 0 && own < items ? own : mNoneIndex, cableInput.GetBypassIndex()};
    ShowMenu(InputCableMenu(state, mOutputSubMenus, input, indices), jack,
             [this, input, indices](int chosen) {
                 // An empty result leaves the input as it is.
                 if (const std::optional<int> index = InputCableMenuChoice(chosen, indices))
                     Connect(input, *index);
             });
}

}  // namespace Velmara::JuceVelmaraLib
