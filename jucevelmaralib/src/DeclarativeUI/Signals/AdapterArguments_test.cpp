#include "jucevelmaralib/src/DeclarativeUI/Signals/AdapterArguments.h"

#include "jucevelmaralib/src/DeclarativeUI/SignatureKind.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Signatures::String;

struct Outcome {
    bool converted;
    int sourceIndex;
    std::string value;  // printed; "untouched" while the value kept its start
    std::vector<std::string> messages;
};

template <typename T>
std::string Print(const T& value)
{
    std::ostringstream text;
    text << std::setprecision(std::numeric_limits<T>::max_digits10) << value;
    return text.str();
}

std::string Print(const std::string& value)
{
    return value;
}

// Converts the token for argument 2 of slot "Slot", from signal "Sig" of the signature.
template <typename SignalSig, typename T>
Outcome Convert(std::string_view token)
{
    Testing::LogCapture log({"description"});
    const T start = T();
    T value = start;
    int sourceIndex = -1;
    const bool converted = ConvertAdapterArg<SignalSig>(value, sourceIndex, 2, "Sig", "Slot", token);
    return {converted, sourceIndex, value == start ? "untouched" : Print(value), log.Lines()};
}

struct Case {
    Outcome (*convert)(std::string_view);
    const char* token;
    bool converted;
    int sourceIndex;
    const char* value;
    const char* message;  // the whole message; empty for none
};

void Check(const Case& c)
{
    SCOPED_TRACE(c.token);
    const Outcome outcome = c.convert(c.token);
    EXPECT_EQ(outcome.converted, c.converted);
    EXPECT_EQ(outcome.sourceIndex, c.sourceIndex);
    EXPECT_EQ(outcome.value, c.value);
    if (*c.message == '\0') {
        EXPECT_TRUE(outcome.messages.empty());
        return;
    }
    ASSERT_EQ(outcome.messages.size(), 1u);
    const std::string& line = outcome.messages.front();
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
    EXPECT_EQ(line.find(" [ConvertAdapterArg] "), std::string::npos) << line;
}

constexpr const char* kNone = "";

