#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/DeclarativeUI/testing/RegistryTestSupport.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using Test::Endpoint;

// Creates "Late" the first time it is asked for, or claims to without doing it.
class OnDemandSlots : public Slots {
public:
    explicit OnDemandSlots(bool honest) : mHonest(honest) {}
    bool RegisterSlotOnDemand(const std::string& name) override
    {
        ++hookCalls;
        if (name != "Late")
            return false;
        if (mHonest)
            RegisterSlot<void(int)>(name, [](int) {});
        return true;
    }
    int hookCalls = 0;

private:
    bool mHonest;
};

bool Connect(Endpoint& source, Endpoint& destination, const std::string& signal, const std::string& slot)
{
    return SignalConnector(&source, &destination).Connect(signal, slot);
}

TEST(SignalSlotRegistries, KindsFollowTheSignatures)
{
    EXPECT_EQ(kKindOf<void()>, e_void_void);
    EXPECT_EQ(kKindOf<void(int, float)>, e_void_int_float);
    EXPECT_EQ(kKindOf<void(const std::string&, const std::string&, double)>, e_void_string_string_double);
    EXPECT_STREQ(SignatureKindName(e_void_bytes), "e_void_bytes");
    EXPECT_FALSE(DispatchOnSignature(e_void_bytes, [](auto) { return true; }).has_value());
    EXPECT_FALSE(DispatchOnSignature(17, [](auto) { return true; }).has_value());
    EXPECT_EQ(DispatchOnSignature(
                  e_void_double,
                  []<typename Sig>(std::type_identity<Sig>) { return std::is_same_v<Sig, void(double)>; }),
              true);
}

TEST(SignalSlotRegistries, SecondRegistrationKeepsTheFirst)
{
    Testing::LogCapture log({"internal"});
    Signals signals;
    boost::signals2::signal<void(int)> first;
    boost::signals2::signal<void(double)> second;
    signals.RegisterSignal("Changed", &first);
    signals.RegisterSignal("Changed", &second);
    SignalSlotEntry entry;
    ASSERT_TRUE(signals.GetSignal(entry, "Changed"));
    EXPECT_EQ(entry.kind, e_void_int);
    EXPECT_EQ(log.LinesWith("[RegisterSignal] signal is registered for the second time : Changed").size(),
              1u);

    Slots slots;
    slots.RegisterSlot<void()>("Go", [] {});
    slots.RegisterSlot<void(int)>("Go", [](int) {});
    ASSERT_TRUE(slots.GetSlot(entry, "Go"));
    EXPECT_EQ(entry.kind, e_void_void);
    EXPECT_EQ(log.LinesWith("[RegisterSlot] slot is registered for the second time : Go").size(), 1u);
}

TEST(SignalSlotRegistries, UnknownNameFailsWithAWarningPerCall)
{
    Testing::LogCapture log({"internal"});
    Slots slots;
    SignalSlotEntry entry;
    EXPECT_FALSE(slots.GetSlot(entry, "Nothing"));
    EXPECT_FALSE(slots.GetSlot(entry, "Nothing"));
    EXPECT_EQ(log.LinesWith("this slot has not been created: Nothing").size(), 2u);
    EXPECT_FALSE(slots.HasSlot("Nothing"));
    Signals signals;
    EXPECT_FALSE(signals.GetSignal(entry, "Nothing"));
    EXPECT_EQ(log.LinesWith("this signal has not been created: Nothing").size(), 1u);
    EXPECT_NE(log.LinesWith("this signal has not been created").front().find("[GetSignal] "),
              std::string::npos);
}

