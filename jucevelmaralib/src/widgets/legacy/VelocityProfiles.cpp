/*
 * Lists, deletes and saves velocity curve presets as files in the two folders the caller passes
 * in. The user flag and path recorded while listing decide later whether a deletion is allowed and
 * which file it removes. No list is kept here, so a caller has to list again to see a change.
 */
#include "jucevelmaralib/src/widgets/legacy/VelocityProfiles.h"

#include "jucevelmaralib/src/Preset/SaveValidation.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/platform/KnownFolders.h"

#include <algorithm>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".vel";

void AppendFolder(std::vector<VelocityProfile>& profiles, const fs::path& folder, bool user)
{
    std::vector<VelocityProfile> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == kExtension)
            found.push_back({entry.path().stem().string(), user, entry.path()});
    // Directory order is unspecified. Names compare by character code, so "Zed" comes before
    // "alto".
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    profiles.insert(profiles.end(), found.begin(), found.end());
}

fs::path KnownFolder(Platform::Folder folder, const char* relative)
{
    const std::optional<std::string> base = Platform::FindFolder(folder);
    return base ? fs::path(*base) / relative : fs::path();
}

}  // namespace

VelocityProfileFolders VelocityProfileFolders::Standard()
{
    return {KnownFolder(Platform::Folder::ProgramData, "vel_profiles/Factory"),
            KnownFolder(Platform::Folder::UserData, "vel_profiles/User")};
}

std::vector<VelocityProfile> ListVelocityProfiles(const VelocityProfileFolders& folders)
{
    std::vector<VelocityProfile> profiles;
    std::error_code error;
    if (folders.factory.empty() || !fs::is_directory(folders.factory, error))
        return profiles;
    AppendFolder(profiles, folders.factory, false);
    if (!folders.user.empty() && fs::is_directory(folders.user, error))
        AppendFolder(profiles, folders.user, true);
    return profiles;
}

bool DeleteVelocityProfile(const VelocityProfile& profile)
{
    std::error_code error;
    // The flag is tested first, so a factory file never reaches remove, which also answers false
    // when the file is already gone.
    return profile.user && fs::remove(profile.path, error);
}

std::string SaveVelocityProfile(const VelocityProfileFolders& folders, const std::string& name,
                                const std::vector<VelocityPoint>& points)
{
    // Checked before the folder is made, so a refused name leaves the disk untouched.
    if (const int code = IsReservedSystemName(name); code != 0)
        return ValidateName("preset", code);
    std::error_code error;
    // create_directories also returns false when the folder already exists, so the error code is
    // tested instead of the result.
    if (folders.user.empty() || (fs::create_directories(folders.user, error), error))
        return "Cannot create the folder " + folders.user.string();
    const fs::path path = folders.user / (name + kExtension);
    if (!WriteFileAtomicallyClearingStale(path, WriteVelocityCurve(points)))
        return "Cannot write the file " + path.string();
    return {};
}

}  // namespace Velmara::JuceVelmaraLib