TEST(ConvertAdapterArg, SignalReferencesOfExactlyTheSlotArgumentsType)
{
    const char* const arityOf0 =
        "Can't connect argument $1 of signal Sig to argument 2 of slot Slot: signal has 0 "
        "arguments.";
    const char* const typeOf1 =
        "Can't connect argument $1 of signal Sig to argument 2 of slot Slot: not the same type";
    const Case cases[] = {
        {Convert<void(), int>, "$1", false, 0, "untouched", arityOf0},
        {Convert<void(), std::string>, "$3", false, 0, "untouched",
         "Can't connect argument $3 of signal Sig to argument 2 of slot Slot: signal has 0 arguments."},
        {Convert<void(int), int>, "$1", true, 1, "untouched", kNone},
        {Convert<void(int), int>, "$2", false, 0, "untouched",
         "Can't connect argument $2 of signal Sig to argument 2 of slot Slot: signal has 1 arguments."},
        {Convert<void(int), double>, "$1", false, 0, "untouched", typeOf1},
        {Convert<void(int, float), float>, "$2", true, 2, "untouched", kNone},
        {Convert<void(int, float), double>, "$2", false, 0, "untouched",
         "Can't connect argument $2 of signal Sig to argument 2 of slot Slot: not the same type"},
        {Convert<void(int, float), int>, "$2", false, 0, "untouched",
         "Can't connect argument $2 of signal Sig to argument 2 of slot Slot: not the same type"},
        {Convert<void(String, int), std::string>, "$1", true, 1, "untouched", kNone},
        {Convert<void(String, int), int>, "$1", false, 0, "untouched", typeOf1},
        {Convert<void(String, int), int>, "$2", true, 2, "untouched", kNone},
        {Convert<void(String, int), int>, "$3", false, 0, "untouched",
         "Can't connect argument $3 of signal Sig to argument 2 of slot Slot: signal has 2 arguments."},
        {Convert<void(String, String, double), double>, "$3", true, 3, "untouched", kNone},
        {Convert<void(double, int), std::string>, "$1", false, 0, "untouched",
         "Can't connect argument $1 of signal Sig to argument 2 of slot Slot: not the same type"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(ConvertAdapterArg, NumberConstants)
{
    const char* const notAnInt =
        "Bad value 'abc' for argument 2 of slot Slot. Expected a int.\n(exception: invalid "
        "stoi argument)";
    const Case cases[] = {
        {Convert<void(int), int>, "42", true, 0, "42", kNone},
        {Convert<void(), int>, "-7", true, 0, "-7", kNone},
        {Convert<void(), int>, "12abc", true, 0, "12", kNone},
        {Convert<void(), int>, "1.9", true, 0, "1", kNone},
        {Convert<void(), int>, "0x1F", true, 0, "untouched", kNone},
        {Convert<void(), int>, "2147483647", true, 0, "2147483647", kNone},
        {Convert<void(), int>, "2147483648", false, 0, "untouched",
         "Bad value '2147483648' for argument 2 of slot Slot. Expected a int.\n(exception: stoi argument out "
         "of "
         "range)"},
        {Convert<void(), int>, "abc", false, 0, "untouched", notAnInt},
        {Convert<void(), int>, "$4", false, 0, "untouched",
         "Bad value '$4' for argument 2 of slot Slot. Expected a int.\n(exception: invalid stoi argument)"},
        {Convert<void(), int>, "'5'", false, 0, "untouched",
         "Bad value ''5'' for argument 2 of slot Slot. Expected a int.\n(exception: invalid stoi argument)"},
        {Convert<void(), double>, "1e3", true, 0, "1000", kNone},
        {Convert<void(), double>, "1e400", false, 0, "untouched",
         "Bad value '1e400' for argument 2 of slot Slot. Expected a double.\n(exception: stod argument out "
         "of "
         "range)"},
        {Convert<void(), double>, "x", false, 0, "untouched",
         "Bad value 'x' for argument 2 of slot Slot. Expected a double.\n(exception: invalid stod argument)"},
        {Convert<void(), float>, "0.1", true, 0, "0.100000001", kNone},
        {Convert<void(), float>, "1e39", false, 0, "untouched",
         "Bad value '1e39' for argument 2 of slot Slot. Expected a float.\n(exception: stof argument out of "
         "range)"},
        {Convert<void(), float>, "-", false, 0, "untouched",
         "Bad value '-' for argument 2 of slot Slot. Expected a float.\n(exception: invalid stof argument)"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(ConvertAdapterArg, StringConstantsAreQuoted)
{
    const Case cases[] = {
        {Convert<void(), std::string>, "'hello world'", true, 0, "hello world", kNone},
        {Convert<void(), std::string>, "`it's`", true, 0, "it's", kNone},
        {Convert<void(), std::string>, "''", true, 0, "untouched", kNone},
        {Convert<void(String), std::string>, "'$1'", true, 0, "$1", kNone},
        {Convert<void(), std::string>, "hello", false, 0, "untouched",
         "Bad value hello for argument 2 of slot Slot: Strings need to be between single quotes ' or back "
         "quotes `."},
        {Convert<void(), std::string>, "$4", false, 0, "untouched",
         "Bad value $4 for argument 2 of slot Slot: Strings need to be between single quotes ' or back "
         "quotes `."},
        {Convert<void(), std::string>, "'a`", false, 0, "untouched",
         "Bad value 'a` for argument 2 of slot Slot: Strings need to be between single quotes ' or back "
         "quotes `."},
        {Convert<void(), std::string>, "'", false, 0, "untouched",
         "Bad value ' for argument 2 of slot Slot: Strings need to be between single quotes ' or back quotes "
         "`."},
        {Convert<void(), std::string>, "7", false, 0, "untouched",
         "Bad value 7 for argument 2 of slot Slot: Strings need to be between single quotes ' or back quotes "
         "`."},
    };
    for (const Case& c : cases)
        Check(c);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
