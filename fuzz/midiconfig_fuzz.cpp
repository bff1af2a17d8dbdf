// Fuzz target of the MIDI configuration files: any file loads or is refused without fault, and
// what a save of the loaded lists writes loads back and saves to the same bytes.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("input.xml", data, size);
    MidiConfigManager manager;
    const bool user = manager.LoadMIDIConfigs(path, false);
    const bool controllers = manager.LoadFallbackMIDIConfigs(path, {}, false);
    if (!user && !controllers)
        return 0;
    const std::string first = SavedText(manager, "first");
    if (first.empty())
        return 0;
    MidiConfigManager again;
    const std::string userFile = Velmara::Fuzzing::Folder() / "first.prefmidi.xml";
    const std::string controllerFile = Velmara::Fuzzing::Folder() / "first.controllers.xml";
    if (!again.LoadMIDIConfigs(userFile, false) || !again.LoadFallbackMIDIConfigs(controllerFile, {}, false))
        std::abort();
    if (SavedText(again, "second") != first)
        std::abort();
    return 0;
}
