#pragma once

#include "server/api/ILogger.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Companion::Testing {

// Keeps every message as "<severity> <category>: <text>".
class RecordingLogger final : public ILogger {
public:
    void LogCritical(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                     const char* p5) override
    {
        Record("critical", category, {p1, p2, p3, p4, p5});
    }
    void LogInfo(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                 const char* p5) override
    {
        Record("info", category, {p1, p2, p3, p4, p5});
    }
    void LogWarning(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                    const char* p5) override
    {
        Record("warning", category, {p1, p2, p3, p4, p5});
    }
    void LogError(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                  const char* p5) override
    {
        Record("error", category, {p1, p2, p3, p4, p5});
    }

    std::vector<std::string> Messages() const
    {
        std::lock_guard lock(mMutex);
        return mMessages;
    }

    bool Contains(const std::string& message) const
    {
        const auto messages = Messages();
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }

    void Clear()
    {
        std::lock_guard lock(mMutex);
        mMessages.clear();
    }

private:
    void Record(const char* severity, const char* category, std::initializer_list<const char*> pieces)
    {
        std::string text = std::string(severity) + " " + category + ": ";
        for (const char* piece : pieces)
            if (piece != nullptr)
                text += piece;
        std::lock_guard lock(mMutex);
        mMessages.push_back(text);
    }

    mutable std::mutex mMutex;
    std::vector<std::string> mMessages;
};

}  // namespace Velmara::Companion::Testing
