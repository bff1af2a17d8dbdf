#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The banks below a sample root: "Factory" and "User" folders, each optionally one bank-subfolder
// level deeper, whose subfolders are the banks.
struct SampleBankLayout {
    std::filesystem::path root;
    std::string bankSubfolder{};  // empty for none
    std::string defaultUserBank;
    std::vector<std::string> ignoredBanks{};

    // root/kind, then /bankSubfolder when there is one.
    std::filesystem::path BankRootFolder(const std::string& kind) const;
};

// The banks found: factory names, then the user names with the default user bank first.
struct SampleBankNames {
    std::vector<std::string> factory;
    std::vector<std::string> user;
};

// The subfolder names of the folder that are not ignored, in ascending byte order; none for a
// missing or unreadable folder.
std::vector<std::string> ListBankNames(const std::filesystem::path& folder,
                                       const std::vector<std::string>& ignored);

// Lists both kinds of banks, creating the user folder and the default user bank's folder when they
// are missing. A failure there logs "Failed to create sample default user bank directory: " and
// its text on "sample" and gives no user banks.
SampleBankNames ScanBanks(const SampleBankLayout& layout);

// The accepted extensions of a wildcard text: "*" removed, lower case, split at ";" (empty pieces
// skipped), e.g. "*.wav;*.AIF" gives ".wav", ".aif".
std::vector<std::string> ParseWildcard(const std::string& wildcard);

// Whether the file's extension, lower-cased with its dot, is one of the accepted ones.
bool HasAcceptedExtension(const std::filesystem::path& file, const std::vector<std::string>& accepted);

// The regular files of the folder (not recursive) with an accepted extension, as generic paths in
// ascending byte order; none for a missing or unreadable folder.
std::vector<std::string> ListSampleFiles(const std::filesystem::path& folder,
                                         const std::vector<std::string>& accepted);

// The entries of a folder as the explorer shows them: subfolders first, then accepted files, each
// group as generic paths in ascending byte order.
struct FolderEntries {
    std::vector<std::string> folders;
    std::vector<std::string> files;
};
FolderEntries ListFolderEntries(const std::filesystem::path& folder, const std::vector<std::string>& accepted);

// The text with every "\" turned into "/".
std::string WithForwardSlashes(std::string text);

// The pieces of the text between the separator, empty pieces skipped.
std::vector<std::string> SplitText(const std::string& text, char separator);

}  // namespace Velmara::JuceVelmaraLib
