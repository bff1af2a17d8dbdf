/*
 * Turns preset browser results into display rows and supplies the count texts, the heart and tag
 * decisions and the context menu data that go with them. MakeBrowserRows walks the model's results
 * once and lets small helpers pick the third column and the multi mark. The preset count and
 * deletion texts share one plural rule, so their wording changes at the same number.
 * BuildPresetMenu assembles plain item values whose tag and playlist ids are a base plus a
 * position. No state is kept here between calls.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetResultRows.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// The default currentProduct of 0 never equals this, so a caller that omits the product gets the
// stored bank name for factory entries too.
constexpr std::int32_t kPresetHostProduct = 60;

std::string ExtraText(const PresetBrowserModel::ResultEntry& entry, ExtraColumn extra, std::int32_t product)
{
    const PresetDataId& preset = entry.preset;
    switch (extra) {
        case ExtraColumn::bank:
            // Both conditions must hold: a factory entry in bank "Pads" seen from product 61 still
            // shows "Pads".
            return entry.soundbayFactory && product == kPresetHostProduct ? "Soundbay Factory" : preset.bank;
        case ExtraColumn::instrument:
            return InstrumentRegistry::GetInstrumentNameOrEmpty(preset.instrument);
        case ExtraColumn::designer:
            // Leaves the switch for the return below, which also serves a value outside the three
            // enumerators.
            break;
    }
    return preset.soundDesigner;
}

bool IsMultiRow(const PresetDataId& preset)
{
    // Key 1 counts as multi-part without asking the registry, which is consulted for other keys
    // only.
    const bool multiInstrument = preset.instrument == 1 ||
                                 InstrumentRegistry::IsMultiPartInstrument(preset.instrument);
    // A part key of 0 means the part is not set: mode 1, key 1 and parts 7 and 0 give false.
    return preset.mode == 1 && multiInstrument && preset.instrumentPart1 != 0 && preset.instrumentPart2 != 0;
}

// The "s" goes at the very end, so the word that changes must come last in the argument; negative
// counts stay singular.
std::string Plural(const std::string& word, int count)
{
    return count >= 2 ? word + "s" : word;
}

}  // namespace

std::vector<SBrowserRow> MakeBrowserRows(const PresetBrowserModel& model, ExtraColumn extra,
                                         std::int32_t currentProduct)
{
    std::vector<SBrowserRow> rows;
    // The rows own copies of their texts and follow the model's order. A row's index is what ties
    // it back to its result, so nothing may be skipped or sorted here.
    rows.reserve(model.Results().size());
    for (const PresetBrowserModel::ResultEntry& entry : model.Results())
        rows.push_back({.name = entry.preset.name,
                        .typeText = model.GetTypeLabel(entry.preset),
                        .extraText = ExtraText(entry, extra, currentProduct),
                        .isMulti = IsMultiRow(entry.preset),
                        .isLiked = entry.preset.isFavorite,
                        .isFeatured = entry.featured});
    return rows;
}

std::string PresetCountText(int count)
{
    // The leading space belongs to the word passed in: 5 gives "5" and " presets".
    return std::to_string(count) + Plural(" preset", count);
}

std::string SelectionCountText(int selected, int count)
{
    std::string text = PresetCountText(count);
    // A single selected row adds nothing. The selected number is not compared with the count.
    if (selected > 1)
        text += " ( " + std::to_string(selected) + " selected )";
    return text;
}

std::string ShowResultsText(int count)
{
    return "Show results (" + std::to_string(count) + ")";
}

std::string DeletePresetsTitle(int count)
{
    return Plural("Delete Preset", count);
}

std::string DeletePresetsQuestion(int count)
{
    return "Are you sure you want to delete " + std::to_string(count) + Plural(" preset", count) + "?";
}

std::vector<int> HeartTargets(const std::vector<int>& selection, int clicked)
{
    // An empty selection never contains the row, so the click then affects that row alone. A
    // returned selection keeps its order.
    if (std::find(selection.begin(), selection.end(), clicked) != selection.end())
        return selection;
    return {clicked};
}

TagChange DecideTagChange(const std::set<std::string>& tagsOfPresets, const std::string& tag,
                          std::size_t presetCount)
{
    // Tested before the set, so with no presets the answer is none whatever tags are passed.
    if (presetCount == 0)
        return TagChange::none;
    return tagsOfPresets.count(tag) > 0 ? TagChange::remove : TagChange::add;
}

namespace {

using Item = PresetMenuItem;

// Tick, colour and submenu keep their defaults; callers fill them in afterwards where the kind
// uses them.
Item MakeItem(Item::Kind kind, int id, std::string text)
{
    Item item;
    item.kind = kind;
    item.id = id;
    item.text = std::move(text);
    return item;
}

Item Action(int id, std::string text)
{
    return MakeItem(Item::Kind::action, id, std::move(text));
}

Item Separator()
{
    // Id 0 lies below every constant in PresetMenuIds, so separators and the submenu's parent item
    // cannot be mistaken for a command.
    return MakeItem(Item::Kind::separator, 0, {});
}

Item PlaylistSubmenu(const std::vector<std::string>& playlists)
{
    Item submenu = MakeItem(Item::Kind::submenu, 0, "Add To Playlist");
    for (std::size_t i = 0; i < playlists.size(); ++i)
        submenu.submenu.push_back(Action(PresetMenuIds::kFirstPlaylist + static_cast<int>(i), playlists[i]));
    if (!playlists.empty())
        submenu.submenu.push_back(Separator());
    // Added even when the list is empty, so a first playlist can be created from here.
    submenu.submenu.push_back(Action(PresetMenuIds::kNewPlaylist, "+ New Playlist"));
    return submenu;
}

}  // namespace

std::vector<PresetMenuItem> BuildPresetMenu(const PresetMenuInputs& inputs)
{
    std::vector<Item> menu;
    if (inputs.deletable) {
        menu.push_back(Action(PresetMenuIds::kDelete, "Delete Preset"));
        menu.push_back(Separator());
    }
    // Present even with no tags to list.
    menu.push_back(MakeItem(Item::Kind::title, PresetMenuIds::kTagsTitle, "Tags..."));
    for (std::size_t i = 0; i < inputs.tags.size(); ++i) {
        const PresetMenuInputs::Tag& tag = inputs.tags[i];
        // Tag ids count up from 2 towards kDelete at 10000, so they stay distinct for up to 9998
        // tags. The reference is used only before the next insertion, which could move the items.
        Item& item = menu.emplace_back(
            MakeItem(Item::Kind::tag, PresetMenuIds::kFirstTag + static_cast<int>(i), tag.displayName));
        item.ticked = tag.carried;
        item.colour = tag.colour;
    }
    if (inputs.playlistsEnabled)
        menu.push_back(PlaylistSubmenu(inputs.playlists));
    return menu;
}

}  // namespace Velmara::JuceVelmaraLib
