#include "jucevelmaralib/src/SampleBrowser/SampleBanks.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Calls visit for every entry of the folder; an unreadable folder or entry ends the walk quietly.
template <typename Visit>
void ForEachEntry(const fs::path& folder, Visit visit)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        visit(*it);
}

std::vector<std::string> Sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    return texts;
}

bool IsFolder(const fs::directory_entry& entry)
{
    std::error_code error;
    return entry.is_directory(error);
}

bool IsAcceptedFile(const fs::directory_entry& entry, const std::vector<std::string>& accepted)
{
    std::error_code error;
    return entry.is_regular_file(error) && HasAcceptedExtension(entry.path(), accepted);
}

// Creates the user folder and the default user bank in it; false (logged) on failure.
bool EnsureDefaultUserBank(const fs::path& userFolder, const std::string& defaultBank)
{
    std::error_code error;
    fs::create_directories(userFolder / defaultBank, error);
    if (!error)
        return true;
    Velmara::LogError("sample", "Failed to create sample default user bank directory: " + error.message());
    return false;
}

}  // namespace

fs::path SampleBankLayout::BankRootFolder(const std::string& kind) const
{
    return bankSubfolder.empty() ? root / kind : root / kind / bankSubfolder;
}

std::vector<std::string> ListBankNames(const fs::path& folder, const std::vector<std::string>& ignored)
{
    std::vector<std::string> names;
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        const std::string name = WithForwardSlashes(entry.path().filename().string());
        if (IsFolder(entry) && !Contains(ignored, name))
            names.push_back(name);
    });
    return Sorted(std::move(names));
}

SampleBankNames ScanBanks(const SampleBankLayout& layout)
{
    SampleBankNames names;
    names.factory = ListBankNames(layout.BankRootFolder("Factory"), layout.ignoredBanks);
    const fs::path userFolder = layout.BankRootFolder("User");
    if (!EnsureDefaultUserBank(userFolder, layout.defaultUserBank))
        return names;
    for (std::string& name : ListBankNames(userFolder, layout.ignoredBanks)) {
        if (name == layout.defaultUserBank)
            names.user.insert(names.user.begin(), std::move(name));
        else
            names.user.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> ParseWildcard(const std::string& wildcard)
{
    std::string text = Lower(wildcard);
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    return SplitText(text, ';');
}

bool HasAcceptedExtension(const fs::path& file, const std::vector<std::string>& accepted)
{
    return Contains(accepted, Lower(file.extension().string()));
}

std::vector<std::string> ListSampleFiles(const fs::path& folder, const std::vector<std::string>& accepted)
{
    return ListFolderEntries(folder, accepted).files;
}

FolderEntries ListFolderEntries(const fs::path& folder, const std::vector<std::string>& accepted)
{
    FolderEntries entries;
    ForEachEntry(folder, [&](const fs::directory_entry& entry) {
        if (IsFolder(entry))
            entries.folders.push_back(WithForwardSlashes(entry.path().generic_string()));
        else if (IsAcceptedFile(entry, accepted))
            entries.files.push_back(WithForwardSlashes(entry.path().generic_string()));
    });
    entries.folders = Sorted(std::move(entries.folders));
    entries.files = Sorted(std::move(entries.files));
    return entries;
}

std::string WithForwardSlashes(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::vector<std::string> SplitText(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace Velmara::JuceVelmaraLib