TEST(SignalSlotRegistries, OnDemandHookCreatesTheNameOnce)
{
    Testing::LogCapture log({"internal"});
    OnDemandSlots slots(true);
    EXPECT_FALSE(slots.HasSlot("Late"));
    SignalSlotEntry entry;
    ASSERT_TRUE(slots.GetSlot(entry, "Late"));
    EXPECT_EQ(entry.kind, e_void_int);
    ASSERT_TRUE(slots.GetSlot(entry, "Late"));
    EXPECT_EQ(slots.hookCalls, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SignalSlotRegistries, HookThatClaimsSuccessWithoutRegistering)
{
    Testing::LogCapture log({"internal"});
    OnDemandSlots slots(false);
    SignalSlotEntry entry;
    EXPECT_FALSE(slots.GetSlot(entry, "Late"));
    EXPECT_EQ(log.LinesWith("SHOULD NEVER HAPPEN - this slot is not registered: Late").size(), 1u);
}

TEST(SignalSlotRegistries, UnregisteringTwiceLogsTheSecondTime)
{
    Testing::LogCapture log({"gui"});
    Signals source;
    Slots destination;
    destination.CountConnection(&source);
    destination.CountConnection(&source);
    destination.UnregisterConnection(&source);
    EXPECT_EQ(destination.ConnectionCount(&source), 1);
    destination.UnregisterConnection(&source);
    EXPECT_TRUE(log.Lines().empty());
    destination.UnregisterConnection(&source);
    EXPECT_EQ(log.LinesWith("Unregistering an inexistent connection.").size(), 1u);
    EXPECT_EQ(destination.ConnectionCount(&source), 0);
}

TEST(SignalSlotRegistries, SourceDestroyedFirstLeavesNoCountBehind)
{
    Testing::LogCapture log({"gui", "internal"});
    auto first = std::make_unique<Endpoint>();
    auto second = std::make_unique<Endpoint>();
    auto source = std::make_unique<Endpoint>();
    ASSERT_TRUE(Connect(*source, *first, "Clicked", "Show"));
    ASSERT_TRUE(Connect(*source, *first, "ValueChanged", "SetValue"));
    ASSERT_TRUE(Connect(*source, *second, "Clicked", "Show"));
    EXPECT_EQ(first->ConnectionCount(source.get()), 2);
    Signals* gone = source.get();
    source.reset();
    EXPECT_EQ(first->ConnectionCount(gone), 0);
    EXPECT_EQ(second->ConnectionCount(gone), 0);
    first.reset();  // must not reach the destroyed source
    second.reset();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SignalSlotRegistries, DestinationDestroyedFirstCutsOnlyItsConnections)
{
    auto kept = std::make_unique<Endpoint>();
    auto destination = std::make_unique<Endpoint>();
    auto sourceA = std::make_unique<Endpoint>();
    auto sourceB = std::make_unique<Endpoint>();
    ASSERT_TRUE(Connect(*sourceA, *destination, "Clicked", "Show"));
    ASSERT_TRUE(Connect(*sourceB, *destination, "ValueChanged", "SetValue"));
    ASSERT_TRUE(Connect(*sourceA, *kept, "Clicked", "Show"));
    SignalConnector toDestination(sourceA.get(), destination.get());
    destination.reset();
    EXPECT_FALSE(toDestination.IsConnected("Clicked", "Show"));
    EXPECT_FALSE(SignalConnector(sourceB.get(), nullptr).IsConnected("ValueChanged", "SetValue"));
    EXPECT_EQ(sourceB->ConnectionKeys().size(), 0u);
    ASSERT_EQ(sourceA->ConnectionKeys().size(), 1u);
    EXPECT_EQ(sourceA->ConnectionKeys().front().destination, kept.get());
    sourceA->clicked();  // would call into the destroyed destination if still connected
    sourceB->valueChanged(1.0);
    EXPECT_EQ(kept->calls, std::vector<std::string>{"Show"});
}

// A connection ended by its signal and made again is one connection: the destination counts its
// key once, so a source destroyed first leaves no count that would lead the destination back to it.
TEST(SignalSlotRegistries, ReconnectedKeyIsCountedOnce)
{
    Testing::LogCapture log({"gui", "internal"});
    auto destination = std::make_unique<Endpoint>();
    auto source = std::make_unique<Endpoint>();
    SignalConnector connector(source.get(), destination.get());
    ASSERT_TRUE(connector.Connect("Clicked", "Show"));
    source->clicked.disconnect_all_slots();
    ASSERT_TRUE(connector.Connect("Clicked", "Show"));
    EXPECT_EQ(destination->ConnectionCount(source.get()), 1);
    source->clicked();
    EXPECT_EQ(destination->calls, std::vector<std::string>{"Show"});

    Signals* gone = source.get();
    source.reset();
    EXPECT_EQ(destination->ConnectionCount(gone), 0);
    destination.reset();  // under AddressSanitizer: no use of the destroyed source
    EXPECT_TRUE(log.LinesWith("Unregistering").empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
