#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The length of frames at a rate above 0, in milliseconds rounded down, without overflow.
std::uint64_t DurationMilliseconds(std::int64_t frames, int sampleRate);

// None when the duration lies within [minimum, maximum] (both inclusive, milliseconds); else the
// text that rejects it: "Sample is longer than <maximum in whole seconds> seconds " or "Sample is
// shorter than <minimum in seconds, no trailing zeros> seconds ".
std::optional<std::string> DurationRejection(std::uint64_t duration, std::uint32_t minimum,
                                             std::uint32_t maximum);

// The file name of a path ('/' or '\' separated; trailing separators dropped, so a folder gives its
// own name) up to its last '.', cut or padded with zero bytes to exactly length bytes.
std::string ShortSampleName(const std::string& path, std::size_t length);

// Whether the given path names the current sample file (folder false: the same path) or a folder
// that holds it (folder true: on a component boundary, at any depth). '\' counts as '/' and trailing
// separators are ignored; an empty path on either side never matches.
bool MatchesSamplePath(const std::string& path, const std::string& current, bool folder);

}  // namespace Velmara::JuceVelmaraLib
