#pragma once

#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib {

class MessagePopup;

// The base of the buttons that put audio files into a samples manager's slots: the checked load
// (the file's length against the limits, a rejection shown in the "MessagePopup"), the result's
// status text and log line, and the manager's listener registration. Slots "FileSelected" (path),
// "FileSelectedChecked" (path) and "FileDeleted" (empties the slot); signal "SampleLoaded".
// User-interface thread only.
class ISampleLoader : public Button, public ISamplesManager::IListener {
public:
    // A null manager throws CException "[SAMPLE LOADER] Unable to find samples manager".
    ISampleLoader(const std::string& name, bool toggleable, ISamplesManager* manager);
    ~ISampleLoader() override;

    // With the popup shown, finds the required "MessagePopup" (a missing or mistyped one throws).
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // Loads the file when libsndfile reads a length above 0 within the limits, and answers whether
    // it loaded without error; otherwise shows (or, without the popup, logs) why and answers false.
    virtual bool LoadFileChecked(const std::string& path);
    // Loads without checks; an empty path empties the slot.
    virtual void LoadFile(const std::string& path) = 0;
    // Status 0 or 9 clears the status text; another sets it to "Error" and logs the status's text
    // on "internal".
    virtual void OnLoadResult(int status, const std::string& path);

    void OnSamplesManagerDeleted(ISamplesManager* manager) override;
    // A null new manager throws as the constructor does.
    void SamplesManagerReplaced(ISamplesManager* oldManager, ISamplesManager* newManager) override;

    // Milliseconds, both inclusive; the defaults are 0 and no limit.
    void SetDurationLimits(std::uint32_t minimum, std::uint32_t maximum);
    void SetShowMessagePopup(bool show) { mShowMessagePopup = show; }
    // Empty, or "Error" after a failed load.
    const std::string& GetStatusText() const { return mStatusText; }
    // Null once the manager announced its end.
    ISamplesManager* GetSamplesManager() const { return mManager; }

protected:
    boost::signals2::signal<void()> mSampleLoaded;

private:
    // Opens the file for probing; false as well when libsndfile cannot be loaded.
    bool ProbeOpens(const std::string& path);
    static ISamplesManager* RequireManager(ISamplesManager* manager);
    void ShowError(const std::string& message);

    SndfileWrapper mProbe;  // the last file probed stays open until the next probe
    std::uint32_t mMaxDuration = 0xFFFFFFFF;
    std::uint32_t mMinDuration = 0;
    MessagePopup* mMessagePopup = nullptr;
    bool mShowMessagePopup = true;
    ISamplesManager* mManager;
    std::string mStatusText;
};

}  // namespace Velmara::JuceVelmaraLib
