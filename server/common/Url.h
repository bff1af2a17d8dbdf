#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmara::Companion {

// A parsed server or origin URL: "http://host[:port][/path]" or "https://...". Throws
// InvalidArgument for any other scheme; the empty text is accepted as no URL.
class Url {
public:
    Url() = default;
    explicit Url(std::string text);

    // The port written in a URL text: 1..65535, or 0 when none is written or it is unusable.
    static std::int32_t ParsePort(std::string_view text);

    const std::string& Text() const { return mText; }
    bool IsHttps() const { return mHttps; }
    // The written port, -1 when the URL names none, 0 when it is unusable.
    std::int32_t Port() const { return mPort; }
    std::size_t HostEnd() const { return mHostEnd; }
    // The text between the scheme prefix and the host end.
    std::string Host() const;

private:
    std::string mText;
    bool mHttps = false;
    std::int32_t mPort = 0;
    std::size_t mHostEnd = 0;
};

}  // namespace Velmara::Companion
