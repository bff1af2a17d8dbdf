#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::Companion {

// A checked route or channel path: empty, or "/"-separated segments made of letters, digits,
// '_', '-' and '.', each optionally introduced by ':' (a named parameter). One trailing '/' is
// removed. Throws InvalidArgument "Invalid url path." for anything else.
class UrlPath {
public:
    explicit UrlPath(std::string text);

    const std::string& Path() const { return mPath; }
    bool HasParameters() const { return mHasParameters; }
    // For every '/', the index of the character after it.
    const std::vector<std::size_t>& SegmentStarts() const { return mSegmentStarts; }

private:
    std::string mPath;
    bool mHasParameters = false;
    std::vector<std::size_t> mSegmentStarts;
};

}  // namespace Velmara::Companion
