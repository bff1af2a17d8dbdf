/*
 * Plain functions on values and strings that decide whether a sample's duration and path are
 * acceptable and what short name it gets. A frame count becomes milliseconds, and that figure can
 * then be held against the limits to give a rejection text or none. The path functions work on
 * their own copies, so a caller's strings stay as they are, and no function keeps state or needs
 * another to run first.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoading.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// '\' as '/', trailing separators dropped.
std::string GenericFolderForm(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

// The float minimum in seconds with six decimals, then without trailing zeros and point.
std::string SecondsText(std::uint32_t milliseconds)
{
    // 500 gives "0.500000" and then "0.5"; 2000 gives "2.000000", then "2.", then "2". The zeros
    // stop at the point, so the zeros of 10 survive.
    std::string text = std::to_string(static_cast<float>(milliseconds) * 0.001f);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

std::uint64_t DurationMilliseconds(std::int64_t frames, int sampleRate)
{
    // A negative frame count is taken as 0, since the cast alone would turn it into a huge length.
    const auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(frames, 0));
    const auto rate = static_cast<std::uint64_t>(sampleRate);
    // Whole seconds and the remainder are scaled apart, because count * 1000 could overflow. 17640
    // frames at 44100 give 0 + 17640000 / 44100 = 400.
    return count / rate * 1000 + count % rate * 1000 / rate;
}

std::optional<std::string> DurationRejection(std::uint64_t duration, std::uint32_t minimum,
                                             std::uint32_t maximum)
{
    if (duration > maximum)
        return "Sample is longer than " + std::to_string(maximum / 1000) + " seconds ";
    if (duration < minimum)
        return "Sample is shorter than " + SecondsText(minimum) + " seconds ";
    return std::nullopt;
}

std::string ShortSampleName(const std::string& path, std::size_t length)
{
    std::string name = path;
    while (!name.empty() && IsSeparator(name.back()))
        name.pop_back();
    const auto last = std::find_if(name.rbegin(), name.rend(), IsSeparator);
    // base() points just behind the last separator; without a separator it is begin(), so nothing
    // is erased.
    name.erase(name.begin(), last.base());
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    name.resize(length, '\0');
    return name;
}

bool MatchesSamplePath(const std::string& path, const std::string& current, bool folder)
{
    const std::string given = GenericFolderForm(path);
    const std::string held = GenericFolderForm(current);
    // A path of separators alone, such as "/", is empty by now and so matches nothing, even as a
    // folder.
    if (given.empty() || held.empty())
        return false;
    if (!folder)
        return given == held;
    // The size test comes first, so held[given.size()] is a real character. "/S/Dru" is a prefix
    // of "/S/Drums/kick.wav", but an 'm' follows it instead of '/', so it fails.
    return held.size() > given.size() && held.compare(0, given.size(), given) == 0 &&
           held[given.size()] == '/';
}

}  // namespace Velmara::JuceVelmaraLib
