#include "agent/src/ButtonRule.h"

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/core/TessaroControllerBase.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <exception>
#include <stdexcept>

namespace Velmara::Agent {
namespace {

// The kind of store that reads the file and never writes it.
constexpr int kLoadOnlyPreferences = 2;

}  // namespace

ButtonRule::ButtonRule(IGuiWindowControl& window, IGuiLauncher& launcher, PreferenceReader preferences)
    : mWindow(window), mLauncher(launcher), mPreferences(std::move(preferences))
{}

bool ButtonRule::ClosesWindow()
{
    const std::optional<std::string> value = mPreferences(kButtonBehaviorPreference);
    if (!value || value->empty())
        return false;
    try {
        return std::stod(*value) > 0.5;
    } catch (const std::logic_error&) {
        return false;
    }
}

void ButtonRule::Run(const USB::UniqueDeviceIdentifier& device)
{
    try {
        if (mWindow.WindowExists()) {
            if (ClosesWindow()) {
                mWindow.CloseWindow();
                return;
            }
            mWindow.SwitchDevice(device);
            mWindow.RaiseWindow();
            return;
        }
        if (!mLauncher.Launch(device.serial))
            LOG_ERROR("init", "Failed to launch TSCC from its agent : the program did not start");
    } catch (const std::exception& error) {
        LOG_ERROR("init", "Failed to launch TSCC from its agent : ", error.what());
    }
}

std::optional<std::string> ReadControlCenterPreference(const std::string& key)
{
    try {
        const std::unique_ptr<Tessaro::IPreferences> preferences =
            Tessaro::CreatePreferences(kLoadOnlyPreferences);
        preferences->AcceptEveryName();
        preferences->Load();
        for (const Tessaro::PreferenceEntry& entry : preferences->GetEntries())
            if (entry.name == key)
                return entry.value;
    } catch (const std::exception& error) {
        LOG_ERROR("init", "An error occured when processing preferences file : ", error.what());
    }
    return std::nullopt;
}

}  // namespace Velmara::Agent
