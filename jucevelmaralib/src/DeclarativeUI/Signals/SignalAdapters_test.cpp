#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/DeclarativeUI/Signals/AdapterArguments.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

std::string PrintArgument(int value)
{
    return std::to_string(value);
}

std::string PrintArgument(const std::string& value)
{
    return value;
}

template <typename T>
std::string PrintArgument(T value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// What a signal passes as its argument at the position (from 1) in these tests.
template <typename T>
std::remove_cvref_t<T> Sample(int position)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::string>)
        return "arg" + std::to_string(position);
    else
        return static_cast<T>(10 * position) + static_cast<T>(0.5);  // an int drops the half
}

std::vector<int> ConnectableKinds()
{
    std::vector<int> kinds;
    for (int kind = 0; kind < kSignatureKindCount; ++kind)
        if (kind != e_void_bytes)
            kinds.push_back(kind);
    return kinds;
}

template <typename Sig>
struct Recorder;

// Prints the arguments of each call, comma-separated.
template <typename... A>
struct Recorder<void(A...)> {
    static std::function<void(A...)> Into(std::vector<std::string>& calls)
    {
        return [&calls](A... arguments) {
            std::string line;
            ((line += (line.empty() ? "" : ",") + PrintArgument(arguments)), ...);
            calls.push_back(line);
        };
    }
};

// A signal "s<kind>" and a recording slot "t<kind>" of every connectable signature.
class AllSignatures : public Signals, public Slots {
public:
    AllSignatures()
    {
        for (const int kind : ConnectableKinds()) {
            DispatchOnSignature(kind, [&]<typename Sig>(std::type_identity<Sig>) {
                auto signal = std::make_shared<boost::signals2::signal<Sig>>();
                RegisterSignal(SignalName(kind), signal.get());
                mSignals.push_back(signal);
                RegisterSlot<Sig>(SlotName(kind), Recorder<Sig>::Into(calls));
                return true;
            });
        }
    }

    static std::string SignalName(int kind) { return "s" + std::to_string(kind); }
    static std::string SlotName(int kind) { return "t" + std::to_string(kind); }

    // Emits "s<kind>" with the sample arguments.
    void Emit(int kind)
    {
        DispatchOnSignature(kind, [&]<typename Sig>(std::type_identity<Sig>) {
            SignalSlotEntry entry;
            EXPECT_TRUE(GetSignal(entry, SignalName(kind)));
            EmitSamples(*boost::any_cast<boost::signals2::signal<Sig>*>(entry.value));
            return true;
        });
    }

    std::vector<std::string> calls;

private:
    template <typename... A>
    static void EmitSamples(boost::signals2::signal<void(A...)>& signal)
    {
        EmitWith(signal, std::index_sequence_for<A...>());
    }
    template <typename... A, std::size_t... I>
    static void EmitWith(boost::signals2::signal<void(A...)>& signal, std::index_sequence<I...>)
    {
        signal(Sample<A>(static_cast<int>(I) + 1)...);
    }

    std::vector<std::shared_ptr<void>> mSignals;  // destroyed before the registries
};

std::vector<ArgumentType> TypesOf(int kind)
{
    std::vector<ArgumentType> types;
    DispatchOnSignature(kind, [&]<typename Sig>(std::type_identity<Sig>) {
        const auto& found = SignatureArguments<Sig>::types;
        types.assign(found.begin(), found.end());
        return true;
    });
    return types;
}

// A constant token of the type for slot argument i (from 0), and how the slot prints it.
std::pair<std::string, std::string> ConstantFor(ArgumentType type, int i)
{
    switch (type) {
        case ArgumentType::Int:
            return {std::to_string(40 + i), std::to_string(40 + i)};
        case ArgumentType::Float:
            return {"1.5", PrintArgument(1.5f)};
        case ArgumentType::Double:
            return {"2.75", PrintArgument(2.75)};
        case ArgumentType::String:
            break;
    }
    return {"'c" + std::to_string(i) + "'", "c" + std::to_string(i)};
}

