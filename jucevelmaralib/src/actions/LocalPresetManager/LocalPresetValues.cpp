/*
 * Converts single parameter values to and from the text kept in preset files: numbers, Base64 data
 * blocks and file paths relative to a root folder. The functions share no state, and only
 * DecodeBlock can report failure.
 */
#include "jucevelmaralib/src/actions/LocalPresetManager/LocalPresetValues.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdio>

namespace Velmara::JuceVelmaraLib::LocalPresetValues {

std::string EncodeNumber(float value)
{
    // The longest finite float needs a sign, 39 digits, a point and six decimals, 47 characters,
    // so 64 always suffice.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

std::string EncodeBlock(const std::string& bytes)
{
    return juce::Base64::toBase64(bytes.data(), bytes.size()).toStdString();
}

std::optional<std::string> DecodeBlock(const std::string& text, std::size_t size)
{
    juce::MemoryOutputStream decoded;
    if (!juce::Base64::convertFromBase64(decoded,
                                         juce::String::fromUTF8(text.data(), static_cast<int>(text.size()))))
        return std::nullopt;
    std::string block(static_cast<const char*>(decoded.getData()), decoded.getDataSize());
    block.resize(size, '\0');
    return block;
}

std::string EncodeFilePath(const std::string& path, const std::string& root)
{
    // Plain prefix match: the root "/samples/" turns "/samples/kick.wav" into "kick.wav".
    if (root.empty() || path.compare(0, root.size(), root) != 0)
        return {};
    return path.substr(root.size());
}

std::string DecodeFilePath(const std::string& text, const std::string& root)
{
    std::string path = root + text;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.size() > kMaxFilePathBytes)
        path.resize(kMaxFilePathBytes);
    return path;
}

}  // namespace Velmara::JuceVelmaraLib::LocalPresetValues
