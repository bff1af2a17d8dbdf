#pragma once

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IParameterController;

// A value read from a mini preset, ready to be written: bytes for a data parameter, else a
// normalised value.
struct MiniPresetWrite {
    bool isData = false;
    std::string bytes;
    float normalised = 0.0f;
};

// The number as "%f" prints it.
std::string PrintMiniPresetNumber(float value);

// The text a mini preset stores for the parameter's value: a sample path relative to
// sampleFolder, other data in Base64, a discrete item's name, or the display value ("%f").
std::string MiniPresetValueToText(const IParameterController& controller, const std::string& sampleFolder);

// The value a stored text gives the parameter; nothing when the text does not decode (bad Base64,
// a number with trailing text). Base64 data is cut or zero-filled to the parameter's data size;
// a discrete text that is no item gives 0.
std::optional<MiniPresetWrite> DecodeMiniPresetValue(const IParameterController& controller,
                                                     const std::string& text,
                                                     const std::string& sampleFolder);

}  // namespace Velmara::JuceVelmaraLib
