// Fuzz target of the MIDI configuration files: any file loads or is refused without fault, what a
// save of the loaded lists writes loads back, and from the second save on the bytes stay the same.
// A reload may still change the first save: assignments are applied in file order and a save writes
// them by channel and control, so one that a non-exclusive or ignored slot kept beside another of its
// parameter can be displaced when the other comes later. The second save's assignments all survived
// the same order once, so they survive it again.
#include "FuzzFile.h"

#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using Velmara::JuceVelmaraLib::MidiConfigManager;

namespace {

// The user file and the controller file the manager's saves write, read back as text.
std::string SavedText(MidiConfigManager& manager, const std::string& stem)
{
    const std::string user = Velmara::Fuzzing::Folder() / (stem + ".prefmidi.xml");
    const std::string controllers = Velmara::Fuzzing::Folder() / (stem + ".controllers.xml");
    manager.SetFiles({.factoryFile = {}, .userFile = user, .userFallbackFile = controllers});
    if (!manager.SaveMIDIConfigsToUserFiles())
        return {};
    return Velmara::Testing::ReadFile(user) + Velmara::Testing::ReadFile(controllers);
}

// Loads the saved files of the stem into a new manager and saves them under the next stem; aborts
// when a saved file does not load.
std::string ReloadedText(const std::string& stem, const std::string& next)
{
    MidiConfigManager manager;
    const std::string userFile = Velmara::Fuzzing::Folder() / (stem + ".prefmidi.xml");
    const std::string controllerFile = Velmara::Fuzzing::Folder() / (stem + ".controllers.xml");
    if (!manager.LoadMIDIConfigs(userFile, false) ||
        !manager.LoadFallbackMIDIConfigs(controllerFile, {}, false))
        std::abort();
    return SavedText(manager, next);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("input.xml", data, size);
    MidiConfigManager manager;
    const bool user = manager.LoadMIDIConfigs(path, false);
    const bool controllers = manager.LoadFallbackMIDIConfigs(path, {}, false);
    if (!user && !controllers)
        return 0;
    if (SavedText(manager, "first").empty())
        return 0;
    const std::string second = ReloadedText("first", "second");
    if (second.empty() || ReloadedText("second", "third") != second)
        std::abort();
    return 0;
}
