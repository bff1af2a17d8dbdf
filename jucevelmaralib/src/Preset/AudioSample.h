#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The sample slots of a program, one per sample parameter, each holding the path of its audio file.
// Used on the user-interface thread only; its listeners are called there.
class ISamplesManager {
public:
    // The answers of CheckSample and ImportSample, and the status of OnSampleChanged.
    enum Status : int {
        kSuccess = 0,
        kInternalError = 1,
        kIndexerNotFound = 2,
        kPathNotFoundInIndexer = 3,
        kPathDoesNotExist = 4,
        kInvalidFolderPath = 5,
        kFileNotFound = 6,
        kInvalidFileName = 7,
        kInvalidNodeDependency = 8,
        kEmptySample = 9,
        kPathTooLong = 10
    };

    class IListener;

    virtual ~ISamplesManager() = default;

    // An audio sample named in a preset's text values, kept there in the portable binary form.
    struct AudioSample {
        std::array<char, 256> name{};  // NUL-terminated
        std::uint32_t nameLength = 0;
        std::int32_t first = -1;
        std::int32_t second = -1;

        // At most 255 characters, up to the first NUL.
        void SetName(const std::string& text);
        std::string GetName() const;

        std::string ToString() const;
        // A new record for an empty text or one starting with a zero byte; a damaged text gives a new
        // record and an error on "parameters".
        static AudioSample FromString(const std::string& text);

        bool operator==(const AudioSample&) const = default;
    };

    // Whether the record's file can be used now; the text is passed empty by the widgets.
    virtual int CheckSample(const AudioSample& sample, const std::string& text) = 0;
    // Puts the file (a UTF-8 path) into the parameter's slot; an empty path empties the slot. The
    // widgets pass notify true.
    virtual int ImportSample(const std::string& path, int paramId, bool notify) = 0;
    // The record of the parameter's slot; an empty record for an unknown id.
    virtual AudioSample GetSample(int paramId) const = 0;
    // The sample parameters, in the manager's order.
    virtual std::vector<int> GetSampleParamIds() const = 0;
    // The sample parameters whose slot names a file that CheckSample does not accept, in the
    // manager's order (an empty slot is not missing).
    virtual std::vector<int> GetMissingSampleIds();
    // The file extensions the manager imports, each with its dot (".wav"); empty: any file.
    virtual std::vector<std::string> GetFileExtensions() const { return {}; }
    // The listener is not owned; adding it twice keeps it once. A listener removes itself before it
    // is destroyed.
    virtual void AddListener(IListener* listener) = 0;
    virtual void RemoveListener(IListener* listener) = 0;

    // The user data folder's "Samples/<name>", created when missing.
    static std::filesystem::path GetSamplesFolder(const std::string& name);
};

// Told of the manager's slot changes and of the manager's own end or replacement.
class ISamplesManager::IListener {
public:
    virtual ~IListener() = default;
    virtual void OnSampleChanged(int paramId, int status, const std::string& path) = 0;
    // The manager is being destroyed: it must not be used once this returns.
    virtual void OnSamplesManagerDeleted(ISamplesManager* manager) = 0;
    // The listener is now to use the new manager (it is not registered with it yet).
    virtual void SamplesManagerReplaced(ISamplesManager* oldManager, ISamplesManager* newManager) = 0;
};

// The text of a status: "Success", "Internal error", ... "Path to sample file is too long"; empty
// for any other code.
std::string SampleStatusToString(int code);

}  // namespace Velmara::JuceVelmaraLib
