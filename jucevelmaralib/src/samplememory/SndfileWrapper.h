#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Velmara::JuceVelmaraLib {

// One sound file opened for reading through libsndfile; closed when destroyed. The format fields
// are those of the open file, all 0 while none is open.
class SndfileWrapper {
public:
    struct FileInfo {
        std::int64_t frames = 0;
        int samplerate = 0;
        int channels = 0;
        int format = 0;
        int sections = 0;
        int seekable = 0;
    };

    SndfileWrapper() = default;
    ~SndfileWrapper();
    SndfileWrapper(const SndfileWrapper&) = delete;
    SndfileWrapper& operator=(const SndfileWrapper&) = delete;

    // Closes any open file; an empty path then succeeds without opening anything (the format
    // fields all 0). A failure is logged with libsndfile's text.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return mFile != nullptr; }
    // 0 without an open file.
    std::int64_t ReadFrames(float* buffer, std::int64_t frames);
    // Reads the file, at most maxMilliseconds of it (0: all), one vector per channel; the same
    // vector twice keeps the second channel. False for more than two channels (vectors untouched)
    // or when the file held fewer frames than its header tells: the vectors then hold the frames
    // read.
    bool ReadAll(std::vector<float>& first, std::vector<float>& second, std::uint32_t maxMilliseconds);
    // libsndfile's text for the last error not tied to an open file.
    static std::string GetLastErrorText();

    const FileInfo& Info() const { return mInfo; }

private:
    // The frames read into the vectors, sized to the frames wanted.
    std::size_t ReadMono(std::vector<float>& samples);
    std::size_t ReadStereo(std::vector<float>& first, std::vector<float>& second);

    sf_private_tag* mFile = nullptr;
    FileInfo mInfo;
};

}  // namespace Velmara::JuceVelmaraLib
