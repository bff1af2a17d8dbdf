#include "basictools/log/CLogConsoleGuard.h"

#include <iostream>

// Linux stand-in for the console of a windowed program: the process already writes to the
// terminal it was started from, in UTF-8 and with ANSI colour sequences. Attaching a console,
// switching code pages, freeing the console and the debugger output are therefore no-ops; the
// guard only keeps the standard output stream's buffer.

CLog::ConsoleGuard::ConsoleGuard() : mSavedBuffer(std::cout.rdbuf())
{
    std::cout.clear();
}

CLog::ConsoleGuard::~ConsoleGuard()
{
    if (mSavedBuffer != nullptr)
        std::cout.rdbuf(mSavedBuffer);
    mConsoleAttached = false;
}

void CLog::ConsoleGuard::Attach()
{
    mConsoleAttached = true;
}
