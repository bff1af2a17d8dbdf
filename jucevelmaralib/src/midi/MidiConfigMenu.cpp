/*
 * Turns the state of a MidiConfigManager into a flat list of menu entries and orders the items of
 * a controller selector. BuildMidiConfigMenu derives the enabled states from
 * GetMidiConfigMenuState, then appends the factory and the user sections through AddConfigItems.
 * Both parts depend on the current fallback configuration, whose name serves as the current
 * controller's name: it picks the row of the controller's default and the layout. The manager is
 * only read, so a menu has to be built anew after a change.
 */
#include "jucevelmaralib/src/midi/MidiConfigMenu.h"

#include "basictools/core/CException.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include <algorithm>
#include <iterator>

namespace Velmara::JuceVelmaraLib {

namespace {

using Kind = MidiMenuEntry::Kind;

MidiMenuEntry Entry(Kind kind, const std::string& text, MidiMenuCommand command, bool enabled)
{
    MidiMenuEntry entry;
    entry.kind = kind;
    entry.text = text;
    entry.command = command;
    entry.enabled = enabled;
    return entry;
}

MidiMenuEntry Item(const std::string& text, MidiMenuCommand command, bool enabled)
{
    return Entry(Kind::Item, text, command, enabled);
}

MidiMenuEntry Separator()
{
    return Entry(Kind::Separator, {}, MidiMenuCommand::None, false);
}

MidiMenuEntry Header(const std::string& text)
{
    return Entry(Kind::Header, text, MidiMenuCommand::None, false);
}

// The reference points into the manager's table, so it follows later changes to that row and must
// not outlive the manager.
const std::string& ControllerDefault(const MidiConfigManager& manager)
{
    const int row = MidiConfigManager::GetMidiControllerIndex(manager.GetCurrentFallbackMidiConfigName());
    return manager.controllerDefaultConfigNames[static_cast<std::size_t>(row)];
}

bool Listed(const std::string& name, const std::string& layout)
{
    return name == layout || name == kGenericMidiConfigId.name || name == kEmptyMidiConfigId.name;
}

void AddConfigItems(std::vector<MidiMenuEntry>& entries, const MidiConfigManager& manager, bool factory)
{
    const std::vector<std::string> names = manager.GetMidiConfigNames(factory);
    if (names.empty())
        return;
    entries.push_back(Header(factory ? "Factory" : "User"));
    const std::string layout = CurrentControllerLayout(manager);
    const std::string& controllerDefault = ControllerDefault(manager);
    const MidiAssignmentConfig& current = *manager.GetCurrentMidiConfig(false);
    for (const std::string& name : names) {
        if (factory && !Listed(name, layout))
            continue;
        // A factory layout counts as the default only while the controller's row is empty; once
        // the row names a configuration, the mark goes to the user entry of that name.
        const bool isDefault = factory ? controllerDefault.empty() && name == layout
                                       : name == controllerDefault;
        MidiMenuEntry entry = Item(name + (isDefault ? " (default)" : ""), MidiMenuCommand::Select, true);
        // The flag is compared too, because a factory and a user configuration may share a name
        // such as "Generic".
        entry.ticked = name == manager.GetCurrentMidiConfigName() && current.factory == factory;
        entry.configName = name;
        entry.factory = factory;
        entries.push_back(entry);
    }
}

}  // namespace

MidiConfigMenuState GetMidiConfigMenuState(const MidiConfigManager& manager)
{
    const MidiAssignmentConfig& current = *manager.GetCurrentMidiConfig(false);
    // A copy made by editing a factory configuration, such as "Generic_2", is blocked until it is
    // stored, as the user list does not hold it yet.
    return {.unsavedChanges = current.modified,
            .blocked = current.factory ||
                       !manager.ContainsMidiConfig({manager.GetCurrentMidiConfigName(), false}),
            .controllerDefault = ControllerDefault(manager)};
}

std::string CurrentControllerLayout(const MidiConfigManager& manager)
{
    const std::string controller = manager.GetCurrentFallbackMidiConfigName();
    // The first layout found inside the name wins, so the table's order decides between layouts
    // that both match. "Velmara Dial 16", for example, holds "Velmara Dial".
    const auto found = std::find_if(
        kFactoryMidiConfigLayouts.begin(), kFactoryMidiConfigLayouts.end(),
        [&controller](std::string_view row) { return controller.find(row) != std::string::npos; });
    return std::string(found == kFactoryMidiConfigLayouts.end() ? kFactoryMidiConfigLayouts[0] : *found);
}

std::vector<MidiMenuEntry> BuildMidiConfigMenu(const MidiConfigManager& manager)
{
    const MidiConfigMenuState state = GetMidiConfigMenuState(manager);
    const bool any = manager.GetMidiConfigCount() > 0;
    std::vector<MidiMenuEntry> entries{
        Header("MIDI Controller Configs"),
        Item("Save Current Config As... ", MidiMenuCommand::SaveAs, true),
        Item("Save Current Config", MidiMenuCommand::Save, state.unsavedChanges && !state.blocked),
        Item("Delete Current Config", MidiMenuCommand::Delete, any && !state.blocked),
        Separator(),
        Item("Set User Config As Default", MidiMenuCommand::SetDefault,
             !state.blocked && manager.GetCurrentMidiConfigName() != state.controllerDefault),
        Item("Reset Factory Default Config", MidiMenuCommand::ResetDefault, !state.controllerDefault.empty()),
        Separator(),
        Item("Import Config", MidiMenuCommand::Import, true),
        Item("Export Current Config", MidiMenuCommand::Export, any),
        Separator(),
    };
    AddConfigItems(entries, manager, true);
    AddConfigItems(entries, manager, false);
    return entries;
}

std::vector<int> ControllerSelectorOrder(const std::vector<std::string>& items, const std::set<int>& first)
{
    std::vector<int> order;
    // The set iterates in ascending order, which gives table order whatever order the rows were
    // chosen in. A row must be a valid index of kMidiControllerNames.
    for (int row : first) {
        const std::string name(kMidiControllerNames[static_cast<std::size_t>(row)]);
        const auto found = std::find(items.begin(), items.end(), name);
        if (found == items.end())
            throw CException(
                "The MIDI Controller expected name " + name +
                    " defined in MidiAssignmentManager has not been found on controllers.pref.xml",
                "Velmara::JuceVelmaraLib::VelmaraToolbarMidiConfig::InitAfterAllGUILoaded", __LINE__);
        order.push_back(static_cast<int>(std::distance(items.begin(), found)));
    }
    // Positions already placed are skipped: with four items and chosen rows found at 2 and 0, the
    // order ends as 2, 0, 1, 3.
    for (int position = 0; position < static_cast<int>(items.size()); ++position)
        if (std::find(order.begin(), order.end(), position) == order.end())
            order.push_back(position);
    return order;
}

}  // namespace Velmara::JuceVelmaraLib
