#include "jucevelmaralib/src/SampleBrowser/SampleLocation.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBanks.h"

#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

bool StartsInsideRoot(const std::string& value, const std::string& root)
{
    std::error_code error;
    const bool same = fs::equivalent(fs::path(value.substr(0, root.size())), fs::path(root), error);
    return !error && same;
}

fs::path BankFolder(const fs::path& sample, const SampleLocationContext& context)
{
    fs::path folder = sample.parent_path();
    if (context.folderMode)
        for (std::uint32_t level = 0; level < context.chosenDepth && folder.has_relative_path(); ++level)
            folder = folder.parent_path();
    return folder;
}

std::string BankRootOf(const fs::path& bankFolder, const SampleLocationContext& context,
                       const std::string& previousBankRoot)
{
    const fs::path parent = bankFolder.parent_path();
    if (!context.bankSubfolder.empty())
        return context.folderMode ? parent.generic_string()
                                  : parent.parent_path().filename().string() + BankSubfolderSuffix(context.bankSubfolder);
    return context.hasCue ? previousBankRoot : parent.filename().string();
}

}  // namespace

std::string BankSubfolderSuffix(const std::string& bankSubfolder)
{
    return bankSubfolder.empty() ? std::string() : "/" + bankSubfolder;
}

SampleLocation LocateSample(const std::string& value, const SampleLocationContext& context,
                            const std::string& previousBankRoot)
{
    SampleLocation location;
    location.samplePath = WithForwardSlashes(value);
    const fs::path bankFolder = BankFolder(fs::path(location.samplePath), context);
    location.bank = context.folderMode ? bankFolder.generic_string() : bankFolder.filename().string();
    location.bankRoot = BankRootOf(bankFolder, context, previousBankRoot);
    const std::string suffix = BankSubfolderSuffix(context.bankSubfolder);
    const bool inBank = location.bankRoot == "Factory" + suffix || location.bankRoot == "User" + suffix;
    if (!inBank && StartsInsideRoot(value, context.sampleRoot)) {
        location.bank = context.defaultBank;
        location.bankRoot = "Factory" + suffix;
    }
    return location;
}

}  // namespace Velmara::JuceVelmaraLib
