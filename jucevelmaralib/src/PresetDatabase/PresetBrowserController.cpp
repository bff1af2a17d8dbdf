/*
 * Brings preset files on disk into the database, removes rows whose files are gone, and answers
 * the browser's questions about banks, names and paths. A scan first reads the files and sorts
 * them into updates and additions, then WritePresets registers the names they use, loads the
 * lookup tables and writes the rows. Playlists are saved only after that, because their rows need
 * the keys of the presets just written. A single saved preset goes through WritePresets too, so
 * both ways fill a row alike.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/files/FolderListing.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/PresetDatabase/PlaylistFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <map>
#include <set>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCategory = "preset";
// The rows are committed in groups: a scan of 100 presets commits after 33, 66 and 99 and once
// more at the end.
constexpr int kPresetsPerCommit = 33;
constexpr const char* kPlaylistsFolder = "Playlists";

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    // Passing both ends makes texts of different length unequal, so "User" does not match "User2".
    // The characters are taken as unsigned because toupper is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

std::int64_t LastWriteSeconds(const fs::path& path)
{
    // The file clock may count from another starting point, so the time is converted to the system
    // clock before it is stored as seconds. This form of last_write_time throws when the file is
    // missing, so callers make sure it exists.
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(path));
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// The names the presets use, registered before their rows.
void RegisterNames(PresetBrowserModel& model, const std::vector<PresetDataId>& ids)
{
    // The sets reduce names shared by many presets to one insertion each.
    std::set<std::int32_t> instruments;
    std::set<std::string> types, legacyTypes, designers, artists;
    std::set<std::pair<std::string, std::string>> subtypes;
    std::set<std::pair<std::string, bool>> packs;
    std::map<std::string, std::vector<std::string>> characteristics;
    for (const PresetDataId& id : ids) {
        // Product 0 stands for a part that is not there and is not registered.
        for (std::int32_t product : {id.instrument, id.instrumentPart1, id.instrumentPart2})
            if (product != 0)
                instruments.insert(product);
        types.insert(id.type);
        legacyTypes.insert(id.legacyType);
        // A subtype is told apart by its type and a pack by its factory flag, so equal names in
        // two places count as two entries.
        subtypes.insert({id.subtype, id.type});
        designers.insert(id.soundDesigner);
        artists.insert(id.artist);
        packs.insert({id.bank, id.isFactory});
        for (const auto& [kind, names] : id.characteristics) {
            std::vector<std::string>& known = characteristics[kind];
            for (const std::string& name : names)
                if (std::find(known.begin(), known.end(), name) == known.end())
                    known.push_back(name);
        }
    }
    // The names are committed on their own, before the transaction for the rows begins.
    ScopedTransaction transaction(model.GetDatabase());
    model.SyncInstruments(instruments);
    model.InsertTypesV2(types);
    model.InsertTypes(legacyTypes);
    model.InsertSubtypesV2(subtypes);
    model.InsertSoundDesigners(designers);
    model.InsertArtists(artists);
    model.InsertPacks(packs);
    model.InsertCharacteristics(characteristics);
    transaction.Commit();
}

// A name missing from the table gives 0 instead of an error, so the row is still written.
template <typename Map, typename Key>
std::int64_t KeyOf(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

}  // namespace

PresetBrowserController::PresetBrowserController(Database database, fs::path presetsRoot)
    : mModel(std::move(database)), mPresetsRoot(std::move(presetsRoot))
{
    // The arguments have been moved into the members by now, so only the members may be used from
    // here on.
    mModel.SetPresetsRootFolder(mPresetsRoot);
    // A database that could not be opened leaves the library unusable: the toolbar tells the user.
    mLibraryReady = mModel.GetDatabase().IsConnected();
    MakeFilterSets();
}

bool PresetBrowserController::ProcessPresetsFiles(const fs::path& root, const std::string& bankFilter,
                                                  bool forceHidden)
{
    // With nothing known there are no recorded times to compare, so every preset file that can be
    // read is queued as an addition.
    KnownPresetFiles none;
    return ProcessPresetsFiles(root, none, bankFilter, forceHidden);
}

// Walks root/group/bank/file and returns whether anything was queued. False means either a missing
// root or nothing to write, and true does not promise that the rows were written.
bool PresetBrowserController::ProcessPresetsFiles(const fs::path& root, KnownPresetFiles& known,
                                                  const std::string& bankFilter, bool forceHidden)
{
    if (!fs::exists(root)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "[DIR NOT FOUND] Cannot process presets ",
                    QuotedPath(root.generic_string()));
        return false;
    }
    LOG_INFO(kCategory, "Populating presets ", QuotedPath(root.generic_string()));
    PendingFiles pending;
    std::deque<PlaylistFile> playlists;
    for (const fs::directory_entry& group : EntriesByName(root)) {
        if (!group.is_directory())
            continue;
        // The playlists folder lies beside the bank groups but has its own layout. The product
        // comes from the last part of root, so root must be the product's own folder.
        if (group.path().filename() == kPlaylistsFolder) {
            playlists = QueuePlaylists(
                group.path(), InstrumentRegistry::FindInstrument(root.filename().string()), known, pending);
            continue;
        }
        for (const fs::directory_entry& bank : EntriesByName(group.path())) {
            // The filter compares the bank folder's name without regard to case. Playlists do not
            // pass through it.
            if (!bank.is_directory() ||
                (!bankFilter.empty() && !EqualIgnoringCase(bank.path().filename().string(), bankFilter)))
                continue;
            for (const fs::directory_entry& file : EntriesByName(bank.path()))
                QueuePresetFile(file, known, pending, false);
        }
    }
    const bool queued = !pending.updates.empty() || !pending.additions.empty();
    if (queued)
        WritePresets(pending.updates, pending.additions, forceHidden);
    // Saving looks up each preset's key by its path and drops presets that have none, so this has
    // to follow WritePresets. It also runs when no preset was queued.
    for (PlaylistFile& playlist : playlists)
        playlist.Save(true);
    return queued;
}

// Returns true when the file is usable, whether it was queued or is unchanged, and false when it
// is skipped.
bool PresetBrowserController::QueuePresetFile(const fs::directory_entry& file, KnownPresetFiles& known,
                                              PendingFiles& pending, bool underPlaylists)
{
    const std::string name = file.path().filename().string();
    // Folders and names that start with a dot are passed over.
    if (!file.is_regular_file() || (name.size() > 1 && name.front() == '.'))
        return false;
    const std::string path = file.path().generic_string();
    const std::int64_t time = LastWriteSeconds(file.path());
    const int flags = underPlaylists ? PresetData::kUpdate
                                     : PresetData::kCheckAgainstFileSystem | PresetData::kUpdate;
    // A preset counts as readable only if each part names a known product or 0 for no part.
    const auto read = [&file, flags](PresetDataId& id) {
        return PresetData::ReadPresetId(file.path(), id, flags) &&
               (id.instrumentPart1 == 0 || InstrumentRegistry::Contains(id.instrumentPart1)) &&
               (id.instrumentPart2 == 0 || InstrumentRegistry::Contains(id.instrumentPart2));
    };
    if (const auto found = known.find(path); found != known.end()) {
        // The recorded time must be digits from start to end: "1700000000" is taken, while "" or
        // "17x" leaves the file alone.
        std::uint64_t recorded = 0;
        const std::string& text = found->second.lastWriteTime;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), recorded);
        if (error != std::errc() || end != text.data() + text.size())
            return false;
        // The file has not changed since it was recorded, so it is not even opened.
        if (recorded == static_cast<std::uint64_t>(time))
            return true;
        // For an update the second value is the key of the existing row. An addition has no key
        // yet and carries its path there.
        PendingPresetFile item{{}, found->second.key, time, underPlaylists};
        // A changed file that no longer reads is taken out of the known files. The iterator is
        // invalid after the erase, so the method returns at once.
        if (!read(item.id)) {
            known.erase(found);
            return false;
        }
        pending.updates.push_back(std::move(item));
        return true;
    }
    PendingPresetFile item{{}, path, time, underPlaylists};
    if (!read(item.id))
        return false;
    // This is done before queueing so that RegisterNames collects the file name among the sound
    // designers and the row can find its key.
    if (item.id.soundDesigner.empty())
        item.id.soundDesigner = name;
    pending.additions.push_back(std::move(item));
    return true;
}

void PresetBrowserController::WritePresets(const std::vector<PendingPresetFile>& updates,
                                           const std::vector<PendingPresetFile>& additions, bool hidden)
{
    std::vector<PresetDataId> ids;
    for (const auto* queue : {&updates, &additions})
        for (const PendingPresetFile& item : *queue)
            ids.push_back(item.id);
    // The names must be in the database before the tables are loaded, or new ones would be missing
    // from them and their rows would get key 0.
    RegisterNames(mModel, ids);
    const PresetBrowserModel::LookupTables lookups = mModel.LoadLookupTables();
    // Switches on the store of variation keys for the length of this batch; the reset at the end
    // switches it off again.
    mVariationKeys.emplace();
    ScopedTransaction transaction(mModel.GetDatabase());
    int counter = 0;
    const auto next = [&] {
        if (++counter == kPresetsPerCommit) {
            transaction.CommitAndBegin();
            counter = 0;
        }
    };
    for (const PendingPresetFile& item : updates) {
        // Presets under a playlist are hidden from the browser even when the caller did not ask
        // for hiding.
        UpdatePresetFromFile(item.id, item.pathOrKey, lookups, item.lastWriteTime,
                             hidden || item.underPlaylists);
        next();
    }
    for (const PendingPresetFile& item : additions) {
        AddPresetFromFile(item.id, item.pathOrKey, lookups, item.lastWriteTime,
                          hidden || item.underPlaylists);
        next();
    }
    transaction.Commit();
    mVariationKeys.reset();
}

void PresetBrowserController::UpdatePresetFromFile(const PresetDataId& id, const std::string& key,
                                                   const PresetBrowserModel::LookupTables& lookups,
                                                   std::int64_t lastWriteTime, bool hidden)
{
    // A failure, such as a key that is not a number, is logged for this one preset and the rest of
    // the batch goes on.
    try {
        PresetBrowserModel::PresetRowUpdate update;
        update.presetKey = std::stoi(key);
        update.timeLastSave = static_cast<std::uint64_t>(lastWriteTime);
        update.pack = static_cast<int>(KeyOf(lookups.packs, std::pair{id.bank, id.isFactory}));
        update.soundDesigner = static_cast<int>(KeyOf(lookups.soundDesigners, id.soundDesigner));
        update.artist = static_cast<int>(KeyOf(lookups.artists, id.artist));
        update.typeV2 = static_cast<int>(KeyOf(lookups.typesV2, id.type));
        // Subtypes are found by name and type key together, so the type has to be resolved first.
        update.subtypeV2 = static_cast<int>(KeyOf(lookups.subtypes, std::pair{id.subtype, *update.typeV2}));
        update.variation = VariationKey(id.variationIndex, id.instrument);
        update.variationPart1 = VariationKey(id.instrumentPart1VariationIdx, id.instrumentPart1);
        update.variationPart2 = VariationKey(id.instrumentPart2VariationIdx, id.instrumentPart2);
        update.favorite = id.isFavorite;
        update.comment = id.comment;
        update.mode = id.mode;
        update.hideInBrowser = hidden;
        update.instrument = id.instrument;
        update.instrumentPart1 = id.instrumentPart1;
        update.instrumentPart2 = id.instrumentPart2;
        update.instrumentVersion = id.instrumentVersion;
        update.instrumentVersionPart1 = id.instVersionPart1;
        update.instrumentVersionPart2 = id.instVersionPart2;
        update.metadata = id.keyValues;
        mModel.UpdatePresetRow(update);
        mModel.LinkPresetToCharacteristics(update.presetKey, id.characteristics, lookups);
        mModel.SetPresetProductIds(update.presetKey, id.storeProductIds);
    } catch (const std::exception&) {
        LOG_ERROR(kDatabaseLogCategory, "Error on updatePresetFromFile ", id.ToString());
    }
}

void PresetBrowserController::RemoveMissingPresetFiles(const std::vector<std::int32_t>& products)
{
    const ProductCondition restriction = BuildProductCondition(products, true);
    std::vector<std::string> rows;
    mModel.GetDatabase().Query(
        restriction.prefix +
            "SELECT pi.key_id, pi.file_path FROM Preset_Id pi INNER JOIN Packs p ON p.key_id = "
            "pi.pack WHERE " +
            restriction.condition + " ORDER BY pi.file_path",
        &rows, 2);
    std::vector<std::int64_t> missing;
    // The query returns one flat list in which each key is followed by its path, so the loop moves
    // in steps of two.
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        std::error_code error;
        if (!fs::exists(rows[i + 1], error))
            missing.push_back(std::stoll(rows[i]));
    }
    if (!missing.empty()) {
        // Only rows are deleted here, since the files are already gone. All of them go in one
        // transaction, which is not opened when nothing is missing.
        ScopedTransaction transaction(mModel.GetDatabase());
        for (std::int64_t key : missing)
            DeletePresetRow(static_cast<int>(key));
        transaction.Commit();
    }
    mModel.DeleteAllOrphans(true);
    ScopedTransaction transaction(mModel.GetDatabase());
    // Every product passed in has its counter raised, even when no preset was removed.
    for (std::int32_t product : products)
        IncrementUpdateCounter(MakeUpdateCounterName(product));
    transaction.Commit();
    // The checkpoint comes after the commit so that it takes in the deletions and the raised
    // counters.
    if (mModel.GetDatabase().IsConnected())
        mModel.GetDatabase().Checkpoint();
}

int PresetBrowserController::VariationKey(int index, std::int32_t product)
{
    if (!mVariationKeys)
        return mModel.SyncVariations(index, product, false);
    // The first request for an index and product asks the model, and later ones in the batch reuse
    // the answer: 500 presets with the same pair cost one lookup. Outside a batch nothing is
    // stored and each call asks the model.
    const auto [entry, added] = mVariationKeys->try_emplace({index, product}, 0);
    if (added)
        entry->second = mModel.SyncVariations(index, product, false);
    return entry->second;
}

std::string PresetBrowserController::MakeUpdateCounterName(std::int32_t product)
{
    return "UpdateCounter" + std::to_string(product);
}

void PresetBrowserController::IncrementUpdateCounter(const std::string& name)
{
    std::string value;
    std::uint64_t timestamp = 0;
    // When the status cannot be read, nothing is written.
    if (mModel.GetStatus(name, value, timestamp) != 0)
        return;
    std::uint64_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // Only a text made up entirely of digits is counted on: "41" becomes "42", while "" or "4x"
    // starts again at "0".
    const bool number = !value.empty() && error == std::errc() && end == value.data() + value.size();
    mModel.SetStatus(name, number ? std::to_string(count + 1) : "0");
}

void PresetBrowserController::AddPresetFromFile(const PresetDataId& id, const std::string& path,
                                                const PresetBrowserModel::LookupTables& lookups,
                                                std::int64_t lastWriteTime, bool hidden)
{
    // The key is needed twice, for its own column and to find the subtype, which belongs to a
    // type.
    const std::int64_t typeV2 = KeyOf(lookups.typesV2, id.type);
    const auto variation = [this](int index, std::int32_t product) -> std::int64_t {
        return VariationKey(index, product);
    };
    // These 22 values must stay in the same order as the columns named in the insert below. Adding
    // or moving one means changing both lists.
    const std::vector<SqlValue> values = {
        id.name,
        KeyOf(lookups.types, id.legacyType),
        typeV2,
        KeyOf(lookups.subtypes, std::pair{id.subtype, static_cast<int>(typeV2)}),
        std::int64_t{id.instrument},
        KeyOf(lookups.soundDesigners, id.soundDesigner),
        KeyOf(lookups.packs, std::pair{id.bank, id.isFactory}),
        id.comment,
        path,
        std::to_string(lastWriteTime),
        std::int64_t{id.isFavorite ? 1 : 0},
        variation(id.variationIndex, id.instrument),
        std::int64_t{id.mode},
        std::int64_t{id.instrumentPart1},
        std::int64_t{id.instrumentPart2},
        variation(id.instrumentPart1VariationIdx, id.instrumentPart1),
        variation(id.instrumentPart2VariationIdx, id.instrumentPart2),
        id.instrumentVersion,
        id.instVersionPart1,
        id.instVersionPart2,
        std::int64_t{hidden ? 1 : 0},
        KeyOf(lookups.artists, id.artist),
    };
    Sql insert(
        "INSERT INTO Preset_Id (name, type, type_v2, subtype_v2, instrument_key, sound_designer, pack, "
        "comment, file_path, time_last_save, favorite, instrument_variation_key_id, mode, "
        "instrument_key_part1, instrument_key_part2, instrument_variation_part1_key_id, "
        "instrument_variation_part2_key_id, instrument_version, instrument_version_part1, "
        "instrument_version_part2, hide_in_browser, artist) VALUES (");
    // The comma goes before each value except the first, so the list does not end in one.
    for (std::size_t i = 0; i < values.size(); ++i)
        insert += Sql(i == 0 ? "" : ", ") + Bound(values[i]);
    std::string inserted;
    // RETURNING hands back the new row's key from the same statement. The links below need that
    // key and are left out when the insert fails or returns nothing.
    if (mModel.GetDatabase().Execute(insert + ") RETURNING key_id", Database::CollectText, &inserted) != 0 ||
        inserted.empty())
        return;
    const int key = std::stoi(inserted);
    mModel.LinkPresetToCharacteristics(key, id.characteristics, lookups);
    mModel.SetPresetProductIds(key, id.storeProductIds);
    mModel.SetPresetMetadata(key, id.keyValues);
}

PresetBrowserController::ProductCondition PresetBrowserController::BuildProductCondition(
    const std::vector<std::int32_t>& products, bool restricted) const
{
    // Without a restriction the condition is a plain 1, which is true for each row, so a caller
    // can put it after WHERE in either case. The other form needs a query that calls Preset_Id pi.
    if (!restricted)
        return {{}, " 1 "};
    std::vector<std::int64_t> keys(products.begin(), products.end());
    return {{}, Sql(" pi.instrument_key IN (") + BoundList(keys) + ") "};
}

Sql PresetBrowserController::BuildProductClause(const std::vector<std::int64_t>& productIds)
{
    std::vector<std::int64_t> sorted = productIds;
    // Sorting makes the clause the same for the same products, in whatever order they were given.
    std::sort(sorted.begin(), sorted.end());
    // Presets without a product id pass in any case, and with an empty list they are the only ones
    // that do.
    Sql clause("( prod.product_id IS NULL ");
    if (!sorted.empty())
        clause += Sql("OR prod.product_id IN (") + BoundList(sorted) + ") ";
    return clause + ")";
}

std::vector<std::string> PresetBrowserController::GetBankNames(bool factory)
{
    std::vector<std::string> names;
    // Joining with the presets leaves out banks that hold none for the current instrument, and
    // DISTINCT lists a bank once however many it holds.
    mModel.GetDatabase().Query(Sql("SELECT DISTINCT p.name FROM Packs p INNER JOIN Preset_Id pi ON pi.pack = "
                                   "p.key_id WHERE p.factory = ? "
                                   "AND pi.instrument_key = ? ORDER BY p.name",
                                   {std::int64_t{factory ? 1 : 0}, std::int64_t{mInstrument}}),
                               &names);
    return names;
}

bool PresetBrowserController::DeletePresetRow(int key)
{
    // The piece ends in the semicolon that separates one DELETE from the next, and each use brings
    // its own copy of the key. The rows that refer to the preset go before the preset's own row.
    const Sql where(" WHERE preset_key = ?;", {std::int64_t{key}});
    Sql remove = Sql("DELETE FROM Preset_Characteristics") + where + "DELETE FROM Preset_ProductIds" + where +
                 "DELETE FROM Preset_Metadata" + where + "DELETE FROM Preset_Tags_V2" + where +
                 Sql("DELETE FROM Preset_Id WHERE key_id = ?", {std::int64_t{key}});
    return mModel.GetDatabase().Execute(remove) == 0;
}

bool PresetBrowserController::DeletePreset(int key, const std::string& path)
{
    // The row goes first, and the file stays if that fails. A path outside the presets folder also
    // keeps its file, so false can mean that the row is gone and only the file remains.
    if (!DeletePresetRow(key) || !IsInsidePresetsRoot(path))
        return false;
    std::error_code error;
    // Removing a file that does not exist is no error, so a preset whose file has already vanished
    // counts as deleted.
    fs::remove(path, error);
    if (error)
        LOG_ERROR(kCategory, "Failed to remove:`", path, "` with error:`", error.message(), "`");
    return !error;
}

void PresetBrowserController::RecordSavedPreset(const PresetDataId& id, const std::string& path)
{
    // The scan stores paths with forward slashes, so the same form is needed here to find an
    // existing row.
    const std::string generic = fs::path(path).generic_string();
    std::error_code error;
    // A missing file gets time 0, since reading its time would throw.
    const auto time = fs::exists(path, error) ? LastWriteSeconds(path) : 0;
    // A preset saved over keeps its row, so its key, favourite mark and links stay.
    if (const int key = mModel.GetPresetKeyFromPath(generic); key > 0)
        WritePresets({{id, std::to_string(key), time}}, {}, false);
    else
        WritePresets({}, {{id, generic, time}}, false);
}

bool PresetBrowserController::Exists(const PresetDataId& id, bool presetLevel)
{
    if (!presetLevel)
        return mModel.GetPackKey(id.bank, id.isFactory) > 0;
    return !mModel.FindPresetFilePath(id, true).empty();
}

std::string PresetBrowserController::GetPresetFilePath(const PresetDataId& id)
{
    const fs::path folder = mPresetsRoot / InstrumentRegistry::GetPresetFolderNameOrEmpty(id.instrument);
    return PresetSlots::GetPresetFilePath(id, folder, id.isFactory).generic_string();
}

bool PresetBrowserController::IsPresetNameTaken(const std::string& name)
{
    std::vector<std::string> count;
    mModel.GetDatabase().Query(Sql("SELECT COUNT(*) FROM Preset_Id WHERE name = ? AND instrument_key = ?",
                                   {name, std::int64_t{mInstrument}}),
                               &count);
    // The count comes back as text. It covers the current instrument only, so the same name under
    // another instrument does not count as taken.
    return !count.empty() && count.front() != "0";
}

bool PresetBrowserController::IsBankNameTaken(const std::string& bank)
{
    return !mModel.FindPacksByNameCaseInsensitive(bank).empty();
}

void PresetBrowserController::MarkPresetOpened(const std::string& path)
{
    const int key = mModel.GetPresetKeyFromPath(PresetBrowserModel::NormalizePath(path, false));
    // A path without a row gives no positive key, and nothing is written for it.
    if (key >= 1)
        mModel.GetDatabase().Execute(Sql("UPDATE Preset_Id SET time_last_open = ? WHERE key_id = ?",
                                         {mModel.GetDatabase().GetTimestampString(), std::int64_t{key}}));
}

void PresetBrowserController::RefreshPresetLists(bool batchFinished)
{
    onPresetListsChanged(batchFinished);
}

void PresetBrowserController::UpdateBrowser(bool rerunQuery, bool scrollToSelection)
{
    // The browser's own notifications during the refresh come back here.
    if (mUpdatingBrowser)
        return;
    mUpdatingBrowser = true;
    // The number selected is taken before the query and the rebuilt rows can change the selection.
    const std::size_t selectedBefore = mListView != nullptr ? mListView->GetSelectedRows().size() : 0;
    if (rerunQuery)
        FilterPresetList(BrowseFilter());
    if (onBrowserUpdate)
        onBrowserUpdate(rerunQuery, scrollToSelection);
    if (mPanel != nullptr) {
        mPanel->BuildRows();
        if (scrollToSelection)
            mPanel->SyncToCurrentPreset();
        if (selectedBefore >= 2)
            mPanel->OnSelectionChanged();
    }
    // The list view needs no check here: without one the count was set to 0.
    if (selectedBefore >= 2)
        mListView->OnMultipleSelectionRefreshed();
    mUpdatingBrowser = false;
}

PresetBrowserController::Filter PresetBrowserController::BrowseFilter() const
{
    // The changes are made to a copy, so the user's search, view and favourites setting are back
    // in effect once the store is no longer in use.
    Filter filter = mFilter;
    if (IsStoreInUse()) {
        filter.search.clear();
        filter.viewMode = 0;
        filter.favoritesOnly = false;
        filter.order.featuredOrder = false;
    }
    return filter;
}

std::vector<int> PresetBrowserController::GetInstrumentKeys() const
{
    // An instrument of 0 means none is chosen, which gives an empty list and not a list holding 0.
    return mInstrument == 0 ? std::vector<int>{} : std::vector<int>{mInstrument};
}

bool PresetBrowserController::IsInsidePresetsRoot(const fs::path& path) const
{
    return IsInside(mPresetsRoot, path);
}

bool PresetBrowserController::IsInside(const fs::path& folder, const fs::path& path)
{
    std::error_code rootError, targetError;
    // Both paths are resolved first, so links and ".." cannot make an outside path look like an
    // inside one. This form also accepts a path whose last parts do not exist yet.
    const fs::path root = fs::weakly_canonical(folder, rootError);
    const fs::path target = fs::weakly_canonical(path, targetError);
    if (rootError || targetError)
        return false;
    const fs::path relative = target.lexically_relative(root);
    // For the folder /p, the path /p/a/b gives a/b and is inside, /q gives ../q and is outside,
    // and /p itself gives "." and does not count. Comparing whole parts also keeps /p2 from
    // passing as part of /p.
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace Velmara::JuceVelmaraLib
