#pragma once

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A request to load a preset file, whole (part 0) or into part N of the current multi preset.
struct PresetLoadRequest {
    std::filesystem::path path;
    int part = 0;
    int instrumentId = 0;  // the loading product
    int readOptions = 0;   // PresetData reading flags
    bool markModified = false;
    int loadSource = 0;  // non-zero: applied without telling the browser
};

// What the loader asks of the preset manager that owns it.
class IPresetLoaderOwner {
public:
    virtual ~IPresetLoaderOwner() = default;

    virtual void OnPartLoadRequested(int part) = 0;
    virtual PresetData GetCurrentPresetCopy() const = 0;
    virtual IPresetBrowserController* GetBrowserController() const = 0;
    // Applies the preset through the manager's parameter wrapper and makes it current.
    virtual bool LoadPreset(PresetData& data, const PresetLoadRequest& request) = 0;
    virtual void SetModified(bool modified) = 0;
    // OnPresetChanged on every listener at once.
    virtual void NotifyPresetChanged() = 0;
    virtual bool HasListeners() const = 0;
    // Keeps the notified identity, part and variation and tells the listeners OnPresetLoaded.
    virtual void NotifyPresetLoaded(const PresetDataId& id, int part, int variation) = 0;
};

// Loads preset files for one preset manager: reads, checks and brings the preset up to date, then
// hands it to the manager and tells the browser.
class PresetLoader {
public:
    explicit PresetLoader(IPresetLoaderOwner& owner);
    virtual ~PresetLoader() = default;
    PresetLoader(const PresetLoader&) = delete;
    PresetLoader& operator=(const PresetLoader&) = delete;

    // Throws std::runtime_error when a preset was applied for loadSource 0 and the manager has no
    // browser controller.
    virtual void OnBrowserRequest(const PresetLoadRequest& request);
    // 0 when the manager loaded the preset, 1 otherwise.
    virtual int LoadPreparedPreset(PresetData& data, const PresetLoadRequest& request);

    // 0: out is ready to apply; 1: no file at the path (part 0); 2: refused or unreadable.
    int InitPresetToLoad(const PresetLoadRequest& request, PresetData& out);

    // Applies the preset through the wrapper (BeforeApplyAlternate or BeforeApply, then
    // ApplyPresetData), timed on "timing"; false for a preset without name or bank.
    template <typename Wrapper>
    static bool LoadPreset(PresetData& data, int part, Wrapper* wrapper, bool alternateHook, int loadSource)
    {
        if (alternateHook)
            wrapper->BeforeApplyAlternate();
        else
            wrapper->BeforeApply();
        if (!CanApply(data))
            return false;
        const auto start = std::chrono::steady_clock::now();
        const bool result = wrapper->ApplyPresetData(data, part, loadSource);
        LogTiming(data, std::chrono::steady_clock::now() - start);
        return result;
    }

    // Called with (part, preset) on every preset that passed the checks, before it is applied.
    std::function<void(int, PresetData&)> beforeApply;

    const std::filesystem::path& GetLastLoadedPath() const { return mLastLoadedPath; }
    bool IsRequestReady() const { return mRequestReady.load(); }
    // While held, the preset toolbar ignores the manager's preset-shown notifications; off at first.
    bool IsHeld() const { return mHeld; }
    void SetHeld(bool held) { mHeld = held; }

private:
    static bool CanApply(const PresetData& data);
    static void LogTiming(const PresetData& data, std::chrono::steady_clock::duration elapsed);

    int PrepareReadPreset(const PresetLoadRequest& request, PresetData& out);
    void StoreRequest(const PresetLoadRequest& request);

    IPresetLoaderOwner& mOwner;
    PresetLoadRequest mRequest;
    std::atomic<bool> mRequestReady{false};
    std::filesystem::path mLastLoadedPath;
    bool mHeld = false;
};

}  // namespace Velmara::JuceVelmaraLib
