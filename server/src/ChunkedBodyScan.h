#pragma once

#include <cstddef>
#include <string_view>

namespace Velmara::Companion {

// Follows a chunked request body as its bytes arrive, the way the HTTP library reads it: a
// chunk-size line (hexadecimal, as strtoul reads it; what follows the number is ignored), the
// chunk's data, then a line that must be empty for the chunks to go on (any other line ends the
// body there, as the library takes it); the size 0 ends the chunks and one more line ends the body.
// Each byte is looked at once: every call reads on from where the last one stopped.
class ChunkedBodyScan {
public:
    // True once the library can read the body to its end, or to its refusal, from the bytes received
    // alone: the last line has arrived, the data exceed maxBytes, a size line is not a number, or
    // the framing (size lines, extensions, line ends) has grown beyond maxBytes and 64 KiB. body is
    // what has arrived of the body, the same bytes each time with more at their end.
    bool IsReadable(std::string_view body, std::size_t maxBytes);

private:
    enum class Stage { SizeLine, Data, DataEnd, LastLine, Readable };

    // The end of the line starting at mAt, past its '\n'; 0 while it has not arrived.
    std::size_t LineEnd(std::string_view body);
    // Reads a size line; the stage that follows.
    Stage TakeSizeLine(std::string_view line);
    // Reads on in the current stage; the stage reached, the same while more bytes are needed.
    Stage Advance(std::string_view body, std::size_t maxBytes);

    Stage mStage = Stage::SizeLine;
    std::size_t mAt = 0;        // the first byte not read yet
    std::size_t mSearched = 0;  // bytes from mAt on already searched for the line's end
    std::size_t mDataLeft = 0;  // of the current chunk
    std::size_t mData = 0;      // data bytes so far
};

}  // namespace Velmara::Companion
