// Fuzz target of the sample files' audio reading (libsndfile through SndfileWrapper): any file
// opens and reads, or is refused, without fault. What is read is never more than the header
// claims nor longer than asked, both channels of a stereo file hold the same number of frames, and
// the room the samples take follows the file's bytes or the frames decoded, never the claim alone.
#include "FuzzFile.h"

#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

using Velmara::JuceVelmaraLib::SndfileWrapper;

namespace {

constexpr std::uint32_t kAskedMilliseconds = 250;

bool RoomFollowsTheFile(const std::vector<float>& samples, std::size_t fileBytes)
{
    // The vectors grow geometrically, a block of up to 65536 frames at a time.
    return samples.capacity() <= std::max(fileBytes, 2 * (samples.size() + 65536));
}

bool LastsTooLong(const SndfileWrapper::FileInfo& info, std::int64_t frames)
{
    const std::int64_t rate = std::clamp<std::int64_t>(info.samplerate, 1, SndfileWrapper::kMaxCountedRate);
    return frames > SndfileWrapper::kMaxSeconds * rate;
}

void CheckRead(SndfileWrapper& reader, std::size_t fileBytes)
{
    const SndfileWrapper::FileInfo info = reader.Info();
    std::vector<float> first;
    std::vector<float> second;
    try {
        const bool whole = reader.ReadAll(first, second, 0);
        const auto claimed = static_cast<std::size_t>(std::max<std::int64_t>(info.frames, 0));
        if (first.size() > claimed || (whole && first.size() != claimed) ||
            (info.channels == 2 && second.size() != first.size()) || !RoomFollowsTheFile(first, fileBytes) ||
            !RoomFollowsTheFile(second, fileBytes))
            std::abort();
    } catch (const std::length_error&) {
        if (!LastsTooLong(info, info.frames))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = Velmara::Fuzzing::WriteInput("sample", data, size);
    SndfileWrapper reader;
    if (!reader.Open(path))
        return 0;
    CheckRead(reader, size);
    // Again from the start, a quarter of a second into one vector.
    if (!reader.Open(path))
        std::abort();
    const SndfileWrapper::FileInfo& info = reader.Info();
    const std::int64_t asked =
        std::min<std::int64_t>(info.frames, std::int64_t{kAskedMilliseconds} * info.samplerate / 1000);
    std::vector<float> samples;
    try {
        reader.ReadAll(samples, samples, kAskedMilliseconds);
        if (static_cast<std::int64_t>(samples.size()) > std::max<std::int64_t>(asked, 0))
            std::abort();
    } catch (const std::length_error&) {
        if (!LastsTooLong(info, asked))
            std::abort();
    }
    return 0;
}
