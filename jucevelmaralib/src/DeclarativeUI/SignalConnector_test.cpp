#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/RegistryTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::Endpoint;

// Records what the connector hands to the adapters.
class RecordingAdapters : public ISignalAdapters {
public:
    bool ConnectAdapted(const AdaptedConnection& request) const override
    {
        signalKind = request.signal.kind;
        slotKind = request.slot.kind;
        arguments = std::string(request.arguments);
        slotText = request.slotText;
        return true;
    }
    mutable int signalKind = -1;
    mutable int slotKind = -1;
    mutable std::string arguments;
    mutable std::string slotText;
};

class SignalConnectorTest : public ::testing::Test {
protected:
    Testing::LogCapture log{{"description", "internal"}};
    Endpoint source;
    Endpoint destination;
    SignalConnector connector{&source, &destination};
};

TEST_F(SignalConnectorTest, SameSignatureConnectsOnce)
{
    ASSERT_TRUE(connector.Connect("Clicked", "Show"));
    EXPECT_TRUE(connector.IsConnected("Clicked", "Show"));
    source.clicked();
    EXPECT_EQ(destination.calls, std::vector<std::string>{"Show"});
    EXPECT_FALSE(connector.Connect("Clicked", "Show"));
    EXPECT_EQ(log.LinesWith("[SignalConnector::Connect] connection already exists Clicked").size(), 1u);
    EXPECT_EQ(destination.ConnectionCount(&source), 1);
}

TEST_F(SignalConnectorTest, DifferentSignaturesNeedAnArgumentList)
{
    EXPECT_FALSE(connector.Connect("ValueChanged", "SetText"));
    EXPECT_EQ(
        log.LinesWith("The signal type e_void_double is not compatible with the slot type e_void_string")
            .size(),
        1u);

    RecordingAdapters adapters;
    SignalConnector adapting(&source, &destination, adapters);
    EXPECT_TRUE(adapting.Connect("ValueChanged", "SetText('value', $1)"));
    EXPECT_EQ(adapters.signalKind, e_void_double);
    EXPECT_EQ(adapters.slotKind, e_void_string);
    EXPECT_EQ(adapters.arguments, "'value', $1");
    EXPECT_EQ(adapters.slotText, "SetText('value', $1)");
}

TEST_F(SignalConnectorTest, ArgumentListGoesThroughTheSignalAdapters)
{
    EXPECT_FALSE(connector.Connect("ValueChanged", "SetText($1)"));
    EXPECT_EQ(log.LinesWith("Can't connect argument $1 of signal ValueChanged to argument 1 of slot SetText: "
                            "not the same type")
                  .size(),
              1u);
    EXPECT_FALSE(connector.IsConnected("ValueChanged", "SetText($1)"));

    ASSERT_TRUE(connector.Connect("ValueChanged", "SetText('moved')"));
    EXPECT_TRUE(connector.IsConnected("ValueChanged", "SetText('moved')"));
    source.valueChanged(0.5);
    EXPECT_EQ(destination.calls, std::vector<std::string>{"SetText moved"});
}

TEST_F(SignalConnectorTest, MissingNamesAndParenthesis)
{
    EXPECT_FALSE(connector.Connect("Nope", "Show"));
    EXPECT_EQ(log.LinesWith("The signal Nope does not exist in this component").size(), 1u);
    EXPECT_FALSE(connector.Connect("Clicked", "Hide"));
    EXPECT_EQ(log.LinesWith("The slot Hide does not exist in this component").size(), 1u);
    EXPECT_FALSE(connector.Connect("Clicked", "Hide($1)"));
    EXPECT_EQ(log.LinesWith("The slot Hide does not exist in this component").size(), 2u);
    EXPECT_FALSE(connector.Connect("Clicked", "Show 1)"));
    const auto lines = log.LinesWith(" Bad slot name 'Show 1)' : Missing parenthesis.");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().find("[ConnectWithAdapter]"), std::string::npos);  // no location prefix
}

TEST_F(SignalConnectorTest, DisconnectTwice)
{
    ASSERT_TRUE(connector.Connect("Clicked", "Show"));
    EXPECT_TRUE(connector.Disconnect("Clicked", "Show"));
    EXPECT_EQ(destination.ConnectionCount(&source), 0);
    source.clicked();
    EXPECT_TRUE(destination.calls.empty());
    EXPECT_FALSE(connector.Disconnect("Clicked", "Show"));
    EXPECT_EQ(log.LinesWith("[SignalConnector::Disconnect] connection does not exist Clicked").size(), 1u);
    EXPECT_TRUE(connector.Connect("Clicked", "Show"));
}

TEST(SignalConnectorTokens, ArgumentLists)
{
    const struct {
        const char* arguments;
        std::vector<std::string> tokens;
        const char* error;  // the message's ending; null when the list is valid
    } cases[] = {
        {"", {}, nullptr},
        {"   ", {}, nullptr},
        {"1, 2", {"1", "2"}, nullptr},
        {" 'a b' , $1", {"'a b'", "$1"}, nullptr},
        {"`it's`", {"`it's`"}, nullptr},
        {"$1,'x',3.5  ", {"$1", "'x'", "3.5"}, nullptr},
        {"1,,2", {}, "Bad argument list: Slot(1,,2): missing argument before comma."},
        {", 1", {}, "Bad argument list: Slot(, 1): missing argument before comma."},
        {"1 2", {}, "Bad argument list: Slot(1 2): missing comma after 1"},
        {"1, 2,  ", {}, "Bad argument list: Slot(1, 2,): missing argument after last comma"},
        {"'open", {}, "Bad argument list: Slot('open): mismatched ' quote."},
        {"1, `x", {}, "Bad argument list: Slot(1, `x): mismatched ` quote."},
    };
    for (const auto& c : cases) {
        Testing::LogCapture log({"description"});
        SignalConnector::Tokens tokens;
        const bool valid = SignalConnector::TokenizeAdapterArgs(tokens, c.arguments, "Slot");
        EXPECT_EQ(valid, c.error == nullptr) << c.arguments;
        if (c.error) {
            const auto lines = log.LinesWith(c.error);
            ASSERT_EQ(lines.size(), 1u) << c.arguments << "\n" << log.Text();
            EXPECT_NE(lines.front().find("[TokenizeAdapterArgs] "), std::string::npos);
            continue;
        }
        EXPECT_EQ(std::vector<std::string>(tokens.begin(), tokens.end()), c.tokens) << c.arguments;
        EXPECT_TRUE(log.Lines().empty());
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
