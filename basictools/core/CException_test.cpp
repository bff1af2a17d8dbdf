/*
 * Checks the exact text of CException and the life cycle of CSingleton: creation, destruction, a
 * failed first try and the end of the program. An instance and its counters last for the whole
 * process, so tests that count set up their own starting state.
 */
#include "basictools/core/CException.h"
#include "basictools/core/CSingleton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>

namespace {

TEST(CExceptionTest, TextIsMessageThenLocationAndLine)
{
    const Velmara::CException e("Max value must be bigger than min value", "src/Range.cpp", 31);
    EXPECT_STREQ(e.what(), "Max value must be bigger than min value(src/Range.cpp:31)");
}

TEST(CExceptionTest, EmptyMessageStartsWithParenthesis)
{
    const Velmara::CException e("", "f", 2);
    EXPECT_STREQ(e.what(), "(f:2)");
}

struct Counted : CSingleton<Counted> {
    Counted() { ++constructions; }
    static inline std::atomic<int> constructions{0};
};

TEST(CSingletonTest, ConcurrentFirstCallsShareOneInstance)
{
    // An instance left by an earlier test in the same process would make both calls below skip the
    // constructor.
    Counted::DestroyInstance();
    Counted::constructions = 0;
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    // Both threads wait on the shared future, so their first calls to GetInstance come as close
    // together as possible.
    auto get = [start] {
        start.wait();
        return Counted::GetInstance();
    };
    auto a = std::async(std::launch::async, get);
    auto b = std::async(std::launch::async, get);
    go.set_value();
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(Counted::constructions, 1);
}

TEST(CSingletonTest, DestroyThenGetMakesANewInstance)
{
    Counted::GetInstance();
    const int before = Counted::constructions;
    Counted::DestroyInstance();
    // The second call finds no instance and returns without deleting anything.
    Counted::DestroyInstance();
    EXPECT_NE(Counted::GetInstance(), nullptr);
    EXPECT_EQ(Counted::constructions, before + 1);
}

struct FailsOnce : CSingleton<FailsOnce> {
    FailsOnce()
    {
        // The throw leaves the holder without an instance and not marked as created, so the next
        // GetInstance runs the constructor again.
        if (attempts++ == 0)
            throw std::runtime_error("first");
    }
    static inline int attempts = 0;
};

TEST(CSingletonTest, FailingConstructorLetsTheNextCallTryAgain)
{
    FailsOnce::DestroyInstance();
    FailsOnce::attempts = 0;
    EXPECT_THROW(FailsOnce::GetInstance(), std::runtime_error);
    EXPECT_NE(FailsOnce::GetInstance(), nullptr);
}

struct DestroyedFirstAtExit : CSingleton<DestroyedFirstAtExit> {};
struct DestroysTheOtherOne : CSingleton<DestroysTheOtherOne> {
    ~DestroysTheOtherOne() override { DestroyedFirstAtExit::DestroyInstance(); }
};

TEST(CSingletonTest, AnInstanceDestroyedByAnotherAtExitIsDeletedOnce)
{
    // The block runs in a child process, so std::exit ends that one and not the test program.
    EXPECT_EXIT(
        {
            DestroysTheOtherOne::GetInstance();
            DestroyedFirstAtExit::GetInstance();  // used last, so its holder ends first
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
