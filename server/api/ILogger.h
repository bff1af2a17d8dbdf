#pragma once

// Optional logging sink of the server. A message is the concatenation of its non-null pieces,
// in order. Implementations must not throw.
class ILogger {
public:
    virtual void LogCritical(const char* category, const char* p1, const char* p2, const char* p3,
                             const char* p4, const char* p5) = 0;
    virtual void LogInfo(const char* category, const char* p1, const char* p2, const char* p3, const char* p4,
                         const char* p5) = 0;
    virtual void LogWarning(const char* category, const char* p1, const char* p2, const char* p3,
                            const char* p4, const char* p5) = 0;
    virtual void LogError(const char* category, const char* p1, const char* p2, const char* p3,
                          const char* p4, const char* p5) = 0;

protected:
    ~ILogger() = default;
};
