#include "jucevelmaralib/src/DeclarativeUI/Signals/AdapterClosure.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

// Counts the heap allocations of this test program, for the closures' calls.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Out of line: inlined into a caller, gcc would pair the malloc and free inside with the caller's
// new and delete and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Signatures::String;

const SignalSlotEntry kSignal{"Sig", e_void_void, {}};
const SignalSlotEntry kSlot{"Slot", e_void_void, {}};

template <typename SignalSig, typename SlotSig>
bool Parse(SignalAdapter<SlotSig>& adapter, const SignalConnector::Tokens& tokens)
{
    return adapter.template ParseAdapterArgs<SignalSig>(tokens, kSignal, kSlot);
}

TEST(ParseAdapterArgs, NeedsOneTokenPerSlotArgument)
{
    const struct {
        bool (*parse)(const SignalConnector::Tokens&);
        SignalConnector::Tokens tokens;
        const char* message;  // null: parsed
    } cases[] = {
        {[](const auto& t) {
             SignalAdapter<void()> a;
             return Parse<void(int)>(a, t);
         },
         {},
         nullptr},
        {[](const auto& t) {
             SignalAdapter<void()> a;
             return Parse<void(int)>(a, t);
         },
         {"1"},
         "Bad number of arguments for slot Slot. Expected 0, got 1."},
        {[](const auto& t) {
             SignalAdapter<void(int, int, int)> a;
             return Parse<void()>(a, t);
         },
         {"$1", "x"},
         "Bad number of arguments for slot Slot. Expected 3, got 2."},
        {[](const auto& t) {
             SignalAdapter<void(int, int, int)> a;
             return Parse<void()>(a, t);
         },
         {"1", "2", "3", "4"},
         "Bad number of arguments for slot Slot. Expected 3, got 4."},
    };
    for (const auto& c : cases) {
        Testing::LogCapture log({"description"});
        EXPECT_EQ(c.parse(c.tokens), c.message == nullptr);
        if (!c.message) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);  // no conversion was tried
        EXPECT_NE(log.Lines().front().find(std::string(" [ParseAdapterArgs] ") + c.message),
                  std::string::npos)
            << log.Text();
    }
}