// How the slot prints the sample argument of the signal at the position (from 1).
std::string PrintedSample(ArgumentType type, int position)
{
    switch (type) {
        case ArgumentType::Int:
            return PrintArgument(Sample<int>(position));
        case ArgumentType::Float:
            return PrintArgument(Sample<float>(position));
        case ArgumentType::Double:
            return PrintArgument(Sample<double>(position));
        case ArgumentType::String:
            break;
    }
    return Sample<std::string>(position);
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

struct Pair {
    int signal;
    int slot;
    std::string SlotText(const std::vector<std::string>& tokens) const
    {
        return AllSignatures::SlotName(slot) + "(" + Join(tokens, ", ") + ")";
    }
};

// Every slot argument from the last signal argument of its type, else from a constant: connects,
// and an emission calls the slot once with those values.
TEST(SignalAdaptersMatrix, EveryPairConnectsAndPassesItsArguments)
{
    for (const int signalKind : ConnectableKinds()) {
        for (const int slotKind : ConnectableKinds()) {
            const Pair pair{signalKind, slotKind};
            SCOPED_TRACE(std::string(SignatureKindName(signalKind)) + " -> " + SignatureKindName(slotKind));
            const std::vector<ArgumentType> offered = TypesOf(signalKind);
            std::vector<std::string> tokens;
            std::vector<std::string> expected;
            for (const ArgumentType type : TypesOf(slotKind)) {
                const int i = static_cast<int>(tokens.size());
                auto [token, printed] = ConstantFor(type, i);
                for (int k = 1; k <= static_cast<int>(offered.size()); ++k) {
                    if (offered[k - 1] == type) {
                        token = "$" + std::to_string(k);
                        printed = PrintedSample(type, k);
                    }
                }
                tokens.push_back(token);
                expected.push_back(printed);
            }
            AllSignatures source;
            AllSignatures destination;
            SignalConnector connector(&source, &destination);
            ASSERT_TRUE(connector.Connect(AllSignatures::SignalName(signalKind), pair.SlotText(tokens)));
            EXPECT_TRUE(connector.IsConnected(AllSignatures::SignalName(signalKind), pair.SlotText(tokens)));
            source.Emit(signalKind);
            EXPECT_EQ(destination.calls, std::vector<std::string>{Join(expected, ",")});
        }
    }
}

// "$1" to "$3" in each slot argument, the others constants: accepted exactly where the signal
// has that argument with the slot argument's type; one extra token fails the count.
TEST(SignalAdaptersMatrix, EveryPairRejectsWhatItCannotFeed)
{
    for (const int signalKind : ConnectableKinds()) {
        for (const int slotKind : ConnectableKinds()) {
            const Pair pair{signalKind, slotKind};
            SCOPED_TRACE(std::string(SignatureKindName(signalKind)) + " -> " + SignatureKindName(slotKind));
            const std::string signalName = AllSignatures::SignalName(signalKind);
            const std::string slotName = AllSignatures::SlotName(slotKind);
            const std::vector<ArgumentType> offered = TypesOf(signalKind);
            const std::vector<ArgumentType> wanted = TypesOf(slotKind);
            std::vector<std::string> constants;
            for (const ArgumentType type : wanted)
                constants.push_back(ConstantFor(type, static_cast<int>(constants.size())).first);

            Testing::LogCapture log({"description"});
            AllSignatures source;
            AllSignatures destination;
            SignalConnector connector(&source, &destination);
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                for (int k = 1; k <= 3; ++k) {
                    std::vector<std::string> tokens = constants;
                    tokens[i] = "$" + std::to_string(k);
                    const std::string text = pair.SlotText(tokens);
                    const bool feeds = k <= static_cast<int>(offered.size()) && offered[k - 1] == wanted[i];
                    const std::size_t linesBefore = log.Lines().size();
                    EXPECT_EQ(connector.Connect(signalName, text), feeds) << text;
                    EXPECT_EQ(connector.IsConnected(signalName, text), feeds) << text;
                    if (feeds)
                        continue;
                    const std::string reason = k > static_cast<int>(offered.size())
                                                   ? "signal has " + std::to_string(offered.size()) +
                                                         " arguments."
                                                   : std::string("not the same type");
                    const std::vector<std::string> lines = log.Lines();
                    ASSERT_EQ(lines.size(), linesBefore + 1) << text;
                    EXPECT_NE(
                        lines.back().find("Can't connect argument $" + std::to_string(k) + " of signal " +
                                          signalName + " to argument " + std::to_string(i + 1) + " of slot " +
                                          slotName + ": " + reason),
                        std::string::npos)
                        << lines.back();
                }
            }
            std::vector<std::string> tooMany = constants;
            tooMany.push_back("0");
            EXPECT_FALSE(connector.Connect(signalName, pair.SlotText(tooMany)));
            EXPECT_EQ(log.LinesWith("Bad number of arguments for slot " + slotName + ". Expected " +
                                    std::to_string(wanted.size()) + ", got " +
                                    std::to_string(wanted.size() + 1) + ".")
                          .size(),
                      1u);
        }
    }
}

// A few signals and slots named as a GUI description would use them.
class AdaptedConnections : public ::testing::Test {
protected:
    struct Source : Signals {
        Source()
        {
            RegisterSignal("Void", &voidSignal);
            RegisterSignal("Int", &intSignal);
            RegisterSignal("Double", &doubleSignal);
        }
        boost::signals2::signal<void()> voidSignal;
        boost::signals2::signal<void(int)> intSignal;
        boost::signals2::signal<void(double)> doubleSignal;
    };
    struct Destination : Slots {
        Destination()
        {
            RegisterSlot<void()>("S1", [this] { calls.push_back("S1"); });
            RegisterSlot<void(int)>("S2", [this](int x) { calls.push_back("S2 " + PrintArgument(x)); });
            RegisterSlot<void(double)>("S4", [this](double x) { calls.push_back("S4 " + PrintArgument(x)); });
            RegisterSlot<void(int, int)>("S5", [this](int x, int y) {
                calls.push_back("S5 " + PrintArgument(x) + "," + PrintArgument(y));
            });
            RegisterSlot<void(int)>("Empty", {});
        }
        std::vector<std::string> calls;
    };

