/*
 * Validates an audio file, hands it to a subclass's LoadFile and keeps the status text of the
 * outcome. LoadFileChecked probes the file and tests its duration before loading, while the plain
 * and the delete slots go straight to LoadFile. The object stays registered as a listener of one
 * samples manager, and follows that manager's replacement or deletion so that its pointer does not
 * outlive it. Errors found by the probe go through ShowError, but the result of a load arrives
 * through OnLoadResult.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleLoader.h"

#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoading.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

// The manager is checked in the initialiser list, so a null one throws before a listener, signal
// or slot is registered.
ISampleLoader::ISampleLoader(const std::string& name, bool toggleable, ISamplesManager* manager)
    : Button(name, toggleable), mManager(RequireManager(manager))
{
    mManager->AddListener(this);
    RegisterSignal("SampleLoaded", &mSampleLoaded);
    RegisterSlot<void(const std::string&)>("FileSelected",
                                           [this](const std::string& path) { LoadFile(path); });
    RegisterSlot<void(const std::string&)>("FileSelectedChecked",
                                           [this](const std::string& path) { LoadFileChecked(path); });
    RegisterSlot<void()>("FileDeleted", [this] { LoadFile({}); });
}

ISampleLoader::~ISampleLoader()
{
    // The pointer is null once the manager has announced its deletion, and there is then nothing
    // to unregister from.
    if (mManager)
        mManager->RemoveListener(this);
}

ISamplesManager* ISampleLoader::RequireManager(ISamplesManager* manager)
{
    if (!manager)
        VELMARA_THROW("[SAMPLE LOADER] Unable to find samples manager");
    return manager;
}

void ISampleLoader::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Button::InitAfterAllGUILoaded(shared);
    // The popup is looked up only here, so SetShowMessagePopup has to be called earlier to have an
    // effect; with it off, the pointer stays null and ShowError logs instead.
    if (mShowMessagePopup)
        mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>("MessagePopup", GetName());
}

bool ISampleLoader::LoadFileChecked(const std::string& path)
{
    // The order matters: the probe's information describes this file only after a successful open.
    // Requiring a positive rate and length also keeps the duration below from dividing by zero.
    if (!ProbeOpens(path) || mProbe.Info().frames <= 0 || mProbe.Info().samplerate <= 0) {
        ShowError("An error happened while opening the sample. " + SndfileWrapper::GetLastErrorText());
        return false;
    }
    // For example, 88200 frames at 44100 per second last 2000 milliseconds.
    const std::uint64_t duration = DurationMilliseconds(mProbe.Info().frames, mProbe.Info().samplerate);
    if (const auto rejection = DurationRejection(duration, mMinDuration, mMaxDuration)) {
        ShowError(*rejection);
        return false;
    }
    LoadFile(path);
    // The answer is read from the status text, so it describes this load only if LoadFile has
    // passed its result to OnLoadResult before returning.
    return mStatusText.empty();
}

bool ISampleLoader::ProbeOpens(const std::string& path)
{
    try {
        return mProbe.Open(path);
    } catch (const std::runtime_error&) {
        return false;  // the error text says why
    }
}

void ISampleLoader::OnLoadResult(int status, const std::string& /*path*/)
{
    // An empty sample counts as success because emptying the slot is a regular request, made by
    // "FileDeleted".
    if (status == ISamplesManager::kSuccess || status == ISamplesManager::kEmptySample) {
        mStatusText.clear();
    } else {
        mStatusText = "Error";
        LOG_ERROR("internal", "[SAMPLE LOADER] Error loading sample: ", SampleStatusToString(status));
    }
    repaint();
}

void ISampleLoader::OnSamplesManagerDeleted(ISamplesManager* manager)
{
    if (manager == mManager)
        mManager = nullptr;
}

void ISampleLoader::SamplesManagerReplaced(ISamplesManager* /*oldManager*/, ISamplesManager* newManager)
{
    // Unregisters from the manager held here, not from the one passed as old, and skips this when
    // that manager was already deleted.
    if (mManager && mManager != newManager)
        mManager->RemoveListener(this);
    mManager = RequireManager(newManager);
    mManager->AddListener(this);
}

void ISampleLoader::SetDurationLimits(std::uint32_t minimum, std::uint32_t maximum)
{
    mMinDuration = minimum;
    mMaxDuration = maximum;
}

// Without the popup the rejection goes to the log, so that it is not lost.
void ISampleLoader::ShowError(const std::string& message)
{
    if (!mMessagePopup) {
        LOG_ERROR("internal", "[SAMPLE LOADER] ", message);
        return;
    }
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetMessage(message);
    mMessagePopup->Show();
}

}  // namespace Velmara::JuceVelmaraLib
