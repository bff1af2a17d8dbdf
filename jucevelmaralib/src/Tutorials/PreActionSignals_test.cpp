/*
 * Sends values to recording slots and checks which calls arrive, how long the signal stays
 * connected and what failures log. Owner and PreActionSignals refer to each other: a lookup asks
 * Owner for a signal name, and Owner passes the request to Register. The tests go through the
 * fixture's Send and then read calls or the captured log.
 */
#include "jucevelmaralib/src/Tutorials/PreActionSignals.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "basictools/core/CException.h"
#include "basictools/testing/LogCapture.h"
#include "declarativecore/BasicShared.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One destination "Panel" whose slots record what they receive; any other name is unknown.
struct PanelShared : BasicShared {
    DeclarativeUI::Signals* GetSignalsByName(const std::string&) override { return nullptr; }
    DeclarativeUI::Slots* GetSlotsByName(const std::string& name) override
    {
        if (name != "Panel")
            VELMARA_THROW("'" + name + "' not found in components and actions.");
        return &slots;
    }
    DeclarativeUI::Slots slots;
};

// The registry of the signals, creating them on demand as the runner does.
struct Owner : DeclarativeUI::Signals {
    bool RegisterSignalOnDemand(const std::string& name) override
    {
        // Refuses every name until the fixture's constructor has set preActions.
        return preActions && preActions->Register(name);
    }
    PreActionSignals* preActions = nullptr;
};

class PreActionSignalsTest : public ::testing::Test {
protected:
    PreActionSignalsTest()
    {
        // Set here because preActions needs owner for its own construction; the link back can be
        // made once both exist.
        owner.preActions = &preActions;
        auto& slots = shared.slots;
        slots.RegisterSlot<void(int)>("Int", [this](int v) { calls.push_back("Int " + std::to_string(v)); });
        slots.RegisterSlot<void(int, int)>("Pair", [this](int a, int b) {
            calls.push_back("Pair " + std::to_string(a) + " " + std::to_string(b));
        });
        slots.RegisterSlot<void(const std::string&)>(
            "Text", [this](const std::string& t) { calls.push_back("Text " + t); });
        slots.RegisterSlot<void(int, int, int)>("Triple",
                                                [this](int, int, int) { calls.push_back("Triple"); });
        slots.RegisterSlot<void()>("Void", [this] { calls.push_back("Void"); });
    }
    bool Send(const std::string& dest, const std::string& slot, const std::string& value)
    {
        return preActions.Send({dest, slot, value}, shared);
    }

    Velmara::Testing::LogCapture log{"gui"};
    PanelShared shared;
    // Declared before preActions, which keeps a reference to it, so it is also destroyed after it.
    Owner owner;
    PreActionSignals preActions{owner};
    std::vector<std::string> calls;
};

TEST_F(PreActionSignalsTest, TheValueTokensReachTheSlotOfTheirSignature)
{
    EXPECT_TRUE(Send("Panel", "Int", "3"));
    // Empty tokens are dropped, so this splits into 4 and 5. On the next line a one-argument slot
    // takes the first token and ignores the rest.
    EXPECT_TRUE(Send("Panel", "Pair", "|4||5|"));
    EXPECT_TRUE(Send("Panel", "Text", "first|second"));
    EXPECT_TRUE(Send("Panel", "Void", ""));
    EXPECT_THAT(calls, ElementsAre("Int 3", "Pair 4 5", "Text first", "Void"));
}

TEST_F(PreActionSignalsTest, TheSignalIsConnectedOnlyForTheSend)
{
    DeclarativeUI::SignalSlotEntry signal;
    // Nothing has been sent yet, so this lookup creates the signal through RegisterSignalOnDemand.
    ASSERT_TRUE(owner.GetSignal(signal, "__Internal_PreActionint"));
    EXPECT_TRUE(Send("Panel", "Int", "1"));
    (*boost::any_cast<boost::signals2::signal<void(int)>*>(signal.value))(9);
    // The 9 emitted directly on the signal is missing, which shows that the send left no
    // connection behind.
    EXPECT_THAT(calls, ElementsAre("Int 1"));
    EXPECT_FALSE(preActions.Register("__Internal_PreActionint_int_int"));
}

TEST_F(PreActionSignalsTest, ASignatureWithoutASignalIsLeftAloneAndSucceeds)
{
    // No signature takes three ints, so the slot is not called, yet the answer is true.
    EXPECT_TRUE(Send("Panel", "Triple", "1|2|3"));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(PreActionSignalsTest, FailedSendsAreLoggedAndCallNothing)
{
    struct Case {
        const char* dest;
        const char* slot;
        const char* value;
        const char* message;
    };
    // The rows fail in different ways: a token that is no number, one above the int range, too few
    // tokens for two arguments, separators alone (which leave no token), an unknown slot, and an
    // unknown destination whose exception text ends up in the log line.
    const std::vector<Case> cases{
        {"Panel", "Int", "x",
         "Tutorials - [SendPreSignal] Slot destination doesn't exist invalid stoi argument"},
        {"Panel", "Int", "99999999999",
         "Tutorials - [SendPreSignal] Slot destination doesn't exist stoi argument out of range"},
        {"Panel", "Pair", "1", "Tutorials - [SendPreSignal] Couldn't send signal toPanel"},
        {"Panel", "Int", "||", "Tutorials - [SendPreSignal] Couldn't send signal toPanel"},
        {"Panel", "Missing", "1", "Tutorials - [SendPreSignal] slot doesn't exist : Missing"},
        {"Nowhere", "Int", "1",
         "Tutorials - [SendPreSignal] Slot destination doesn't exist 'Nowhere' not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_FALSE(Send(c.dest, c.slot, c.value));
        EXPECT_THAT(log.Lines(), Contains(HasSubstr(c.message)));
    }
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
