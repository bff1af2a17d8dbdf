/*
 * Converts between a parameter's value and the text a mini preset keeps for it. Both directions
 * test the parameter's kind in the same order, sample path, other raw data, discrete item, number,
 * and have to stay in step. Decoding changes no parameter: it returns a write to apply later, or
 * nothing.
 */
#include "jucevelmaralib/src/actions/MiniPresetManager/MiniPresetValues.h"

#include "declarativecore/IParameterController.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

std::optional<MiniPresetWrite> DecodeBase64(const IParameterController& controller, const std::string& text)
{
    juce::MemoryOutputStream decoded;
    if (!juce::Base64::convertFromBase64(decoded, juce::String(text)))
        return std::nullopt;
    MiniPresetWrite write{true,
                          std::string(static_cast<const char*>(decoded.getData()), decoded.getDataSize())};
    // A negative data size counts as 0. "AAAA" decodes to 3 bytes, so a parameter of 600 bytes
    // gets 597 zeros after them.
    write.bytes.resize(static_cast<std::size_t>(std::max(controller.GetDataSize(), 0)), '\0');
    return write;
}

std::optional<MiniPresetWrite> DecodeNumber(const IParameterController& controller, const std::string& text)
{
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // The number has to use up the whole text, so "0.5x" is refused. Empty text needs its own
    // test, as there the end equals the start.
    if (text.empty() || end != text.c_str() + text.size())
        return std::nullopt;
    return MiniPresetWrite{false, {}, controller.GetMappedRange().ToNormalised(number)};
}

float ItemValue(const IParameterController& controller, const std::string& text)
{
    const auto& items = controller.GetItemList();
    const auto found = std::find(items.begin(), items.end(), text);
    // One item would make the divisor below 0. With "A", "B", "C", the text "B" gives 1 / 2 = 0.5.
    if (found == items.end() || items.size() < 2)
        return 0.0f;
    return static_cast<float>(found - items.begin()) / static_cast<float>(items.size() - 1);
}

}  // namespace

std::string PrintMiniPresetNumber(float value)
{
    // The longest finite float prints 39 digits, a point, 6 decimals and a sign, which fits.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

std::string MiniPresetValueToText(const IParameterController& controller, const std::string& sampleFolder)
{
    if (controller.IsRawData() && controller.HoldsSamplePath()) {
        const std::string path = controller.GetValueAsString();
        // The folder is cut off exactly as given: "/s/a.wav" below "/s" is stored as "/a.wav", and
        // decoding puts "/s" back in front.
        const bool below = !sampleFolder.empty() && path.rfind(sampleFolder, 0) == 0;
        return below ? path.substr(sampleFolder.size()) : path;
    }
    if (controller.IsRawData()) {
        const IParameterController::RawValue raw = controller.GetRawValue();
        return juce::Base64::toBase64(raw.data, raw.size).toStdString();
    }
    if (controller.IsDiscrete()) {
        const auto& items = controller.GetItemList();
        // A negative index becomes a huge unsigned one, so the range test catches it too.
        const auto index = static_cast<std::size_t>(controller.GetDiscreteIndex());
        return index < items.size() ? items[index] : std::string();
    }
    return PrintMiniPresetNumber(controller.GetMappedRange().ToValue(controller.GetValue()));
}

std::optional<MiniPresetWrite> DecodeMiniPresetValue(const IParameterController& controller,
                                                     const std::string& text, const std::string& sampleFolder)
{
    // Empty text stays empty instead of turning into the bare folder.
    if (controller.IsRawData() && controller.HoldsSamplePath())
        return MiniPresetWrite{true, text.empty() ? text : sampleFolder + text};
    if (controller.IsRawData())
        return DecodeBase64(controller, text);
    if (controller.IsDiscrete())
        return MiniPresetWrite{false, {}, ItemValue(controller, text)};
    return DecodeNumber(controller, text);
}

}  // namespace Velmara::JuceVelmaraLib
