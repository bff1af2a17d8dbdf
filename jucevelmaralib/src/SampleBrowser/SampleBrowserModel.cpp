/*
 * Turns the folders below a sample root into bank and sample rows, and works out where a selection
 * moves next. ListBankRows joins factory and user rows, both gathered by ListNames; listing user
 * banks also creates their folders on disk. LocateSample goes the other way, from a file path to
 * bank root, bank and stem. LoadRelative walks through samples and banks by way of an
 * IRelativeLoadLists, relying on its steps behaving like WrapTarget. No state is kept between
 * calls.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include "jucevelmaralib/src/SampleBrowser/SampleImport.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace fs = std::filesystem;

namespace Velmara::JuceVelmaraLib::SampleBrowserModel {

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    // The "<=" lets a trailing separator yield a last empty piece: "a," gives "a" and "". Empty
    // text therefore gives one empty piece, not none.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool IsIgnored(const std::string& name, const std::vector<std::string>& ignored)
{
    return std::find(ignored.begin(), ignored.end(), name) != ignored.end();
}

// Keeps what was listed before a failure, which it reports.
bool ListNames(const fs::path& folder, const std::vector<std::string>& ignored,
               std::vector<std::string>& names, std::error_code& error)
{
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // A separate error code keeps one unreadable entry from ending the whole listing; that
        // entry is just skipped.
        std::error_code ignoredError;
        const std::string name = it->path().filename().generic_string();
        if (it->is_directory(ignoredError) && !IsIgnored(name, ignored))
            names.push_back(name);
    }
    // Sorting happens even after a failure, so a partial list is ordered too. Capitals come first:
    // "Zed" before "c".
    std::sort(names.begin(), names.end());
    return !error;
}

fs::path BankRoot(const fs::path& root, const char* rootName, const std::string& bankSubfolder)
{
    fs::path folder = root / rootName;
    return bankSubfolder.empty() ? folder : folder / bankSubfolder;
}

void AddFactoryRows(const fs::path& root, const BankListSettings& settings, std::vector<BankRow>& rows)
{
    if (!settings.additionalElement.empty())
        rows.push_back({.name = settings.additionalElement, .fixed = true, .withLogo = true});
    for (const std::string& name :
         ListSubfolders(BankRoot(root, kFactory, settings.bankSubfolder), settings.ignored))
        rows.push_back({.name = name, .fixed = true, .withLogo = true});
}

std::vector<std::string> ListUserBanks(const fs::path& folder, const BankListSettings& settings)
{
    std::vector<std::string> names;
    std::error_code error;
    // An existing folder is no error here. The same error code passes through the three steps, so
    // the first failure skips the rest and is logged once below.
    fs::create_directories(folder, error);
    if (!error)
        fs::create_directories(folder / settings.defaultUserBank, error);
    if (!error)
        ListNames(folder, settings.ignored, names, error);
    if (error)
        LOG_ERROR("sample", "Failed to create sample default user bank directory: ", error.message());
    return names;
}

void AddUserRows(const fs::path& root, const BankListSettings& settings, std::vector<BankRow>& rows)
{
    // An index is kept rather than an iterator, because push_back may reallocate the rows. With
    // one factory row and user banks "Alpha" and "Mine", the default "Mine" is inserted at 1 and
    // "Alpha" moves to 2.
    const auto defaultPlace = static_cast<std::ptrdiff_t>(rows.size());
    for (const std::string& name : ListUserBanks(BankRoot(root, kUser, settings.bankSubfolder), settings)) {
        if (name == settings.defaultUserBank)
            rows.insert(rows.begin() + defaultPlace, {.name = name, .fixed = true, .deletable = true});
        else
            rows.push_back({.name = name, .deletable = true});
    }
}

bool SameLocation(const std::string& a, const std::string& b)
{
    std::error_code error;
    // A path that does not exist sets the error and counts as a different place.
    return fs::equivalent(a, b, error) && !error;
}

void StepBank(IRelativeLoadLists& lists, int direction)
{
    // WrapTarget gives no target for -1 from row 0, but the last row for a delta equal to the
    // count, so the step back from the first bank passes the count.
    if (direction < 0 && lists.GetSelectedBank() == 0)
        lists.SelectBankWithWrap(lists.GetBankCount());
    else
        lists.SelectBankWithWrap(direction < 0 ? -1 : 1);
}

// Moves to the neighbouring bank, then past empty ones; false after a round of empty banks.
bool MoveToBankWithSamples(IRelativeLoadLists& lists, int direction)
{
    StepBank(lists, direction);
    // The count of moves ends the walk when all banks are empty. With two of them, starting at
    // bank 0, it visits 1, 0 and 1 and then gives up, leaving bank 1 selected. Without banks it
    // stops at once.
    for (int moves = 0; lists.GetSampleCount() == 0; ++moves) {
        if (moves >= lists.GetBankCount())
            return false;
        StepBank(lists, direction);
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitIgnoredBanks(const std::string& text)
{
    // Split would return one empty piece for empty text, so that case is answered here.
    return text.empty() ? std::vector<std::string>{} : Split(text, ',');
}

std::vector<std::string> ParseWildcard(const std::string& text)
{
    std::string cleaned;
    for (char c : text)
        if (c != '*')
            cleaned += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Split(cleaned, ';');
}

std::vector<std::string> SplitNonEmpty(const std::string& text, char separator)
{
    std::vector<std::string> pieces = Split(text, separator);
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    return pieces;
}

bool IsInsideFolder(const fs::path& path, const fs::path& folder)
{
    fs::path entry = path.lexically_normal();
    // A trailing slash leaves an empty file name; "User/Mine/" is cut back to "User/Mine" so that
    // the last folder is the entry.
    if (!entry.has_filename())
        entry = entry.parent_path();
    std::error_code error;
    // Resolving the parent alone keeps a link as an entry of the folder that holds it. A missing
    // parent is an error and gives false.
    const fs::path parent = fs::canonical(entry.parent_path(), error);
    // The second call is skipped after a failure, since its success would clear the error.
    const fs::path root = error ? fs::path() : fs::canonical(folder, error);
    if (error)
        return false;
    const fs::path relative = (parent / entry.filename()).lexically_relative(root);
    // The folder itself gives ".", and a place outside it starts with "..".
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

std::string BankSubfolderSuffix(const std::string& bankSubfolder)
{
    return bankSubfolder.empty() ? std::string() : "/" + bankSubfolder;
}

std::vector<std::string> ListSubfolders(const fs::path& folder, const std::vector<std::string>& ignored)
{
    std::vector<std::string> names;
    std::error_code error;
    ListNames(folder, ignored, names, error);
    return names;
}

std::vector<BankRow> ListBankRows(const fs::path& root, const BankListSettings& settings)
{
    std::vector<BankRow> rows;
    if (settings.showFactory)
        AddFactoryRows(root, settings, rows);
    if (settings.showUser)
        AddUserRows(root, settings, rows);
    return rows;
}

std::vector<std::string> ListSampleFiles(const fs::path& bank, const std::vector<std::string>& extensions)
{
    std::vector<fs::path> files;
    std::string failure;
    SampleImport::ListAcceptedFiles(bank, extensions, files, failure);
    std::vector<std::string> paths;
    for (const fs::path& file : files)
        paths.push_back(file.generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

int WrapTarget(int selected, int delta, int count)
{
    // From none, delta acts as a position counted from one: 4 of 4 gives row 3, and 5 of 4 fails
    // the range check below. For later rows the added count makes a negative remainder positive:
    // from row 1 by -3 of 4, -2 becomes 2.
    int target = 0;
    if (selected < 0)
        target = delta > 0 ? delta - 1 : 0;
    else if (selected == 0)
        target = delta == count ? count - 1 : delta;
    else
        target = count > 0 ? ((selected + delta) % count + count) % count : -1;
    return target >= 0 && target < count ? target : -1;
}

int KeyUpTarget(int selected, int count)
{
    if (count <= 0)
        return -1;
    return selected < 0 ? 0 : (selected == 0 ? count - 1 : selected - 1);
}

int KeyDownTarget(int selected, int count)
{
    // Answered first because the modulo below would divide by zero.
    if (count <= 0)
        return -1;
    return selected < 0 ? 0 : (selected + 1) % count;
}

SampleLocation LocateSample(const std::string& path, const std::string& root, const std::string& suffix,
                            const std::string& defaultBank)
{
    std::string generic = path;
    std::replace(generic.begin(), generic.end(), '\\', '/');
    const std::string factory = kFactory + suffix;
    // This is the answer for each path that fails a check below.
    SampleLocation outside{factory, defaultBank, fs::path(generic).stem().string()};
    // The length is checked first so that a prefix as long as the root can be cut off and compared
    // on disk.
    if (root.empty() || generic.size() < root.size() || !SameLocation(generic.substr(0, root.size()), root))
        return outside;
    // For "/User/Set/Mine/hat.wav" with suffix "/Set", two steps up give "/User/Set" and the third
    // gives "/User"; the suffix is then added back, making "User/Set".
    const fs::path rest = generic.substr(root.size());
    fs::path bankRoot = rest.parent_path().parent_path();
    if (!suffix.empty())
        bankRoot = bankRoot.parent_path();
    SampleLocation inside{bankRoot.filename().string() + suffix, rest.parent_path().filename().string(),
                          rest.stem().string()};
    return inside.folder == factory || inside.folder == kUser + suffix ? inside : outside;
}

void LoadRelative(IRelativeLoadLists& lists, int delta)
{
    // With no sample selected this is -1 + delta, so a step forward aims at row 0 and a step back
    // leaves the bank.
    const int target = lists.GetSelectedSample() + delta;
    if (target < 0) {
        // A refilled sample list has no selection, so a delta equal to its count lands on the last
        // sample, and 1 in the branch below on the first.
        if (MoveToBankWithSamples(lists, -1))
            lists.SelectSampleWithWrap(lists.GetSampleCount());
    } else if (target >= lists.GetSampleCount()) {
        if (MoveToBankWithSamples(lists, 1))
            lists.SelectSampleWithWrap(1);
    } else {
        lists.SelectSampleWithWrap(delta);
    }
}

}  // namespace Velmara::JuceVelmaraLib::SampleBrowserModel
