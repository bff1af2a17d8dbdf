#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Velmara::JuceVelmaraLib {

// One sound file opened for reading through libsndfile; closed when destroyed. The format fields
// keep the values of the last file opened until another non-empty path is opened.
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

    // Closes any open file; an empty path then succeeds without opening anything. A failure is
    // logged with libsndfile's text.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return mFile != nullptr; }
    std::int64_t ReadFrames(float* buffer, std::int64_t frames);
    // Reads the file, at most maxMilliseconds of it (0: all), one vector per channel; the same
    // vector twice keeps the second channel. False for more than two channels (vectors untouched)
    // or when fewer frames than expected were read.
    bool ReadAll(std::vector<float>& first, std::vector<float>& second, std::uint32_t maxMilliseconds);
    // libsndfile's text for the last error not tied to an open file.
    static std::string GetLastErrorText();

    const FileInfo& Info() const { return mInfo; }

private:
    sf_private_tag* mFile = nullptr;
    FileInfo mInfo;
};

}  // namespace Velmara::JuceVelmaraLib