TEST(ParseAdapterArgs, StopsAtTheFirstFailedToken)
{
    Testing::LogCapture log({"description"});
    SignalAdapter<void(int, int, int)> adapter;
    EXPECT_FALSE(Parse<void(int)>(adapter, {"$1", "$2", "7"}));
    EXPECT_EQ(adapter.sourceIndices, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(std::get<2>(adapter.constants), 0);  // never converted
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(
        log.Text().find("Can't connect argument $2 of signal Sig to argument 2 of slot Slot: signal has 1 "
                        "arguments."),
        std::string::npos);
}

TEST(ParseAdapterArgs, FillsConstantsAndSourceIndices)
{
    SignalAdapter<void(String, String, double)> texts;
    ASSERT_TRUE(Parse<void()>(texts, {"'a'", "`b`", "2.5"}));
    EXPECT_EQ(texts.constants, std::make_tuple(std::string("a"), std::string("b"), 2.5));
    EXPECT_EQ(texts.sourceIndices, (std::array<int, 3>{0, 0, 0}));

    SignalAdapter<void(int, float)> numbers;
    ASSERT_TRUE(Parse<void()>(numbers, {"3", "0.5"}));
    EXPECT_EQ(numbers.constants, std::make_tuple(3, 0.5f));

    SignalAdapter<void(String, int, int)> reordered;
    ASSERT_TRUE(Parse<void(String, int, int)>(reordered, {"$1", "$3", "$2"}));
    EXPECT_EQ(reordered.sourceIndices, (std::array<int, 3>{1, 3, 2}));
}

// A closure from the adapter that the argument list fills, calling a slot that records its
// arguments.
template <typename SignalSig, typename... A>
std::function<SignalSig> Closure(SignalConnector::Tokens tokens, std::vector<std::tuple<A...>>& calls)
{
    SignalAdapter<void(A...)> adapter;
    EXPECT_TRUE(Parse<SignalSig>(adapter, tokens));
    return AdapterClosure<SignalSig, void(A...)>(
        [&calls](A... arguments) { calls.emplace_back(arguments...); }, std::move(adapter));
}

TEST(AdapterClosure, PicksSignalArgumentsOrConstants)
{
    std::vector<std::tuple<int, int>> pairs;
    Closure<void(int, int), int, int>({"$2", "$1"}, pairs)(1, 2);
    Closure<void(int, int), int, int>({"$1", "$1"}, pairs)(3, 4);
    Closure<void(), int, int>({"5", "6"}, pairs)();
    EXPECT_EQ(pairs, (std::vector<std::tuple<int, int>>{{2, 1}, {3, 3}, {5, 6}}));

    std::vector<std::tuple<std::string, double>> texts;
    const auto fixedText = Closure<void(String, double), std::string, double>({"'kept'", "$2"}, texts);
    fixedText("ignored", 0.25);
    fixedText("ignored", 0.5);
    EXPECT_EQ(texts, (std::vector<std::tuple<std::string, double>>{{"kept", 0.25}, {"kept", 0.5}}));

    std::vector<std::tuple<int, int, int>> triples;
    Closure<void(String, int, int), int, int, int>({"$2", "$3", "0"}, triples)("s", 8, 9);
    EXPECT_EQ(triples, (std::vector<std::tuple<int, int, int>>{{8, 9, 0}}));

    std::vector<std::tuple<>> none;
    Closure<void(String, String, double)>({}, none)("a", "b", 1.0);
    EXPECT_EQ(none.size(), 1u);
}

TEST(AdapterClosure, ASourceIndexOfAnotherTypeTakesTheConstant)
{
    // A record holding 1 for an int argument of a (string, int, int) signal: position 1 is a string.
    SignalAdapter<void(int)> adapter;
    std::get<0>(adapter.constants) = 11;
    adapter.sourceIndices[0] = 1;
    std::vector<int> calls;
    AdapterClosure<void(String, int, int), void(int)>([&](int x) { calls.push_back(x); }, adapter)("s", 2, 3);
    EXPECT_EQ(calls, std::vector<int>{11});
}

TEST(AdapterClosure, CallsAllocateNothingAndPassStringsByReference)
{
    const std::string* received = nullptr;
    SignalAdapter<void(String, int)> adapter;
    ASSERT_TRUE(Parse<void(String, int)>(adapter, {"$1", "$2"}));
    const std::function<void(String, int)> closure = AdapterClosure<void(String, int), void(String, int)>(
        [&](const std::string& text, int) { received = &text; }, std::move(adapter));
    const std::string text(100, 'x');  // beyond any small-string buffer

    // A direct call of the replaceable operator new, unlike a new-expression, may not be elided by
    // the optimiser, so the probe counts in every build.
    const long probe = gAllocations;
    ::operator delete(::operator new(sizeof(int)));
    ASSERT_EQ(gAllocations - probe, 1);  // the counter sees this program's allocations

    const long before = gAllocations;
    closure(text, 1);
    EXPECT_EQ(gAllocations - before, 0);
    EXPECT_EQ(received, &text);
}

TEST(AdapterClosure, CopiesAreDeepAndFailuresReachTheCaller)
{
    std::vector<std::tuple<std::string>> calls;
    auto original =
        std::make_unique<std::function<void()>>(Closure<void(), std::string>({"'constant'"}, calls));
    const std::function<void()> copy = *original;
    original.reset();
    copy();
    EXPECT_EQ(calls, (std::vector<std::tuple<std::string>>{{"constant"}}));

    const std::function<void(int)> empty =
        AdapterClosure<void(int), void(int)>({}, SignalAdapter<void(int)>());
    EXPECT_THROW(empty(1), std::bad_function_call);
    EXPECT_THROW(empty(2), std::bad_function_call);  // still usable

    const std::function<void()> throwing = AdapterClosure<void(), void()>(
        [] { throw std::runtime_error("from the slot"); }, SignalAdapter<void()>());
    EXPECT_THROW(throwing(), std::runtime_error);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
