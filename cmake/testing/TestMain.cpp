// The main of every test program: GoogleTest's, and a report of JUCE's leak detector at exit fails
// the program. The detector's counters report the objects of a class still alive when they go, among
// the static destructors after main has returned, on the standard error; the exit status would stay
// what main returned.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kLeakReport = "*** Leaked objects detected";

bool gLeakReported = false;

// Hands every character on to the standard error's own buffer and notes a line that starts with the
// leak detector's report.
class LeakReportWatch : public std::streambuf {
public:
    explicit LeakReportWatch(std::streambuf* target) : mTarget(target) {}

protected:
    int overflow(int c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        Watch(traits_type::to_char_type(c));
        return mTarget->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        for (std::streamsize i = 0; i < count; ++i)
            Watch(text[i]);
        return mTarget->sputn(text, count);
    }
    int sync() override { return mTarget->pubsync(); }

private:
    void Watch(char c)
    {
        if (c == '\n') {
            gLeakReported = gLeakReported || mLine.starts_with(kLeakReport);
            mLine.clear();
        } else if (mLine.size() < kLeakReport.size()) {
            mLine += c;
        }
    }

    std::streambuf* mTarget;
    std::string mLine;
};

// The loader runs the program's finalisers after every static destructor, the counters' included.
__attribute__((destructor)) void FailOnLeakReport()
{
    if (!gLeakReported)
        return;
    std::fputs("*** JUCE's leak detector found objects alive at exit: the test program fails.\n", stderr);
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Never deleted: the standard error writes through it until the process ends.
    std::cerr.rdbuf(new LeakReportWatch(std::cerr.rdbuf()));
    return result;
}
