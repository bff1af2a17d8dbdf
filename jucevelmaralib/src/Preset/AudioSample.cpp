/*
 * Turns sample records into text and back, finds the slots whose file cannot be used, words the
 * status codes and provides the samples folder. ToString and FromString are mirror images: both go
 * through the fields in one fixed order, so a change to one needs the same change in the other.
 * SetName and GetName keep the fixed name array terminated, which the comparison of records and
 * the stored form rely on.
 */
#include "jucevelmaralib/src/Preset/AudioSample.h"

#include "jucevelmaralib/src/Preset/PortableBinary.h"

#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"
#include "basictools/platform/KnownFolders.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

using AudioSample = ISamplesManager::AudioSample;

// Written by ToString ahead of the fields; FromString steps over it without branching on it.
constexpr unsigned kAudioSampleVersion = 0;

}  // namespace

std::vector<int> ISamplesManager::GetMissingSampleIds()
{
    std::vector<int> missing;
    for (const int id : GetSampleParamIds()) {
        const AudioSample sample = GetSample(id);
        // The name is tested first, so an empty slot never reaches CheckSample and is not
        // reported.
        if (!sample.GetName().empty() && CheckSample(sample, {}) != kSuccess)
            missing.push_back(id);
    }
    return missing;
}

void AudioSample::SetName(const std::string& text)
{
    // The whole array is cleared because record equality and ToString cover all 256 bytes,
    // including those after the terminator.
    name.fill('\0');
    // The smallest of three limits wins: 300 letters without a NUL give min(npos, 300, 255) = 255,
    // which leaves the last byte as terminator.
    const std::size_t length = std::min({text.find('\0'), text.size(), name.size() - 1});
    std::memcpy(name.data(), text.data(), length);
    nameLength = static_cast<std::uint32_t>(length);
}

std::string AudioSample::GetName() const
{
    // The length comes from the array, not from nameLength, and the search stops at the array's
    // end.
    return std::string(name.data(), strnlen(name.data(), name.size()));
}

std::string AudioSample::ToString() const
{
    PortableBinary::Writer archive;
    archive.ClassInfo(kAudioSampleVersion);
    archive.Bytes(std::string_view(name.data(), name.size()));
    archive.Integer(nameLength);
    archive.Integer(first);
    archive.Integer(second);
    return archive.Data();
}

AudioSample AudioSample::FromString(const std::string& text)
{
    AudioSample sample;
    if (text.empty() || text[0] == '\0')
        return sample;
    try {
        PortableBinary::Reader archive(text);
        archive.ClassInfo();
        // Fields are read into a second record, so a failure halfway still returns the untouched
        // defaults in sample.
        AudioSample read;
        const std::string_view bytes = archive.Bytes(read.name.size());
        std::copy(bytes.begin(), bytes.end(), read.name.begin());
        read.nameLength =
            static_cast<std::uint32_t>(archive.Integer(0, std::numeric_limits<std::uint32_t>::max()));
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        read.first = static_cast<std::int32_t>(archive.Integer(kMin, kMax));
        read.second = static_cast<std::int32_t>(archive.Integer(kMin, kMax));
        // Stored bytes may fill all 256 places without a NUL, so the last one is forced to be the
        // terminator.
        read.name.back() = '\0';
        return read;
    } catch (const std::exception& error) {
        LOG_LOCATED(::ELogLevel::error, "parameters",
                    "[AudioSample]: Unable to deserialize audio sample data with error : ", error.what());
    }
    return sample;
}

std::string SampleStatusToString(int code)
{
    // The position is the code, so the order must follow Status: code 4 gives "Path doesn't exist
    // on filesystem".
    static constexpr std::array<const char*, 11> kTexts = {"Success",
                                                           "Internal error",
                                                           "Indexer not found",
                                                           "Path not found in indexer",
                                                           "Path doesn't exist on filesystem",
                                                           "Invalid folder path format",
                                                           "File not found on filesystem",
                                                           "Invalid filename format",
                                                           "Invalid node dependency",
                                                           "Empty sample",
                                                           "Path to sample file is too long"};
    if (code < 0 || code >= static_cast<int>(kTexts.size()))
        return {};
    return kTexts[static_cast<std::size_t>(code)];
}

std::filesystem::path ISamplesManager::GetSamplesFolder(const std::string& name)
{
    const std::optional<std::string> userData = Platform::FindFolder(Platform::Folder::UserData);
    if (!userData)
        throw std::runtime_error("there is no user data folder for the samples");
    const std::filesystem::path folder = std::filesystem::path(*userData) / "Samples" / name;
    if (!std::filesystem::exists(folder)) {
        LOG_INFO("description",
                 "[CONF] Samples folder doesn't exist, creating it: ", QuotedPath(folder.string()));
        // Creates missing parent folders too, and throws if that fails.
        std::filesystem::create_directories(folder);
    }
    LOG_INFO("description", "[CONF] Samples located on ", QuotedPath(folder.string()));
    return folder;
}

}  // namespace Velmara::JuceVelmaraLib
