/*
 * Builds nested preset menus from the browser controller's queries and keeps, beside them, a flat
 * list of entries in the order in which items are added. An item's id is its entry's place in that
 * list plus one, so a chosen id leads straight back to its preset. Opening a menu clears the list,
 * reads the current instrument and builds the submenus from the inside out. Stepping walks the
 * same list without a menu, and rebuilds it when a change in the manager has emptied it. One
 * preset may be listed several times, under its pack, its type and the lists of all presets, so
 * stepping also remembers a position.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetPopupMenu.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetTaxonomy.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/windows/Timing.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kMaximumColumns = 5;

std::vector<PresetDataId> WithoutPlaylistPresets(std::vector<PresetDataId> presets)
{
    // The list is taken by value, so it can be thinned out in place and handed back without
    // touching the caller's.
    std::erase_if(presets, [](const PresetDataId& id) { return id.playlistPreset != 0; });
    return presets;
}

// A separator that neither opens the menu nor follows another one.
void AddSeparatorOnce(juce::PopupMenu& menu)
{
    juce::PopupMenu::MenuItemIterator last(menu);
    // Starts as true so that an empty menu counts as ending in a separator and gets none. The
    // iterator only goes forward, so the last item is found by walking through them all.
    bool lastIsSeparator = true;
    while (last.next())
        lastIsSeparator = last.getItem().isSeparator;
    if (!lastIsSeparator)
        menu.addSeparator();
}

}  // namespace

PresetPopupMenu::PresetPopupMenu(IPresetManager& manager) : mManager(manager)
{
    // The manager keeps a pointer to this object until the destructor takes it back, so the
    // manager has to outlive the menu.
    mManager.AddListener(this);
}

PresetPopupMenu::~PresetPopupMenu()
{
    mManager.RemoveListener(this);
}

PresetPopupMenu::Mode PresetPopupMenu::ParseMode(const std::string& text)
{
    if (text == "single")
        return Mode::Single;
    return text == "multi" ? Mode::Multi : Mode::All;
}

// Takes effect when a menu is next built; entries already listed stay as they are until then.
void PresetPopupMenu::SetTypeMenuOptions(bool showSubtypes, const std::string& characteristicsText,
                                         bool preserveTypeOrder)
{
    mShowSubtypes = showSubtypes;
    mPreserveTypeOrder = preserveTypeOrder;
    mCharacteristicMenus = PresetLoaderRules::ParseCharacteristicMenus(characteristicsText);
}

PresetBrowserController& PresetPopupMenu::Browser() const
{
    return RequireDatabaseBrowser(mManager);
}

void PresetPopupMenu::TakeInstrument()
{
    mInstrument = mManager.GetCurrentPreset().id.instrument;
    const int part = mManager.GetEditedPart();
    // Parts are counted from 1 here and 0 means the preset as a whole, so part 2 reads parts[1]. A
    // part past the list keeps the instrument of the whole preset.
    if (InstrumentRegistry::IsMultiPartInstrument(mInstrument) && part > 0) {
        const std::vector<PresetDataId>& parts = mManager.GetEditedChildren();
        if (static_cast<std::size_t>(part) <= parts.size())
            mInstrument = parts[static_cast<std::size_t>(part) - 1].instrument;
    }
    mHasInstrument = mInstrument != 0;
}

int PresetPopupMenu::ShowPopupMenu(int kind, bool show)
{
    // Cleared first because item ids are positions in this list. The instrument is read before
    // building, as the queries and the part submenus depend on it.
    mEntries.clear();
    TakeInstrument();
    juce::PopupMenu menu = kind == kPackMenu ? BuildPackMenu() : BuildTypeMenu({});
    return show ? ChooseFrom(menu) : -1;
}

int PresetPopupMenu::ChooseFrom(juce::PopupMenu& menu)
{
    juce::PopupMenu::Options options;
    // Without a target the menu opens at the mouse and has no column limit of its own. The target
    // is a plain pointer read here, so it must still exist when the menu is shown.
    options = mTarget != nullptr ? options.withTargetComponent(mTarget)
                                       .withMinimumWidth(mTarget->getWidth())
                                       .withMaximumNumColumns(kMaximumColumns)
                                 : options.withMousePosition();
    const int result = PresentMenu(menu, options);
    if (result < 1)
        return result;
    if (static_cast<std::size_t>(result) > mEntries.size()) {
        LOG_ERROR("gui", "could not find the preset from index ", result);
        return 0;
    }
    // Ids begin at 1 because JUCE answers 0 for a dismissed menu: id 3 is mEntries[2]. The check
    // above keeps an id outside the list from being used as an index.
    mSelection = mEntries[static_cast<std::size_t>(result) - 1];
    LOG_NOTICE("gui", "presetselected on popupmenu : Name [ ", mSelection.preset.name, " ] - Pack [ ",
               mSelection.preset.bank, " ] - Idx [ ", mSelection.part, " ]");
    return result;
}

juce::PopupMenu PresetPopupMenu::BuildPackMenu()
{
    const CTiming timing("Popup Menu : Pack", ELogLevel::info, 0, "timing");
    juce::PopupMenu menu;
    AddSubMenuIfActive(menu, "All Packs", BuildTypeMenu({}), false);
    // Factory packs come first, then user packs. With no factory packs the second separator is
    // left out, as the menu still ends in the first.
    for (const int choice : {0, 1}) {
        AddSeparatorOnce(menu);
        for (const std::string& bank : Browser().GetBankNames(choice == 0)) {
            // A factory and a user pack may have the same name, so the origin is compared too and
            // just one of them is ticked.
            const bool ticked = mSelection.preset.bank == bank &&
                                mSelection.preset.isFactory == (choice == 0);
            AddSubMenuIfActive(menu, bank, BuildTypeMenu({bank, choice}), ticked);
        }
    }
    return menu;
}

juce::PopupMenu PresetPopupMenu::BuildTypeMenu(const Origin& origin)
{
    const CTiming timing("Popup Menu : Types", ELogLevel::info, 0, "timing");
    juce::PopupMenu menu;
    const PresetBrowserController::Filter& filter = Browser().CurrentFilter();
    const bool filtered = IsBrowserFiltered();
    juce::PopupMenu all;
    // A submenu is filled before it is attached, as an empty one would be left out. This also
    // fixes the order of the entries, and with it the order of stepping.
    AddPresets(all, Presets(origin, {}, {}, {}), 0);
    AddSubMenuIfActive(menu, "All Presets", all, !filtered && filter.types.empty());
    AddSeparatorOnce(menu);
    if (mShowFilterMenu) {
        // These are the browser's current results, whatever pack the menu is for. They carry part
        // -1, which sets them apart from the same presets listed elsewhere.
        std::vector<PresetDataId> listed;
        for (const PresetBrowserModel::ResultEntry& result : Browser().GetModel().Results())
            listed.push_back(result.preset);
        juce::PopupMenu shown;
        AddPresets(shown, listed, -1);
        AddSubMenuIfActive(menu, "Filter", shown, filtered);
        AddSeparatorOnce(menu);
    }
    // Configured characteristic menus take the place of the type menus; the two are not mixed.
    if (!mCharacteristicMenus.empty()) {
        AddCharacteristicMenus(menu, origin);
        return menu;
    }
    for (const TypeRecord& record : TypeRecords(origin)) {
        juce::PopupMenu sub;
        AddPresets(sub, Presets(origin, record.type, record.subtype, {}), 0);
        AddSubMenuIfActive(menu, record.label, sub, record.ticked && !filtered);
    }
    return menu;
}

void PresetPopupMenu::AddCharacteristicMenus(juce::PopupMenu& menu, const Origin& origin)
{
    using PresetLoaderRules::SplitNonEmpty;
    const bool noType = Browser().CurrentFilter().types.empty();
    for (const PresetLoaderRules::CharacteristicMenu& entry : mCharacteristicMenus) {
        const std::vector<std::string> characteristics = SplitNonEmpty(entry.characteristics, '+');
        juce::PopupMenu sub;
        if (entry.subEntries.empty()) {
            AddPresets(sub, Presets(origin, {}, {}, characteristics), 0);
        } else {
            juce::PopupMenu all;
            AddPresets(all, Presets(origin, {}, {}, characteristics), 0);
            AddSubMenuIfActive(sub, "All Presets", all, noType);
            for (const std::string& subEntry : entry.subEntries) {
                std::vector<std::string> both = SplitNonEmpty(subEntry, '+');
                // A sub-entry narrows its parent, so both lists go into one query: sub-entry "C"
                // under "A+B" asks for C, A and B.
                both.insert(both.end(), characteristics.begin(), characteristics.end());
                juce::PopupMenu presets;
                AddPresets(presets, Presets(origin, {}, {}, both), 0);
                AddSubMenuIfActive(sub, PresetLoaderRules::MenuLabel(subEntry), presets, false);
            }
        }
        AddSubMenuIfActive(menu, PresetLoaderRules::MenuLabel(entry.characteristics), sub, false);
    }
}

// Yields one record per submenu. With types X, Y, Z, where Y is in mSubtypeTypes and has subtypes
// p and q, the records are p, q, X, Z before sorting. A type that the table does not know yields
// no subtypes.
std::vector<PresetPopupMenu::TypeRecord> PresetPopupMenu::TypeRecords(const Origin& origin) const
{
    const PresetBrowserController::Filter& filter = Browser().CurrentFilter();
    const PresetTaxonomy::NameLists& table = PresetTaxonomy::GetTypeTable(mInstrument);
    const auto subtypesOf = [&](const std::string& type) {
        const auto found = table.find(type);
        return found != table.end() ? found->second : std::vector<std::string>{};
    };
    const std::string& selectedSubtype = mSelection.preset.subtype;
    std::vector<std::string> types = Browser().GetTypes(static_cast<int>(mMode), origin.bank,
                                                        origin.factoryChoice, mInstrument, mHasInstrument);
    std::vector<TypeRecord> records;
    const auto addSubtypes = [&](const std::string& type, bool tickable) {
        for (const std::string& subtype : subtypesOf(type))
            records.push_back({type, subtype, subtype, tickable && selectedSubtype == subtype});
    };
    if (mShowSubtypes) {
        for (const std::string& type : types)
            addSubtypes(type, !filter.subtypes.empty());
    } else {
        for (const std::string& split : mSubtypeTypes)
            if (const auto found = std::find(types.begin(), types.end(), split); found != types.end()) {
                // The type is taken out so that it is not listed again as a whole below. The erase
                // invalidates the iterator, so the name is read from split, which belongs to
                // another list.
                types.erase(found);
                addSubtypes(split, !filter.types.empty());
            }
        for (const std::string& type : types)
            records.push_back({type, {}, type, !filter.types.empty() && mSelection.preset.type == type});
    }
    // Plain string order, so capitals sort before small letters. Being stable, the sort keeps
    // equal labels, such as one subtype name under two types, in the order in which they were
    // added.
    if (!mPreserveTypeOrder)
        std::stable_sort(records.begin(), records.end(),
                         [](const TypeRecord& a, const TypeRecord& b) { return a.label < b.label; });
    return records;
}

std::vector<PresetDataId> PresetPopupMenu::Presets(const Origin& origin, const std::string& type,
                                                   const std::string& subtype,
                                                   const std::vector<std::string>& characteristics) const
{
    // With no pack, type or characteristic to narrow by, the whole list for the instrument is
    // asked for directly. The subtype needs no test, as it is passed only along with its type.
    if (origin.factoryChoice == 2 && type.empty() && characteristics.empty())
        return WithoutPlaylistPresets(
            Browser().GetPresets(static_cast<int>(mMode), mInstrument, mHasInstrument));
    PresetBrowserController::PresetsQuery query;
    query.bank = origin.bank;
    query.factoryChoice = origin.factoryChoice;
    query.type = type;
    query.subtype = subtype;
    query.characteristics = characteristics;
    query.mode = static_cast<int>(mMode);
    return WithoutPlaylistPresets(Browser().GetPresetsByTypesAndPacks(query));
}

void PresetPopupMenu::AddPresets(juce::PopupMenu& menu, const std::vector<PresetDataId>& presets, int part)
{
    for (const PresetDataId& preset : presets) {
        // In single mode a multi preset cannot be chosen as a whole: it becomes a submenu of its
        // parts, or is left out.
        if (mMode == Mode::Single && preset.mode == 1) {
            if (mDisplayMultiChild)
                AddMultiPreset(menu, preset);
            continue;
        }
        // The entry goes in before the item, so the size of the list is the item's id. A preset
        // without a name gets an entry but no item, and the ids after it still fit their places.
        mEntries.push_back({preset, preset.name.empty() ? 0 : part});
        if (preset.name.empty())
            continue;
        const bool ticked = preset.name == mSelection.preset.name && preset.bank == mSelection.preset.bank &&
                            preset.type == mSelection.preset.type;
        menu.addItem(static_cast<int>(mEntries.size()), preset.name, true, ticked);
    }
}

void PresetPopupMenu::AddMultiPreset(juce::PopupMenu& menu, const PresetDataId& preset)
{
    juce::PopupMenu parts;
    // An instrument of 0 gives a count of 0, and the empty submenu is then not attached. With 3
    // parts, three entries are added with parts 0, 1 and 2.
    const int count = mHasInstrument ? InstrumentRegistry::GetPartCount(mInstrument) : 0;
    for (int part = 0; part < count; ++part) {
        mEntries.push_back({preset, part});
        const bool ticked = preset.name == mSelection.preset.name && part == mSelection.part;
        parts.addItem(static_cast<int>(mEntries.size()),
                      InstrumentRegistry::GetSlotNaming(part, mInstrument).second, true, ticked);
    }
    AddSubMenuIfActive(menu, preset.name, parts, preset.name == mSelection.preset.name);
}

void PresetPopupMenu::AddSubMenuIfActive(juce::PopupMenu& menu, const std::string& name,
                                         const juce::PopupMenu& sub, bool ticked)
{
    // Leaving out submenus with nothing to choose keeps types and packs without presets from
    // showing up as dead ends.
    if (sub.containsAnyActiveItems())
        menu.addSubMenu(name, sub, true, nullptr, ticked);
}

bool PresetPopupMenu::IsBrowserFiltered() const
{
    PresetBrowserController& browser = Browser();
    const int viewMode = browser.CurrentFilter().viewMode;
    return viewMode == 1 || viewMode == 2 || browser.HasActiveFilters();
}

bool PresetPopupMenu::SelectNext()
{
    return Step(true);
}

bool PresetPopupMenu::SelectPrevious()
{
    return Step(false);
}

bool PresetPopupMenu::Step(bool forward)
{
    // The list is empty before the first menu and after each change in the manager. Otherwise
    // stepping goes through the menu that was built last, be it by pack or by type.
    if (mEntries.empty())
        ShowPopupMenu(kPackMenu, false);
    const std::optional<std::size_t> found = FindSelection(forward);
    if (!found)
        return false;
    const std::optional<std::size_t> target =
        PresetLoaderRules::StepFrom(*found, mEntries.size(), forward, mCircular);
    if (!target)
        return false;
    mSelection = {mEntries[*target].preset, 0};
    // Kept beside the selection because the preset alone does not tell which of its listings was
    // reached.
    mPosition = *target;
    return true;
}

std::optional<std::size_t> PresetPopupMenu::FindSelection(bool forward) const
{
    // The remembered place is tried first. In a list P, Q, P, R with position 2, the next is R; a
    // search from the start would find the first P and lead to Q again, without ever reaching R.
    // After a rebuild the position may lie past the end or on another preset, and then the first
    // match counts.
    if (mPosition < mEntries.size() && Matches(mEntries[mPosition], forward))
        return mPosition;
    for (std::size_t index = 0; index < mEntries.size(); ++index)
        if (Matches(mEntries[index], forward))
            return index;
    return std::nullopt;
}

bool PresetPopupMenu::Matches(const Entry& entry, bool forward) const
{
    const PresetDataId& selected = mSelection.preset;
    if (entry.preset.name != selected.name || entry.preset.bank != selected.bank ||
        entry.preset.instrument != selected.instrument)
        return false;
    // Presets that are not split into parts match by name, pack and instrument alone. A multi
    // preset X with 3 parts followed by Y is listed as X0, X1, X2, Y: stepping forward starts at
    // X2 and reaches Y, stepping back starts at X0 and reaches what precedes X.
    if (mMode != Mode::Single || selected.mode != 1)
        return true;
    // A multi preset's parts are passed over as one: forward from its last part, back from its first.
    return forward ? entry.part + 1 == InstrumentRegistry::GetPartCount(mInstrument) : entry.part == 0;
}

}  // namespace Velmara::JuceVelmaraLib
