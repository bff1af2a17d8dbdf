#include "jucevelmaralib/src/samplememory/SndfileWrapper.h"

#include "basictools/log/CLog.h"

#include <sndfile.h>

#include <algorithm>
#include <array>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::int64_t kBlockFrames = 512;

}  // namespace

SndfileWrapper::~SndfileWrapper()
{
    Close();
}

bool SndfileWrapper::Open(const std::string& path)
{
    Close();
    if (path.empty()) {
        mInfo = FileInfo{};
        return true;
    }
    SF_INFO info{};
    mFile = sf_open(path.c_str(), SFM_READ, &info);
    mInfo = FileInfo{info.frames, info.samplerate, info.channels, info.format, info.sections, info.seekable};
    if (!mFile) {
        LOG_LOCATED(ELogLevel::error, "audio_engine", "libsndfile error: " + GetLastErrorText());
        return false;
    }
    LOG_NOTICE("audio_engine", "libsndfile: Opened sample file ", path);
    return true;
}

void SndfileWrapper::Close()
{
    if (!mFile)
        return;
    if (sf_close(mFile) != 0)
        LOG_ERROR("audio_engine", "libsndfile: error while closing sample file");
    mFile = nullptr;
}

std::int64_t SndfileWrapper::ReadFrames(float* buffer, std::int64_t frames)
{
    return mFile ? sf_readf_float(mFile, buffer, frames) : 0;
}

bool SndfileWrapper::ReadAll(std::vector<float>& first, std::vector<float>& second,
                             std::uint32_t maxMilliseconds)
{
    std::int64_t frames = mInfo.frames;
    if (maxMilliseconds != 0)
        frames = std::min(frames, static_cast<std::int64_t>(maxMilliseconds) * mInfo.samplerate / 1000);
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(frames, 0));
    const bool stereo = mInfo.channels == 2;
    if (mInfo.channels != 1 && !stereo)
        return false;
    first.resize(count);
    if (stereo)
        second.resize(count);
    const std::size_t done = stereo ? ReadStereo(first, second) : ReadMono(first);
    first.resize(done);
    if (stereo)
        second.resize(done);
    return done == count;
}

std::size_t SndfileWrapper::ReadMono(std::vector<float>& samples)
{
    const std::int64_t read = ReadFrames(samples.data(), static_cast<std::int64_t>(samples.size()));
    return static_cast<std::size_t>(std::max<std::int64_t>(read, 0));
}

std::size_t SndfileWrapper::ReadStereo(std::vector<float>& first, std::vector<float>& second)
{
    const std::size_t count = first.size();
    std::array<float, kBlockFrames * 2> block;
    std::size_t done = 0;
    while (done < count) {
        const auto wanted = std::min<std::int64_t>(kBlockFrames, static_cast<std::int64_t>(count - done));
        const std::int64_t read = ReadFrames(block.data(), wanted);
        if (read <= 0)
            break;
        for (std::int64_t frame = 0; frame < read; ++frame, ++done) {
            first[done] = block[static_cast<std::size_t>(frame * 2)];
            second[done] = block[static_cast<std::size_t>(frame * 2 + 1)];
        }
    }
    return done;
}

std::string SndfileWrapper::GetLastErrorText()
{
    return sf_strerror(nullptr);
}

}  // namespace Velmara::JuceVelmaraLib