    // The one message logged since the last call, or the lines when there is not exactly one.
    std::string Message()
    {
        const std::vector<std::string> lines = log.Lines();
        const std::vector<std::string> added(lines.begin() + static_cast<long>(mSeen), lines.end());
        mSeen = lines.size();
        return added.size() == 1 ? added.front() : "lines: " + Join(added, "|");
    }

    Testing::LogCapture log{{"description", "internal"}};
    Source source;
    Destination destination;
    SignalConnector connector{&source, &destination};

private:
    std::size_t mSeen = 0;
};

TEST_F(AdaptedConnections, SignalArgumentsAndConstantsReachTheSlot)
{
    ASSERT_TRUE(connector.Connect("Int", "S5($1, 10)"));
    EXPECT_TRUE(connector.IsConnected("Int", "S5($1, 10)"));
    source.intSignal(7);
    EXPECT_EQ(destination.calls, std::vector<std::string>{"S5 7,10"});

    ASSERT_TRUE(connector.Connect("Double", "S4(0.5)"));
    source.doubleSignal(3.0);
    EXPECT_EQ(destination.calls.back(), "S4 0.5");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdaptedConnections, EachWrittenTextIsOneConnection)
{
    ASSERT_TRUE(connector.Connect("Double", "S1()"));
    EXPECT_FALSE(connector.Connect("Double", "S1()"));
    EXPECT_NE(Message().find("[SignalConnector::Connect] connection already exists Double"),
              std::string::npos);
    source.doubleSignal(1.0);
    EXPECT_EQ(destination.calls, std::vector<std::string>{"S1"});

    ASSERT_TRUE(connector.Connect("Double", "S1( )"));  // another text: another connection
    ASSERT_TRUE(connector.Connect("Int", "S2($1)"));
    ASSERT_TRUE(connector.Connect("Int", "S2(7)"));
    EXPECT_EQ(destination.ConnectionCount(&source), 4);
    destination.calls.clear();
    source.doubleSignal(1.0);
    source.intSignal(3);
    EXPECT_EQ(destination.calls, (std::vector<std::string>{"S1", "S1", "S2 3", "S2 7"}));
}

TEST_F(AdaptedConnections, RefusedListsLeaveOneMessageAndNoConnection)
{
    const struct {
        const char* signal;
        const char* slotText;
        const char* message;
    } cases[] = {
        {"Int", "S2(1, 2)", " [ParseAdapterArgs] Bad number of arguments for slot S2. Expected 1, got 2."},
        {"Int", "S2(   )", " [ParseAdapterArgs] Bad number of arguments for slot S2. Expected 1, got 0."},
        {"Void", "S2($1)",
         "Can't connect argument $1 of signal Void to argument 1 of slot S2: signal has 0 arguments."},
        {"Int", "S4($1)",
         "Can't connect argument $1 of signal Int to argument 1 of slot S4: not the same type"},
        {"Int", "S2(2147483648)",
         "Bad value '2147483648' for argument 1 of slot S2. Expected a int.\n(exception: stoi argument out "
         "of range)"},
        {"Int", "S2(1,)",
         " [TokenizeAdapterArgs] Bad argument list: S2(1,): missing argument after last comma"},
        {"Void", "S1(1)", " [ParseAdapterArgs] Bad number of arguments for slot S1. Expected 0, got 1."},
        {"Int", "Empty($1)", "[SignalConnector::Connect] any_cast<boost::signals2::slot<??? *> failed "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slotText);
        EXPECT_FALSE(connector.Connect(c.signal, c.slotText));
        EXPECT_FALSE(connector.IsConnected(c.signal, c.slotText));
        const std::string message = Message();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    EXPECT_EQ(destination.ConnectionCount(&source), 0);
}

TEST_F(AdaptedConnections, AStringSlotNeedsAQuotedConstant)
{
    struct Texts : Slots {
        Texts()
        {
            RegisterSlot<void(const std::string&)>("SetText", [](const std::string&) {});
        }
    } texts;
    SignalConnector toTexts(&source, &texts);
    EXPECT_FALSE(toTexts.Connect("Int", "SetText(hello)"));
    EXPECT_NE(
        Message().find("Bad value hello for argument 1 of slot SetText: Strings need to be between single "
                       "quotes ' or back quotes `."),
        std::string::npos);
    EXPECT_TRUE(toTexts.Connect("Int", "SetText('hello')"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
