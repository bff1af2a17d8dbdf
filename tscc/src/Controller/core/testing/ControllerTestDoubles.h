#pragma once

// Test doubles of the controller's surroundings: processes, prompts, preset files, a state
// controller that only counts, and a listener that follows the units as the controller sees them.

#include "tscc/src/Controller/core/FirmwarePrompts.h"
#include "tscc/src/Controller/core/ITessaroView.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/StateControllers/testing/QuietStateController.h"
#include "tscc/src/platform/Processes.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Tessaro::TestDoubles {

class NoProcesses : public Platform::IProcesses {
public:
    pid_t Launch(const std::string&, const std::vector<std::string>&) override { return 0; }
    pid_t LaunchInBackground(const std::string&, const std::vector<std::string>&) override { return 0; }
};

// Answers the prompts as the test sets them up, and records them.
class NoPrompts : public IUserPrompts {
public:
    bool ShowMessageWithOk(const std::string& title, const std::string& text, int, int) override
    {
        messages.push_back(title);
        texts.push_back(text);
        return pressesOk;
    }
    std::string ChooseFileToOpen(const std::string& title, const std::string&,
                                 const std::string& pattern) override
    {
        choosers.push_back("open " + title + " " + pattern);
        return fileToOpen;
    }
    std::string ChooseFileToSave(const std::string& title, const std::string&,
                                 const std::string& pattern) override
    {
        choosers.push_back("save " + title + " " + pattern);
        return fileToSave;
    }

    std::vector<std::string> messages;  // titles
    std::vector<std::string> texts;
    std::vector<std::string> choosers;
    // Whether the user presses a message's "Ok" rather than closing it.
    bool pressesOk = false;
    // What the user picks; empty: cancelled.
    std::string fileToOpen;
    std::string fileToSave;
};

// Answers the firmware and software-update questions as the test sets them up, and records them.
class RecordingFirmwarePrompts : public IFirmwarePrompts {
public:
    FirmwarePromptAnswer AskFirmwareUpdate(const std::string& title, const std::string& message) override
    {
        asked.push_back(title + ": " + message);
        return answer;
    }
    FirmwarePromptAnswer AskOutdatedFirmwareUpdate(const std::string& title,
                                                   const std::string& message) override
    {
        asked.push_back(title + ": " + message);
        return answer;
    }
    bool AskSoftwareUpdate(const std::string& title, const std::string& message) override
    {
        asked.push_back(title + ": " + message);
        return acceptSoftwareUpdate;
    }
    void ShowFailure(const std::string& title, const std::string& message) override
    {
        failures.push_back(title + ": " + message);
    }

    FirmwarePromptAnswer answer = FirmwarePromptAnswer::RemindLater;
    bool acceptSoftwareUpdate = false;
    std::vector<std::string> asked;
    std::vector<std::string> failures;
};

class RecordingPresetFiles : public IPresetFiles {
public:
    void SetDeviceModel(const PresetFileModel& next) override { model = next; }
    bool CheckFile(const std::string&) override { return fileIsValid; }
    void Export(const std::string& path) override { exported.push_back(path); }
    void Import(const std::string& path) override { imported.push_back(path); }
    void LoadFactoryPreset() override { ++factoryPresets; }

    PresetFileModel model;
    int factoryPresets = 0;
    bool fileIsValid = true;
    std::vector<std::string> exported;
    std::vector<std::string> imported;
};

// The state controllers the factory made, by product id, and how many are alive.
struct StateControllerCensus {
    std::atomic<int> alive{0};
    std::vector<std::uint16_t> created;  // GUI thread only
};

// A state controller that writes nothing and counts itself.
class CountedStateController : public Testing::QuietStateController {
public:
    CountedStateController(TessaroController& host, std::weak_ptr<TessaroLib::LegacyDevice> device,
                           USBParameterSet& parameters, StateControllerCensus& census)
        : QuietStateController(parameters, host, std::move(device)), mCensus(census)
    {
        ++mCensus.alive;
    }
    ~CountedStateController() override
    {
        StopPolling();
        --mCensus.alive;
    }

private:
    StateControllerCensus& mCensus;
};

// Registers a CountedStateController for each product.
inline void RegisterCountedStateControllers(TessaroController& controller, StateControllerCensus& census,
                                            const std::vector<std::uint16_t>& productIds)
{
    for (const std::uint16_t productId : productIds)
        controller.SetStateControllerFactory(
            productId,
            [&census, productId](TessaroController& owner, std::weak_ptr<TessaroLib::LegacyDevice> device,
                                 USBParameterSet& parameters) {
                census.created.push_back(productId);
                return std::make_unique<CountedStateController>(owner, std::move(device), parameters, census);
            });
}

// Counts the connection changes the device manager reported; listeners are called in the order
// they were added, so one added after the controller hears of a change once the controller has
// handled it.
class ConnectionCounter : public TessaroLib::TSManager::Listener {
public:
    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier&, bool) override
    {
        ++count;
        std::lock_guard<std::mutex> lock(mMutex);
        if (mOnChange)
            mOnChange();
    }

    // Called on each change, on the thread that reports it; nullptr: nothing.
    void SetOnChange(std::function<void()> onChange)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mOnChange = std::move(onChange);
    }

    std::atomic<std::size_t> count{0};

private:
    std::mutex mMutex;
    std::function<void()> mOnChange;
};

}  // namespace Velmara::Tessaro::TestDoubles
