#pragma once

#include "basictools/log/CLog.h"

#include <streambuf>

// Keeps the standard output stream as it was when logging started and owns the console that
// logging may attach; both are restored when the guard is destroyed.
class CLog::ConsoleGuard {
public:
    ConsoleGuard();
    ~ConsoleGuard();
    ConsoleGuard(const ConsoleGuard&) = delete;
    ConsoleGuard& operator=(const ConsoleGuard&) = delete;

    bool IsAttached() const { return mConsoleAttached; }
    void Attach();

private:
    std::streambuf* mSavedBuffer;
    bool mConsoleAttached = false;
};
