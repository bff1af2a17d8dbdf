/*
 * Builds concrete parameter names from templates by replacing tokens one kind at a time, with
 * separate channel-type ranges and rules for each model. A value that does not apply can leave its
 * token standing, depending on the model and the token. Also translates the front-panel event word
 * into names, lowest bit first.
 */
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"

#include "basictools/stlutils/stlutils.h"
#include "tscc/src/Controller/params/names/Tessaro2ParameterNames.h"

#include <array>

namespace Velmara::Tessaro {

namespace {

constexpr std::array<std::string_view, 4> kStereoPairNames = {"1-2", "3-4", "5-6", "7-8"};

// Leaves the token in the name when the index has no pair, as with index 4.
void ReplaceStereoPair(std::string& name, std::string_view token, int pairIndex)
{
    if (const auto pair = StereoPairName(pairIndex))
        stlutils::replace_all(name, token, *pair);
}

}  // namespace

std::optional<std::string_view> StereoPairName(int pairIndex)
{
    // The size is cast to int so that a negative index is compared as signed.
    if (pairIndex < 0 || pairIndex >= static_cast<int>(kStereoPairNames.size()))
        return std::nullopt;
    return kStereoPairNames[static_cast<std::size_t>(pairIndex)];
}

namespace TS4 {

std::string_view ChannelTypeName(int typeSelector)
{
    // Upper bounds are tested in rising order, so a selector gets the first range that holds it: 9
    // passes the first test and stops at SPDIF.
    if (typeSelector <= 7)
        return "Analog";
    if (typeSelector <= 9)
        return "SPDIF";
    if (typeSelector <= 17)
        return "ADAT";
    return "USB";
}

std::string ExpandName(std::string_view nameTemplate, int channelIndex, int typeSelector, int mixer)
{
    std::string name(nameTemplate);
    if (typeSelector != -1)
        stlutils::replace_all(name, kChannelTypeToken, ChannelTypeName(typeSelector));
    // No condition here: index -1 writes "0".
    stlutils::replace_all(name, kChannelIndexToken, std::to_string(channelIndex + 1));
    if (channelIndex != -1)
        ReplaceStereoPair(name, kStereoIndexToken, channelIndex);
    // Written without adding 1, unlike the channel index: mixer 2 gives "2".
    stlutils::replace_all(name, kMixerIndexToken, std::to_string(mixer));
    return name;
}

}  // namespace TS4

namespace TSEX {

std::string_view ChannelTypeName(int typeSelector)
{
    if (typeSelector <= 7)
        return "Analog";
    if (typeSelector <= 15)
        return "ADAT";
    return "USB";
}

std::string ExpandName(std::string_view nameTemplate, int channelIndex, int typeSelector)
{
    std::string name(nameTemplate);
    if (typeSelector != -1)
        stlutils::replace_all(name, kChannelTypeToken, ChannelTypeName(typeSelector));
    // Index -1 writes "0"; only lower values, such as -2, keep the token.
    if (channelIndex >= -1)
        stlutils::replace_all(name, kChannelIndexToken, std::to_string(channelIndex + 1));
    ReplaceStereoPair(name, kStereoChannelNameToken, channelIndex);
    return name;
}

}  // namespace TSEX

namespace TS2::Names {

std::vector<std::string_view> FrontPanelEventNames(std::uint32_t eventWord)
{
    std::vector<std::string_view> names;
    // Stops before bits 20 to 23, whose table entries are unused names.
    for (unsigned bit = 0; bit < 20; ++bit) {
        if (bit == 9 || bit == 10)
            continue;
        if (eventWord & (1u << bit))
            names.push_back(kFrontPanelEvents[bit]);
    }
    return names;
}

}  // namespace TS2::Names

}  // namespace Velmara::Tessaro
