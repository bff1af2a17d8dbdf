#include "server/src/ChunkedBodyScan.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace Velmara::Companion {
namespace {

// The least the framing of a body may take before it counts as broken.
constexpr std::size_t kMinFramingBytes = 64 * 1024;

}  // namespace

bool ChunkedBodyScan::IsReadable(std::string_view body, std::size_t maxBytes)
{
    Stage next = mStage;
    do {
        mStage = next;
        next = Advance(body, maxBytes);
    } while (next != mStage);
    // All but the data is framing.
    if (mStage != Stage::Readable && body.size() - mData > std::max(maxBytes, kMinFramingBytes))
        mStage = Stage::Readable;
    return mStage == Stage::Readable;
}

ChunkedBodyScan::Stage ChunkedBodyScan::Advance(std::string_view body, std::size_t maxBytes)
{
    if (mStage == Stage::Data) {
        const std::size_t taken = std::min(body.size() - mAt, mDataLeft);
        mAt += taken;
        mData += taken;
        mDataLeft -= taken;
        if (mData > maxBytes)
            return Stage::Readable;
        return mDataLeft == 0 ? Stage::DataEnd : Stage::Data;
    }
    if (mStage == Stage::Readable)
        return Stage::Readable;
    const std::size_t end = LineEnd(body);
    if (end == 0)
        return mStage;
    const std::string_view line = body.substr(mAt, end - mAt);
    mAt = end;
    switch (mStage) {
        case Stage::SizeLine:
            return TakeSizeLine(line);
        case Stage::DataEnd:
            return line == "\r\n" ? Stage::SizeLine : Stage::Readable;
        default:
            return Stage::Readable;
    }
}

std::size_t ChunkedBodyScan::LineEnd(std::string_view body)
{
    const std::size_t found = body.find('\n', mAt + mSearched);
    if (found == std::string_view::npos) {
        mSearched = body.size() - mAt;
        return 0;
    }
    mSearched = 0;
    return found + 1;
}

ChunkedBodyScan::Stage ChunkedBodyScan::TakeSizeLine(std::string_view line)
{
    const std::string text(line);
    char* end = nullptr;
    const unsigned long size = std::strtoul(text.c_str(), &end, 16);
    if (end == text.c_str() || size == ULONG_MAX)
        return Stage::Readable;
    if (size == 0)
        return Stage::LastLine;
    mDataLeft = size;
    return Stage::Data;
}

}  // namespace Velmara::Companion
