/*
 * Turns a load request into a checked, up-to-date preset and hands it to the owner.
 * InitPresetToLoad stores the request and announces the part, then either has PrepareReadPreset
 * read the file or, for a part without a file, empties that part in a copy of the current preset.
 * OnBrowserRequest runs this first, then has the owner apply the result and tells the browser.
 * Result codes carry a refusal back up, and the reason is logged where it is found.
 */
#include "jucevelmaralib/src/Preset/PresetLoader.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetInstruments.h"
#include "jucevelmaralib/src/Preset/PresetMigration.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace {

const char* const kLoaderCategory = "preset";

std::string InstrumentLabel(std::int32_t id)
{
    const std::string name = InstrumentRegistry::GetInstrumentNameOrEmpty(id);
    // An instrument without a name is shown by its number, so the log still identifies it.
    return name.empty() ? std::to_string(id) : name;
}

// Every non-zero instrument of the preset is one the browser serves (or, without a browser, one
// the registry knows).
bool UsesOnlyAllowedInstruments(const PresetData& data, const IPresetBrowserController* browser)
{
    std::vector<int> allowed = browser ? browser->GetInstrumentKeys()
                                       : InstrumentRegistry::GetAllInstruments();
    const std::vector<std::int32_t> used = PresetInstruments::GetAllInstrumentIds(data);
    const bool allowedOnly = std::all_of(used.begin(), used.end(), [&](std::int32_t id) {
        // 0 stands for an empty part and passes: with only 5 allowed, the instruments 5, 0 are
        // accepted and 5, 6 are not.
        return id == 0 || std::find(allowed.begin(), allowed.end(), id) != allowed.end();
    });
    if (!allowedOnly) {
        std::string names;
        // Lists all instruments in use, the allowed ones too, not just those that caused the
        // refusal.
        for (const std::int32_t id : used) {
            if (id != 0)
                names += (names.empty() ? "" : ", ") + InstrumentLabel(id);
        }
        LOG_LOCATED(::ELogLevel::error, kLoaderCategory,
                    "Error preset includes forbidden instrument: ", names.empty() ? "No instrument" : names);
    }
    return allowedOnly;
}

// False (logged) for a preset saved by a newer major version than the registry knows.
bool IsVersionSupported(const PresetDataId& id)
{
    // Only the number before the first dot counts: against a known 3, "3.9" passes and "4.0" is
    // refused. A version that is empty or has no dot is accepted unchecked.
    const std::size_t dot = id.instrumentVersion.find('.');
    if (id.instrumentVersion.empty() || dot == std::string::npos)
        return true;
    // Text such as "abc.1" makes std::stoi throw; that is logged and the preset refused like one
    // that is too new.
    try {
        const int saved = std::stoi(id.instrumentVersion.substr(0, dot));
        const int known = InstrumentRegistry::GetMajorVersion(id.instrument);
        if (saved <= known)
            return true;
        LOG_LOCATED(::ELogLevel::error, kLoaderCategory, "Error instrument preset version mismatch: ", saved,
                    " > ", known);
    } catch (const std::exception& error) {
        LOG_LOCATED(
            ::ELogLevel::error, kLoaderCategory,
            "Error while checking if the current plugin's version is compatible with the preset's version",
            error.what());
    }
    return false;
}

