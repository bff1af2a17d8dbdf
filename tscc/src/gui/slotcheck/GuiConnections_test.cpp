/*
 * Feeds small GUI texts to ReadGuiTexts and compares what comes back with expected lines. The
 * table cases turn each connection and titled element into one line of text and compare them as
 * sets. A slider's type and view do not show in those lines, so a separate test reads them from
 * the record.
 */
#include "tscc/src/gui/slotcheck/GuiConnections.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {
namespace {

// One row of the table. Since the expectations are sets, neither the order of the records nor a
// repeated one makes a case fail; a missing or an extra line does.
struct GuiCase {
    const char* name;
    std::vector<GuiText> files;
    std::set<std::string> connections;  // "file: destination -> slot", a broadcast's destination in []
    std::set<std::string> titled;       // "file: title (element)"
};

// GoogleTest finds this function by argument lookup and shows the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const GuiCase& c, std::ostream* os)
{
    *os << c.name;
}

// Some expectations rest on what is absent. The connect inside an XML comment gives no line, and
// "Drop" has a slot but no destination, so it is listed as titled only. KIND and N run in step, so
// there is no EditGroup_2. COUNT is not a whole number, so "Row ${K}" keeps its variable. Popup
// has instances and gives no line under templates.xml, while Unused has none and is read there
// once.
const GuiCase kGuiCases[] = {
    {"ConnectionsOfEveryKind",
     {{"page.xml", R"xml(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <!-- <connect src="A" signal="MouseDownVoid" dest="B" slot="CommentedOut"/> -->
  <components><knob title="Level" type="fader"/><component component="pad" title="Pad"/></components>
  <actions>
    <connect src="A" signal="MouseDownVoid" dest="Level" slot="animate(0, `x`)"/>
    <signal_dispatcher title="Fan" slot_transfered="SignalAllInt"><target title="Pad" slot="Reset"/></signal_dispatcher>
    <multi_connect signal="MixCopied" slot="CopyMix"><src name="A"/><dest name="B"/><dest name="C"/></multi_connect>
    <expression title="E" type="int" evaluate="1" dest="Level" slot="SetValue"/>
    <discrete_param_converter title="D" param="P" type="int" dest="Pad" slot="SetReversed"/>
    <droppresetcomponent title="Drop" slot="0"/>
  </actions>
</rootnode>)xml"}},
     {"page.xml: Level -> animate", "page.xml: Pad -> Reset", "page.xml: B -> CopyMix",
      "page.xml: C -> CopyMix", "page.xml: Level -> SetValue", "page.xml: Pad -> SetReversed"},
     {"page.xml: Level (knob)", "page.xml: Pad (pad)", "page.xml: Fan (signal_dispatcher)",
      "page.xml: E (expression)", "page.xml: D (discrete_param_converter)",
      "page.xml: Drop (droppresetcomponent)", "page.xml: Pad (target)"}},
    {"LoopsAndConstants",
     {{"page.xml", R"xml(<rootnode>
  <constants><string name="MIXER_1" value="Main Mixer"/><string name="MIXER_2" value="Cue Mixer"/></constants>
  <for src="KIND" in="Edit,Clear" src2="N" in2="1,2">
    <connect src="A" signal="S" dest="${KIND} Group" slot="${KIND}Group_${N}($1)"/>
  </for>
  <for src="MIX" from="1" to="2"><connect src="A" signal="S" dest="${MIXER_${MIX}}" slot="CopyMixer"/></for>
  <for src="K" from="0" to="COUNT"><label title="Row ${K}"/></for>
</rootnode>)xml"}},
     {"page.xml: Edit Group -> EditGroup_1", "page.xml: Clear Group -> ClearGroup_2",
      "page.xml: Main Mixer -> CopyMixer", "page.xml: Cue Mixer -> CopyMixer"},
     {"page.xml: Row ${K} (label)"}},
    {"TemplateInstancesTakeTheirValuesAndTheirFile",
     {{"templates.xml", R"xml(<rootnode><templates>
  <template id="Popup">
    <attribute name="NAME" type="string"/><attribute name="BUTTON" type="string" default="Ok"/>
    <button title="${NAME} ${BUTTON}"/>
    <connect src="${NAME} ${BUTTON}" signal="MouseDownVoid" dest="${NAME}" slot="Close"/>
  </template>
  <template id="Unused"><label title="${TEXT} Caption"/></template>
</templates></rootnode>)xml"},
      {"page.xml", R"xml(<rootnode>
  <for src="N" from="1" to="2"><template:Popup NAME="Message ${N}"/></for>
  <template:Popup NAME="Question" BUTTON="Yes"/>
</rootnode>)xml"}},
     {"page.xml: Message 1 -> Close", "page.xml: Message 2 -> Close", "page.xml: Question -> Close"},
     {"page.xml: Message 1 Ok (button)", "page.xml: Message 2 Ok (button)", "page.xml: Question Yes (button)",
      "templates.xml: ${TEXT} Caption (label)"}},
    {"ConstantsOfIncludedFiles",
     {{"gallery/Constants.xml",
       R"xml(<rootnode><constants><string name="PANEL" value="Side Panel"/></constants></rootnode>)xml"},
      {"gallery/Page.xml", R"xml(<rootnode>
  <constants><xmlfile filename="gallery/Constants.xml"/></constants>
  <connect src="A" signal="S" dest="${PANEL}" slot="OpenComponentVoid"/>
</rootnode>)xml"}},
     {"gallery/Page.xml: Side Panel -> OpenComponentVoid"},
     {}},
    {"Broadcasts",
     {{"page.xml", R"xml(<rootnode>
  <connect src="A" signal="S" dest="*" slot="Refresh"/>
  <connect src="A" signal="S" dest="Meter" subname="1" slot="Reset"/>
  <connect src="A" signal="S" dest="Meter" subname="0" slot="Reset"/>
</rootnode>)xml"}},
     {"page.xml: [*] -> Refresh", "page.xml: [Meter] -> Reset", "page.xml: Meter -> Reset"},
     {}},
};

class GuiFileTest : public ::testing::TestWithParam<GuiCase> {};

TEST_P(GuiFileTest, ReadsTheConnectionsAndTheTitledElements)
{
    const GuiCase& c = GetParam();
    const GuiContent content = ReadGuiTexts(c.files);
    std::set<std::string> connections;
    for (const GuiConnection& connection : content.connections) {
        // The brackets keep a broadcast apart from a plain connection with the same destination
        // and slot, such as the two "Meter" lines that differ only in "subname".
        const std::string destination = connection.broadcast ? "[" + connection.destination + "]"
                                                             : connection.destination;
        connections.insert(connection.file + ": " + destination + " -> " + connection.slot);
    }
    std::set<std::string> titled;
    for (const TitledElement& element : content.elements)
        titled.insert(element.file + ": " + element.title + " (" + element.element + ")");
    // EXPECT lets the test go on, so a wrong set of connections does not hide a wrong set of
    // titles.
    EXPECT_EQ(connections, c.connections);
    EXPECT_EQ(titled, c.titled);
}

// The case's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, GuiFileTest, ::testing::ValuesIn(kGuiCases),
                         [](const ::testing::TestParamInfo<GuiCase>& info) { return info.param.name; });

TEST(GuiConnections, ASlidersCompositionIsKept)
{
    // The attributes stand in another order than the one the reader joins them in, so the test
    // shows that they are told apart by name and not by position.
    const GuiContent content = ReadGuiTexts(
        {{"page.xml", R"xml(<rootnode><slider title="S" view="softbar" type="modfader"/></rootnode>)xml"}});
    // ASSERT ends the test here if the count is wrong, before the lines below index the first
    // element.
    ASSERT_EQ(content.elements.size(), 1u);
    EXPECT_EQ(content.elements[0].view, "softbar");
    EXPECT_EQ(content.elements[0].type, "modfader");
}

}  // namespace
}  // namespace Velmara::Tessaro::SlotCheck
