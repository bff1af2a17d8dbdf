#pragma once

#include <string>

class ILogger;

namespace Velmara::Companion {

// Writes messages to the optional ILogger of the server, if there is one. A message is up to
// five pieces; a logger that throws is ignored.
class LogSink {
public:
    enum class Severity { Critical, Info, Warning, Error };

    explicit LogSink(ILogger* logger = nullptr) : mLogger(logger) {}

    template <typename... Pieces>
    void Write(Severity severity, const char* category, const Pieces&... pieces) const
    {
        static_assert(sizeof...(Pieces) >= 1 && sizeof...(Pieces) <= 5);
        if (mLogger == nullptr)
            return;
        const std::string texts[] = {ToText(pieces)...};
        const char* parts[5] = {};
        for (std::size_t i = 0; i < sizeof...(Pieces); ++i)
            parts[i] = texts[i].c_str();
        Forward(severity, category, parts);
    }

private:
    static std::string ToText(const std::string& text) { return text; }
    static std::string ToText(const char* text) { return text != nullptr ? text : ""; }
    static std::string ToText(int value) { return std::to_string(value); }

    void Forward(Severity severity, const char* category, const char* const (&parts)[5]) const;

    ILogger* mLogger;
};

}  // namespace Velmara::Companion
