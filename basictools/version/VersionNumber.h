#pragma once

#include <string_view>

namespace Velmara {

// A dotted version "major.minor.patch"; missing or malformed parts read as 0 and parts after
// the third are ignored.
class VersionNumber {
public:
    VersionNumber() = default;
    explicit VersionNumber(std::string_view text);

    int GetMajor() const { return mMajor; }
    int GetMinor() const { return mMinor; }
    int GetPatch() const { return mPatch; }

    // True when this version is lower than or equal to the other.
    bool operator<=(const VersionNumber& other) const;
    bool operator<=(std::string_view other) const;

private:
    int mMajor = 0;
    int mMinor = 0;
    int mPatch = 0;
};

}  // namespace Velmara
