/*
 * Opens one sound file through a libsndfile loaded at run time and decodes it into one float
 * vector per channel. Opening stores the header's fields and the file's size in bytes; ReadAll
 * turns the first into a number of frames to read, and the mono and stereo readers use the second
 * to bound the room they reserve. The library is asked for at each use, so an object can exist,
 * and be destroyed, without loading it.
 */
#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"

#include "jucevelmaralib/src/samplememory/SndfileLibrary.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::int64_t kBlockFrames = 512;
// Mono files are read straight into the vector, this many frames a call.
constexpr std::size_t kMonoBlockFrames = 65536;

std::string ErrorText(const SndfileLibrary& library)
{
    // A null handle asks for the error that belongs to no file, which is where a failed open
    // leaves its reason.
    const char* text = library.sf_strerror(nullptr);
    return text ? text : "";
}

}  // namespace

SndfileWrapper::SndfileWrapper(LibraryAccess library) : mLibrary(library) {}

SndfileWrapper::~SndfileWrapper()
{
    Close();
}

SndfileWrapper::LibraryAccess SndfileWrapper::DefaultLibrary()
{
    // Only the function's address is taken here, so constructing a wrapper does not load the
    // library.
    return &SndfileLibrary::Get;
}

bool SndfileWrapper::Open(const std::string& path)
{
    Close();
    if (path.empty()) {
        mInfo = FileInfo{};
        mFileBytes = 0;
        return true;
    }
    return open_impl(path);
}

bool SndfileWrapper::open_impl(const std::string& path)
{
    const SndfileLibrary& library = mLibrary();
    SF_INFO info{};
    mFile = library.sf_open(path.c_str(), SFM_READ, &info);
    mInfo = FileInfo{info.frames, info.samplerate, info.channels, info.format, info.sections, info.seekable};
    // The error_code form does not throw; a size that cannot be read becomes 0, and the readers
    // then reserve nothing up front.
    std::error_code error;
    mFileBytes = std::filesystem::file_size(path, error);
    if (error)
        mFileBytes = 0;
    if (!mFile) {
        LOG_LOCATED(ELogLevel::error, "audio_engine", "libsndfile error: " + ErrorText(library));
        return false;
    }
    LOG_NOTICE("audio_engine", "libsndfile: Opened sample file ", path);
    return true;
}

void SndfileWrapper::Close()
{
    // Returning before mLibrary() keeps the destructor of a wrapper without an open file from
    // loading the library.
    if (!mFile)
        return;
    if (mLibrary().sf_close(mFile) != 0)
        LOG_ERROR("audio_engine", "libsndfile: error while closing sample file");
    // The handle is dropped even after a failed close, so it is never closed twice.
    mFile = nullptr;
}

std::int64_t SndfileWrapper::ReadFrames(float* buffer, std::int64_t frames)
{
    return mFile ? mLibrary().sf_readf_float(mFile, buffer, frames) : 0;
}

bool SndfileWrapper::ReadAll(std::vector<float>& first, std::vector<float>& second,
                             std::uint32_t maxMilliseconds)
{
    const bool stereo = mInfo.channels == 2;
    if (mInfo.channels != 1 && !stereo)
        return false;
    const std::size_t wanted = FramesToRead(maxMilliseconds);
    const std::size_t done = stereo ? ReadStereo(first, second, wanted) : ReadMono(first, wanted);
    return done == wanted;
}

std::size_t SndfileWrapper::FramesToRead(std::uint32_t maxMilliseconds) const
{
    std::int64_t frames = std::max<std::int64_t>(mInfo.frames, 0);
    // The caller's limit applies before the length check, so 1000 ms of a very long 48000 Hz file
    // asks for 48000 frames and does not throw. Multiplying before dividing keeps fractions of a
    // second.
    if (maxMilliseconds != 0)
        frames = std::min(frames, static_cast<std::int64_t>(maxMilliseconds) * mInfo.samplerate / 1000);
    // At 48000 Hz the most allowed is 28,800,000 frames; a rate of 0 counts as 1, which allows
    // 600.
    const std::int64_t rate = std::clamp<std::int64_t>(mInfo.samplerate, 1, kMaxCountedRate);
    if (frames > kMaxSeconds * rate)
        throw std::length_error("The file lasts longer than the " + std::to_string(kMaxSeconds / 60) +
                                " minutes a sample may last: " + std::to_string(frames) + " frames at " +
                                std::to_string(mInfo.samplerate) + " Hz.");
    return static_cast<std::size_t>(std::max<std::int64_t>(frames, 0));
}

std::size_t SndfileWrapper::ReadMono(std::vector<float>& samples, std::size_t wanted)
{
    samples.clear();
    samples.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(wanted, mFileBytes)));
    std::size_t done = 0;
    while (done < wanted) {
        // Into the room taken, then in small blocks: the vector grows with what is decoded.
        const std::size_t room = samples.capacity() - done;
        // With 100 frames reserved and far more wanted, the first block is 100 frames; once the
        // room is used up, a block of 512 makes the vector grow.
        const std::size_t block = std::min(
            {wanted - done, kMonoBlockFrames, room > 0 ? room : static_cast<std::size_t>(kBlockFrames)});
        samples.resize(done + block);
        const std::int64_t read = ReadFrames(samples.data() + done, static_cast<std::int64_t>(block));
        done += static_cast<std::size_t>(std::max<std::int64_t>(read, 0));
        if (read < static_cast<std::int64_t>(block))
            break;
    }
    // Cuts off the part of the last block that was sized but not filled.
    samples.resize(done);
    return done;
}

std::size_t SndfileWrapper::ReadStereo(std::vector<float>& first, std::vector<float>& second,
                                       std::size_t wanted)
{
    const auto reserved = static_cast<std::size_t>(std::min<std::uintmax_t>(wanted, mFileBytes));
    for (std::vector<float>* channel : {&first, &second}) {
        channel->clear();
        channel->reserve(reserved);
    }
    std::array<float, kBlockFrames * 2> block;
    std::size_t done = 0;
    while (done < wanted) {
        const auto asked = std::min<std::int64_t>(kBlockFrames, static_cast<std::int64_t>(wanted - done));
        const std::int64_t read = ReadFrames(block.data(), asked);
        if (read <= 0)
            break;
        const std::size_t end = done + static_cast<std::size_t>(read);
        first.resize(end);
        second.resize(end);
        for (std::int64_t frame = 0; frame < read; ++frame, ++done) {
            first[done] = block[static_cast<std::size_t>(frame * 2)];
            // Written after the first channel, so when both arguments are one vector this value
            // stays.
            second[done] = block[static_cast<std::size_t>(frame * 2 + 1)];
        }
    }
    return done;
}

std::string SndfileWrapper::GetLastErrorText()
{
    try {
        return ErrorText(SndfileLibrary::Get());
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace Velmara::JuceVelmaraLib
