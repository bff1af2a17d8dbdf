/*
 * Derives a sample's bank and bank root from the folders in its path. PlaceSample finds the bank
 * folder first, reads the root from the folders above it, and only then decides whether the
 * default bank must replace both. The disk is consulted just for that last decision.
 */
#include "jucevelmaralib/src/SampleBrowser/SamplePlacement.h"

#include "jucevelmaralib/src/SampleBrowser/FolderEntries.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include <filesystem>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace fs = std::filesystem;

namespace {

bool StartsInsideRoot(const std::string& value, const std::string& root)
{
    // The error code overload keeps a path that does not exist from throwing; it counts as outside
    // the root.
    std::error_code error;
    const bool same = fs::equivalent(fs::path(value.substr(0, root.size())), fs::path(root), error);
    return !error && same;
}

fs::path BankFolder(const fs::path& sample, const SamplePlacementContext& context)
{
    // With depth 2, "/a/Drums/Kicks/Deep/k.wav" climbs from Deep over Kicks to Drums. The climb
    // stops at the filesystem root if the depth is larger than the path allows.
    fs::path folder = sample.parent_path();
    if (context.folderMode)
        for (std::uint32_t level = 0; level < context.chosenDepth && folder.has_relative_path(); ++level)
            folder = folder.parent_path();
    return folder;
}

std::string BankRootOf(const fs::path& bankFolder, const SamplePlacementContext& context,
                       const std::string& previousBankRoot)
{
    // A subfolder takes up one level: in "Factory/v2/Keys/a.wav" the parent of Keys is v2, so the
    // root's name is one folder further up.
    const fs::path parent = bankFolder.parent_path();
    if (!context.bankSubfolder.empty())
        return context.folderMode ? parent.generic_string()
                                  : parent.parent_path().filename().string() +
                                        SampleBrowserModel::BankSubfolderSuffix(context.bankSubfolder);
    return context.hasCue ? previousBankRoot : parent.filename().string();
}

}  // namespace

SamplePlacement PlaceSample(const std::string& value, const SamplePlacementContext& context,
                            const std::string& previousBankRoot)
{
    SamplePlacement placement;
    placement.samplePath = WithForwardSlashes(value);
    const fs::path bankFolder = BankFolder(fs::path(placement.samplePath), context);
    placement.bank = context.folderMode ? bankFolder.generic_string() : bankFolder.filename().string();
    placement.bankRoot = BankRootOf(bankFolder, context, previousBankRoot);
    const std::string suffix = SampleBrowserModel::BankSubfolderSuffix(context.bankSubfolder);
    const bool inBank = placement.bankRoot == "Factory" + suffix || placement.bankRoot == "User" + suffix;
    // Only the bank and its root are replaced; samplePath still names the actual file.
    if (!inBank && StartsInsideRoot(value, context.sampleRoot)) {
        placement.bank = context.defaultBank;
        placement.bankRoot = "Factory" + suffix;
    }
    return placement;
}

}  // namespace Velmara::JuceVelmaraLib
