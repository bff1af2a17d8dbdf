#pragma once

#include <filesystem>
#include <string>

namespace Velmara::FwUpdate {

// A downloaded firmware file copied into a fresh private folder (mode 0700) and checked there. What
// is written afterwards is the copy, so the bytes checked are the bytes written even when the
// download folder changes meanwhile. The folder goes with the object.
class VerifiedCopy {
public:
    // A copy that cannot be made, an expected digest that is not 32 hexadecimal digits and another
    // digest are logged, and the copy does not match.
    VerifiedCopy(const std::filesystem::path& source, const std::string& expectedMd5);
    ~VerifiedCopy();
    VerifiedCopy(const VerifiedCopy&) = delete;
    VerifiedCopy& operator=(const VerifiedCopy&) = delete;

    bool Matches() const { return mMatches; }
    // The copy, with the source's file name.
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mFolder;
    std::filesystem::path mPath;
    bool mMatches = false;
};

}  // namespace Velmara::FwUpdate
