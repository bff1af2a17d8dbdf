#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Velmara::JuceVelmaraLib {

class SndfileLibrary;

// One sound file opened for reading through libsndfile, loaded at run time; closed when destroyed.
// The format fields are those of the open file, all 0 while none is open. Every operation that
// needs the library throws std::runtime_error while it cannot be loaded, and tries again next time.
class SndfileWrapper {
public:
    // Gives the library, or throws when it cannot be loaded.
    using LibraryAccess = const SndfileLibrary& (*)();

    struct FileInfo {
        std::int64_t frames = 0;
        int samplerate = 0;
        int channels = 0;
        int format = 0;
        int sections = 0;
        int seekable = 0;
    };

    explicit SndfileWrapper(LibraryAccess library = DefaultLibrary());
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
    // The longest file ReadAll reads: 10 minutes at the file's sample rate, a rate counted at
    // most 192 kHz (about 440 MB a channel).
    static constexpr std::int64_t kMaxSeconds = 600;
    static constexpr std::int64_t kMaxCountedRate = 192000;

    // Reads the file, at most maxMilliseconds of it (0: all), one vector per channel; the same
    // vector twice keeps the second channel. False for more than two channels (vectors untouched)
    // or when the file held fewer frames than its header tells: the vectors then hold the frames
    // read. The header's frame count is only a claim: the vectors take room for at most one frame
    // per byte of the file before reading, and grow only with the frames decoded. Throws
    // std::length_error, saying so, when the frames to read last longer than kMaxSeconds.
    bool ReadAll(std::vector<float>& first, std::vector<float>& second, std::uint32_t maxMilliseconds);
    // libsndfile's text for the last error not tied to an open file; the reason the library
    // cannot be loaded when it cannot.
    static std::string GetLastErrorText();

    const FileInfo& Info() const { return mInfo; }

private:
    static LibraryAccess DefaultLibrary();
    // Opens the path with the library's sf_open (its wide-character open is Windows' only).
    bool open_impl(const std::string& path);
    // The frames ReadAll reads; throws when they last too long.
    std::size_t FramesToRead(std::uint32_t maxMilliseconds) const;
    // Reads up to `wanted` frames into the vectors, emptied first; the frames read.
    std::size_t ReadMono(std::vector<float>& samples, std::size_t wanted);
    std::size_t ReadStereo(std::vector<float>& first, std::vector<float>& second, std::size_t wanted);

    LibraryAccess mLibrary;
    sf_private_tag* mFile = nullptr;
    FileInfo mInfo;
    std::uintmax_t mFileBytes = 0;
};

}  // namespace Velmara::JuceVelmaraLib