std::string PathWithSlashes(const std::filesystem::path& path)
{
    // On Windows path.string() has backslashes; the browser gets forward slashes on every
    // platform.
    std::string text = path.string();
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace

PresetLoader::PresetLoader(IPresetLoaderOwner& owner) : mOwner(owner) {}

void PresetLoader::OnBrowserRequest(const PresetLoadRequest& request)
{
    PresetData data;
    if (InitPresetToLoad(request, data) != 0)
        return;
    if (data.id.name.empty() || data.id.bank.empty())
        return;
    if (request.part == 0) {
        if (request.path.empty())
            return;
        // PrepareReadPreset cleared this path. Setting it before the owner's load lets
        // GetLastLoadedPath answer with the new file while the owner is applying it.
        mLastLoadedPath = request.path;
    }
    mOwner.LoadPreset(data, request);
    mRequestReady = false;
    // Any other source also skips markModified below. A part load has already been marked as
    // modified by InitPresetToLoad.
    if (request.loadSource != 0)
        return;
    if (request.markModified) {
        mOwner.SetModified(true);
        mOwner.NotifyPresetChanged();
    }
    IPresetBrowserController* browser = mOwner.GetBrowserController();
    if (!browser)
        throw std::runtime_error(kNoPresetBrowserController);
    browser->OnPresetLoaded(request.part != 0);
}

int PresetLoader::LoadPreparedPreset(PresetData& data, const PresetLoadRequest& request)
{
    return mOwner.LoadPreset(data, request) ? 0 : 1;
}

void PresetLoader::StoreRequest(const PresetLoadRequest& request)
{
    // Lowered while mRequest is overwritten and raised after the copy, so that true stands for a
    // completely stored request.
    mRequestReady = false;
    mRequest = request;
    mRequestReady = true;
}

int PresetLoader::InitPresetToLoad(const PresetLoadRequest& request, PresetData& out)
{
    StoreRequest(request);
    mOwner.OnPartLoadRequested(request.part);
    std::error_code error;
    // With the error code a failed check answers false instead of throwing, so an unreachable path
    // counts as missing. An empty path does too, which is how a part can be emptied on request.
    if (std::filesystem::exists(request.path, error)) {
        const int result = PrepareReadPreset(request, out);
        // A whole preset is finished here; a part changes the current preset, so it goes on to be
        // marked as modified and announced.
        if (result != 0 || request.part == 0)
            return result;
    } else if (request.part == 0) {
        LOG_LOCATED(::ELogLevel::error, kLoaderCategory,
                    "Error preset file does not exist at path: ", QuotedPath(request.path.string()));
        return 1;
    } else {
        // No file for a part: the current preset with that part emptied.
        out = mOwner.GetCurrentPresetCopy();
        // OnBrowserRequest drops a preset without a name, so an unnamed one gets a name here.
        if (out.id.name.empty())
            out.id.name = "Tmp";
        out.id.mode = 1;
        PresetSlots::RemoveSlot(out, static_cast<unsigned>(request.part));
    }
    mOwner.SetModified(true);
    // The listeners get the identity of the preset that is still current, as the new one has not
    // been applied yet. The copy is made only when someone listens.
    if (mOwner.HasListeners())
        mOwner.NotifyPresetLoaded(mOwner.GetCurrentPresetCopy().id, request.part, -1);
    return 0;
}

int PresetLoader::PrepareReadPreset(const PresetLoadRequest& request, PresetData& out)
{
    if (!PresetData::ReadPresetFile(request.path, out, request.readOptions)) {
        out = PresetData();
        LOG_LOCATED(::ELogLevel::error, kLoaderCategory, "Error could not read preset file");
        return 2;
    }
    if (!UsesOnlyAllowedInstruments(out, mOwner.GetBrowserController()))
        return 2;
    if (!IsVersionSupported(out.id)) {
        out = PresetData();
        return 2;
    }
    // Runs after the instrument and version checks, which therefore judge the multi-part preset as
    // it was saved.
    if (out.id.playlistPreset != 0 && !InstrumentRegistry::IsMultiPartInstrument(request.instrumentId) &&
        InstrumentRegistry::IsMultiPartInstrument(out.id.instrument)) {
        LOG_WARNING(kLoaderCategory,
                    "Loading a playlist Soundbay preset into a single product: automatic conversion done");
        PresetSlots::ConvertSoundBaySlotToPluginSingle(out, 1, false);
        // Compared after the conversion, because before it the identity names the multi-part
        // instrument.
        if (out.id.instrument != request.instrumentId) {
            LOG_LOCATED(::ELogLevel::error, kLoaderCategory, "Preset converted coming from instrument ",
                        InstrumentLabel(out.id.instrument));
            return 2;
        }
    }
    // A preset read with the update flag is up to date already; the conversions must not run twice.
    if ((request.readOptions & PresetData::kUpdate) == 0)
        PresetMigration::UpdateToCurrentVersion(out);
    // Runs after the migration, so the hook sees current parameters, and what it changes in the
    // preset is what the owner gets. Emptying a part does not pass through here.
    if (beforeApply)
        beforeApply(request.part, out);
    if (request.part != 0)
        return 0;
    // Stays empty until OnBrowserRequest has checked name and bank; after a direct
    // InitPresetToLoad it is not set again.
    mLastLoadedPath.clear();
    if (IPresetBrowserController* browser = mOwner.GetBrowserController())
        browser->SetTimeLastOpen(PathWithSlashes(request.path));
    return 0;
}

bool PresetLoader::CanApply(const PresetData& data)
{
    if (!data.id.name.empty() && !data.id.bank.empty())
        return true;
    LOG_LOCATED(::ELogLevel::error, kLoaderCategory,
                "can not load a preset that has no bank nor preset name : ", data.id.ToString());
    return false;
}

void PresetLoader::LogTiming(const PresetData& data, std::chrono::steady_clock::duration elapsed)
{
    std::string label = "PresetLoader::LoadPreset " + data.id.ToString();
    for (const PresetDataId& part : data.parts)
        label += "\n Single - " + part.ToString();
    const double milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
    LOG_INFO("timing", label, " : ", milliseconds, " ms");
}

}  // namespace Velmara::JuceVelmaraLib
