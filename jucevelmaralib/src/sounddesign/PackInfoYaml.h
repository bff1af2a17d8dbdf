#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The text as a YAML scalar: as it is, or double-quoted with escapes when it holds a quote, a
// backslash, a carriage return or a line feed (a plain scalar could not carry those back).
std::string YamlScalar(const std::string& text);

// The pack description "<pack>_info.yml" a catalogue team completes by hand: identity fields as
// "TBD", then the preset count, sound designers, preset names, the distributions of types and
// instruments and the compatible hosts, from the pack's identities. hostProduct: the running
// program is the preset host. onPass is called four times per identity (the progress of a pass).
std::string FormatPackInfoYaml(const std::string& packName, const std::vector<PresetDataId>& ids,
                               bool hostProduct, const std::function<void()>& onPass = {});

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
