/*
 * Runs ScanCodeConnections over short pieces of C++ text and compares the "Class::slot" strings it
 * yields with the expected set. Each row of the table becomes a test of its own. The texts are
 * scanned, not compiled, so names such as Viewport need no declaration.
 */
#include "tscc/src/gui/slotcheck/CodeConnections.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace Velmara::Tessaro::SlotCheck {
namespace {

struct CodeCase {
    // Becomes the test's name suffix in GoogleTest, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    const char* source;
    std::set<std::string> connections;  // "Class::slot", "?::slot" for a destination not followed
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name instead of
// its raw bytes.
void PrintTo(const CodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Several rows pair a destination that is the object itself with one that is not. The last row
// also passes a slot held in a parameter, which must add no connection.
const CodeCase kCodeCases[] = {
    {"AConnectorToItself",
     R"c(
void View::Watch(Viewport& viewport) { SignalConnector(&viewport, this).Connect("IsScrolling", "ViewportScrolled()"); })c",
     {"View::ViewportScrolled"}},
    {"AConnectorVariable",
     R"c(
void View::Watch(Viewport& viewport, Slots* editor)
{
    DeclarativeUI::SignalConnector connector(&viewport, this);
    connector.Connect("IsScrolling", "ViewportScrolled");
    DeclarativeUI::SignalConnector other(this, editor);
    other.Connect("BlockUpdating", "UpdatingParamBlock");
})c",
     {"View::ViewportScrolled", "?::UpdatingParamBlock"}},
    {"ConnectOnceToItselfOrAnother",
     R"c(
void View::Wire() {
    ConnectOnce(*mNoDevice, "MouseDownVoid", *this, "ClosePreferences");
    ConnectOnce(*mToolbar, "OpenAbout", deviceView, "OpenAbout");
})c",
     {"View::ClosePreferences", "?::OpenAbout"}},
    {"AmountSignalsIntoItsOwnSlot",
     R"c(
void View::Wire() { ConnectAmountSignals(mAttributes.amounts, "SrcAmountChanged", "an error"); })c",
     {"View::SrcAmountChanged"}},
    {"ASlotCalledByName",
     R"c(
void View::Hover(SmartComponent& item) {
    if (item.GetSlot(entry, "SimulateMouseHover")) Call(entry);
    if (GetSlot(entry, "Refresh")) Call(entry);
})c",
     {"?::SimulateMouseHover", "View::Refresh"}},
    {"AVariableNameAndAPrefix",
     R"c(
void View::Wire(const std::string& slot, Signals* source) {
    SignalConnector(source, this).Connect("Changed", slot);
    SignalConnector(source, this).Connect("Changed", "SetDouble_" + mVariable);
})c",
     {"View::SetDouble_*"}},
};

class CodeConnectionTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeConnectionTest, ReadsTheSlotAndTheDestinationsClass)
{
    // The class stands in one source and its member function in the other, as with a header and
    // its implementation.
    const SourceIndex index({{"view.h", "class View {};"}, {"view.cpp", GetParam().source}});
    std::set<std::string> connections;
    for (const CodeConnection& connection : ScanCodeConnections(index))
        connections.insert((connection.owner.empty() ? "?" : connection.owner) + "::" + connection.slot);
    // Equality fails on an extra connection as well as on a missing one. The set drops order and
    // repeats, so neither is tested.
    EXPECT_EQ(connections, GetParam().connections);
}

INSTANTIATE_TEST_SUITE_P(Calls, CodeConnectionTest, ::testing::ValuesIn(kCodeCases),
                         [](const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Velmara::Tessaro::SlotCheck
