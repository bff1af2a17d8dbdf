#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What the sample browser window decides without drawing: the bank and sample rows of its lists,
// the keyboard and wrap moves of a selection, where a sample path lies in the sample folder layout,
// and the walk to the previous or next sample across banks.
namespace Velmara::JuceVelmaraLib::SampleBrowserModel {

inline constexpr const char* kFactory = "Factory";
inline constexpr const char* kUser = "User";
inline constexpr std::size_t kMaxSamplePathBytes = 256;

// "a,b" → {"a", "b"}, each piece kept exactly as written; empty text → none.
std::vector<std::string> SplitIgnoredBanks(const std::string& text);
// "*.wav;*.AIFF" → {".wav", ".aiff"}: every '*' removed, lower-cased, split at ';'.
std::vector<std::string> ParseWildcard(const std::string& text);

// The non-empty pieces of the text between the separators.
std::vector<std::string> SplitNonEmpty(const std::string& text, char separator);

// Whether the entry at the path lies strictly inside the folder, its parent folders' links resolved
// (the entry itself, even a link, is taken as it is). False when either cannot be resolved.
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// "/<subfolder>" when there is one, else empty; appended to "Factory" and "User".
std::string BankSubfolderSuffix(const std::string& bankSubfolder);

// The names of the folder's subfolders, the ignored ones left out, sorted byte-wise; none when the
// folder is missing or cannot be listed.
std::vector<std::string> ListSubfolders(const std::filesystem::path& folder,
                                        const std::vector<std::string>& ignored);

// One row of a bank list.
struct BankRow {
    std::string name{};
    bool fixed = false;
    bool withLogo = false;
    bool deletable = false;  // its list deletes it on confirmation (a fixed one shows no remove button)
};

struct BankListSettings {
    bool showFactory = true;
    bool showUser = true;
    std::string bankSubfolder{};
    std::string defaultUserBank{};
    std::string additionalElement{};
    std::vector<std::string> ignored{};
};

// The rows of a bank list over the sample root: the additional element (when set) and the factory
// banks, fixed with a logo; then the default user bank (fixed), then the other user banks; user
// banks are deletable. The user folder and its default bank are made when missing; a failure there is
// logged on "sample" and only the banks listed before it are shown.
std::vector<BankRow> ListBankRows(const std::filesystem::path& root, const BankListSettings& settings);

// The bank's files with an accepted extension, as generic ('/') UTF-8 paths sorted byte-wise.
std::vector<std::string> ListSampleFiles(const std::filesystem::path& bank,
                                         const std::vector<std::string>& extensions);

// The row a wrapping move by delta selects among count rows from the selected one (-1: none), or -1.
// From none: delta - 1 for delta > 0, else 0. From row 0: the last row for delta == count, else
// delta. From s > 0: (s + delta) mod count.
int WrapTarget(int selected, int delta, int count);
// The rows the Up and Down keys select (-1 for an empty list): both start at row 0 from none and
// wrap around the ends.
int KeyUpTarget(int selected, int count);
int KeyDownTarget(int selected, int count);

// Where a sample lies: bank root ("Factory" or "User" + suffix), bank folder and file stem.
struct SampleLocation {
    std::string folder;
    std::string bank;
    std::string name;
    bool operator==(const SampleLocation&) const = default;
};

// The location of a sample path ('\' read as '/'): below the root (the same folder by identity, not
// by text) in a factory or user bank, its bank root, bank and stem; anywhere else, a folder below
// the root that is neither bank root included, the default factory bank with the file's stem.
SampleLocation LocateSample(const std::string& path, const std::string& root, const std::string& suffix,
                            const std::string& defaultBank);

// The lists that the walk to a neighbouring sample moves. Selecting a bank refills the sample list.
class IRelativeLoadLists {
public:
    virtual ~IRelativeLoadLists() = default;
    virtual int GetBankCount() const = 0;
    virtual int GetSelectedBank() const = 0;
    virtual void SelectBankWithWrap(int delta) = 0;
    virtual int GetSampleCount() const = 0;
    virtual int GetSelectedSample() const = 0;
    virtual void SelectSampleWithWrap(int delta) = 0;
};

// Moves the selection by delta (-1 or +1) within the bank, or into the previous bank's last sample
// or the next bank's first, skipping empty banks; after one round of empty banks it gives up
// without choosing a sample.
void LoadRelative(IRelativeLoadLists& lists, int delta);

}  // namespace Velmara::JuceVelmaraLib::SampleBrowserModel
