/*
 * Feeds small XML descriptions through USBParameterLoader and checks the resulting parameter map,
 * block table, counter and log lines. Most tests go through the LoaderTest fixture: it writes the
 * XML to a temporary folder, loads it with a newly built context, and keeps the results in members
 * that the test then queries by parameter name. The log counts matter as much as the values,
 * because a dropped parameter or an abandoned element often still lets the load return true. The
 * last groups skip the fixture: they check the quick vendor and product read, and the description
 * files shipped with the application, found through Resources.
 */
#include "tscc/src/Controller/params/USBParameterLoader.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara {
namespace {

// The start tag is left open on purpose: each test appends either further attributes or just the
// closing bracket, and must close the usb element itself.
constexpr const char* kUsb = R"(<usb vendor-id="0x7E55" product-id="0xE504" sku="TSLOFT")";

// Loads description files written into a temporary folder.
class LoaderTest : public ::testing::Test {
protected:
    // Wraps the body in the "rootnode" element the loader requires. Each call writes to the same
    // file name, so a second load within a test replaces the first description.
    bool Load(const std::string& body, std::int32_t firstId = 100)
    {
        const std::string path = mFolder.WriteFile("model/param.xml", "<rootnode>" + body + "</rootnode>");
        return LoadFile(path, firstId);
    }
    // Builds a new context and loader for each load and passes keep as false, so parameters and
    // blocks of an earlier load in the same test are emptied. The loader takes the counter by
    // reference; after the call mCounter holds the next free identifier, which tests can check.
    bool LoadFile(const std::string& path, std::int32_t firstId = 100)
    {
        JuceVelmaraLib::DeclarativeUI::SShared shared;
        USBParameterLoader loader(shared);
        mCounter = firstId;
        return loader.LoadXML(path, mUsbInfo, mParameters, mBlocks, mCounter, false);
    }
    // Searches by name because the map is keyed by identifier. The reference points into
    // mParameters, so it must not be used after another load. An unknown name throws, which
    // GoogleTest reports as a failure of the running test; use Has to check that a parameter is
    // absent.
    const USBParameter& ByName(const std::string& name) const
    {
        for (const auto& [id, parameter] : mParameters)
            if (parameter.mName == name)
                return parameter;
        throw std::out_of_range(name);
    }
    bool Has(const std::string& name) const
    {
        for (const auto& [id, parameter] : mParameters)
            if (parameter.mName == name)
                return true;
        return false;
    }

    // GoogleTest builds a new fixture for each test, so captured lines do not carry over between
    // tests. Within one test they add up over its loads, which is why some expected counts cover
    // several calls.
    Testing::LogCapture mLog{"parameters", "param"};
    Testing::TempFolder mFolder;
    UsbIdentification mUsbInfo;
    ParameterMap mParameters;
    BlockTable mBlocks;
    std::int32_t mCounter = 0;
};

// Items of a memory block give no position of their own: the loader derives item number and offset
// from their order. Reordering the elements in a description therefore changes the layout the
// parameters are mapped to.
TEST_F(LoaderTest, MemoryBlockLaysItsItemsOutInOrder)
{
    ASSERT_TRUE(Load(std::string(kUsb) + R"( velmara-product-id="12">
        <interface interface-id="0" type="audio-control">
          <memory-block block-id="2" entity-id="5" poll-frequency="slowest">
            <param name="A" paramid="next" item-size="8"/>
            <param name="B" paramid="next" item-size="16"/>
            <param name="C" paramid="next" item-size="8"/>
          </memory-block>
        </interface></usb>)"));
    // The vendor number is kept as the text written in the file, while the velmara-product-id is
    // converted to a number.
    EXPECT_EQ(mUsbInfo.mVendorId, "0x7E55");
    EXPECT_EQ(mUsbInfo.mVelmaraProductId, 12);
    // Item numbers start at 1 and offsets are running sums of the sizes in bits: A at 0, B at 0 +
    // 8 = 8, C at 8 + 16 = 24. The block then ends at 24 + 8 = 32, the size expected further down.
    const struct {
        const char* name;
        std::int32_t id, itemId, offset;
    } expected[] = {{"A", 100, 1, 0}, {"B", 101, 2, 8}, {"C", 102, 3, 24}};
    for (const auto& e : expected) {
        const USBParameter& parameter = ByName(e.name);
        EXPECT_EQ(parameter.mId, e.id) << e.name;
        EXPECT_EQ(parameter.mItemId, e.itemId) << e.name;
        EXPECT_EQ(parameter.mItemOffset, e.offset) << e.name;
        EXPECT_EQ(parameter.GetType(), USBParameterType::Memory);
        // The block number goes into the high byte of the address: 2 * 256 = 0x200. All three
        // items share this address and differ in item number and offset; the entity is inherited
        // from the block.
        EXPECT_EQ(parameter.mAddress.mAddress, 0x200u);
        EXPECT_EQ(parameter.mAddress.mEntityId, 5u);
    }
    // An assertion that stops the test, since the next line dereferences begin(), which is
    // undefined for an empty table.
    ASSERT_EQ(mBlocks.size(), 1u);
    const BlockInfo& block = mBlocks.begin()->second;
    EXPECT_EQ(block.mSize, 32u);
    // The word "slowest" is stored as 32; the equality with the block size above is a coincidence
    // of this example.
    EXPECT_EQ(block.mPollFrequency, 32u);
    EXPECT_EQ(block.mParameterIds, (std::vector<std::uint32_t>{100, 101, 102}));
    // Three uses of "next" starting at 100 leave the counter at 103, the next identifier to hand
    // out.
    EXPECT_EQ(mCounter, 103);
}

// Each parameter type reads its own set of addressing attributes, so one interface holds a sample
// of each. The entity element at the end checks how an enclosing scope supplies the entity to its
// children.
TEST_F(LoaderTest, AddressingAttributesOfEachType)
{
    ASSERT_TRUE(Load(std::string(kUsb) + R"(>
        <interface interface-id="1" type="audio-control">
          <param name="Clock" paramid="next" type="clock" entity-id="40" clock-ids="10,0x20,ff"/>
          <param name="Vol" paramid="next" entity-id="10" control-selector="FU_VOLUME_CONTROL"
                 channel-number-left="1" channel-number-right="2" poll-frequency="fast"/>
          <param name="Odd" paramid="next" entity-id="10" control-selector="7" channel-number="0"/>
          <param name="Mem" paramid="next" type="memory" control-selector="2" channel-number="3"
                 bytesize="4" exportableparam="true"/>
          <param name="Req" paramid="next" type="vendor" request="300" index="70000" value="5"
                 recipient="endpoint" send-to-device="false"/>
          <entity entity-id="12">
            <param name="Inner" paramid="next" control-selector="FU_MUTE_CONTROL" channel-number="1"/>
            <param name="Twice" paramid="next" entity-id="3" control-selector="FU_MUTE_CONTROL" channel-number="1"/>
          </entity>
        </interface></usb>)"));
    // Clock identifiers are read as hexadecimal with or without the prefix: "10" gives 16, "0x20"
    // gives 32 and "ff" gives 255.
    EXPECT_EQ(ByName("Clock").mClockIds, (std::vector<std::uint32_t>{16, 32, 255}));
    EXPECT_EQ(ByName("Clock").mAddress.mEntityId, 40u);
    EXPECT_EQ(ByName("Vol").mControl, 0x0202);
    // With a left and a right channel given, the left one becomes the main channel and the right
    // one is stored separately.
    EXPECT_EQ(ByName("Vol").mChannel, 1);
    EXPECT_EQ(ByName("Vol").mChannelRight, 2);
    EXPECT_EQ(ByName("Vol").mPollFrequency, 4);
    // A selector written as a number instead of a known name ends up as 0, yet the parameter is
    // still taken into the map.
    EXPECT_EQ(ByName("Odd").mControl, 0);
    const USBParameter& memory = ByName("Mem");
    // Without a block number, a memory parameter composes its address from selector and channel: 2
    // * 256 + 3 = 0x0203.
    EXPECT_EQ(memory.mAddress.mAddress, 0x0203u);
    // Item sizes are in bits, so a bytesize of 4 becomes 32, while the raw value itself is
    // allocated with 4 bytes.
    EXPECT_EQ(memory.mItemSize, 32);
    EXPECT_EQ(memory.mValue.GetType(), ParamValue::kType_Raw);
    EXPECT_EQ(memory.mValue.GetDataByteSize(), 4u);
    EXPECT_TRUE(memory.HasFlag(kFlagExportable));
    const USBParameter& request = ByName("Req");
    // Values too large for their request field are cut to its width and not refused: 300 keeps its
    // low 8 bits and becomes 44, and 70000 keeps its low 16 bits and becomes 4464.
    EXPECT_EQ(request.mAddress.mRequest, 300 & 0xFF);
    EXPECT_EQ(request.mAddress.mIndex, 70000 & 0xFFFF);
    EXPECT_EQ(request.mAddress.mRecipient, 3);
    EXPECT_FALSE(request.mSendToDevice);
    // Inner names no entity and takes 12 from the enclosing element. Twice names its own although
    // the scope already sets one; it is dropped and logged, and does not override the scope.
    EXPECT_EQ(ByName("Inner").mAddress.mEntityId, 12u);
    EXPECT_FALSE(Has("Twice"));
    EXPECT_EQ(mLog.LinesWith("audio control Twice redefines entity id").size(), 1u);
}

// The counter follows explicit identifiers as well as "next", so the order of elements in the file
// decides which numbers are handed out.
TEST_F(LoaderTest, RangesOfIdentifiersAndTheCounter)
{
    ASSERT_TRUE(Load(R"(<internal>
        <param name="BASE_Level" from_paramid="20" nb_paramid="4"/>
        <param name="BASE_After" paramid="next"/>
        <param name="BASE_Hex" paramid="0x30"/>
        <param name="BASE_Octal" paramid="010"/>
        <param name="BASE_Again" paramid="next"/>
        <param name="BASE_Clash" paramid="0x30"/>
        <param name="BASE_NoId"/>
      </internal>)",
                     0));
    // A range yields one copy per identifier, with a suffix counted from 1: BASE_Level1 has 20 and
    // BASE_Level4 has 23. The counter then stands at 24, which BASE_After takes.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ByName("BASE_Level" + std::to_string(i)).mId, 19 + i);
    EXPECT_EQ(ByName("BASE_After").mId, 24);
    EXPECT_EQ(ByName("BASE_Hex").mId, 48);
    // The base is detected from the prefix, so a leading zero means octal: "010" is 8, not 10.
    EXPECT_EQ(ByName("BASE_Octal").mId, 8);
    // An explicit identifier can also move the counter backwards: after 8, "next" gives 9,
    // although 24 and 48 were used before.
    EXPECT_EQ(ByName("BASE_Again").mId, 9);
    // On a duplicate identifier the parameter already in the map stays and the newcomer is dropped
    // with a log line; the load as a whole still succeeds.
    EXPECT_EQ(mParameters.at(48).mName, "BASE_Hex");
    EXPECT_EQ(mLog.LinesWith("Param Id 48 already exists!").size(), 1u);
    EXPECT_FALSE(Has("BASE_NoId"));
    EXPECT_EQ(mLog.LinesWith("[XML] Error in param ids for node BASE_NoId").size(), 1u);
}

// Interface types are matched with their exact case: "hid" is accepted elsewhere in these tests,
// "Hid" is not. Unlike a faulty parameter, an unknown type makes the whole load return false.
TEST_F(LoaderTest, WronglyCasedInterfaceTypeFailsTheLoad)
{
    EXPECT_FALSE(Load(std::string(kUsb) + R"(>
        <interface interface-id="0" type="audio-control">
          <param name="Kept" paramid="next" entity-id="1" control-selector="FU_MUTE_CONTROL" channel-number="0"/>
        </interface>
        <interface interface-id="1" type="Hid"><param name="Lost" paramid="next" report-id="1" item-size="8"/></interface>
        </usb><internal><param name="BASE_X" paramid="1"/></internal>)"));
    // A failed load does not roll back. What was read before the unknown interface stays in the
    // map, while the later "internal" element is not read, so a caller must check the result
    // before using the maps.
    EXPECT_TRUE(Has("Kept"));
    EXPECT_FALSE(Has("Lost"));
    EXPECT_FALSE(Has("BASE_X"));
    EXPECT_EQ(mLog.LinesWith("Could not create interface from node with type : Hid").size(), 1u);
}

// The item-id "x1" is not a number, and the resulting exception ends the whole usb element, not
// just the one parameter. It is caught at that level, so "internal" is still read and the load
// returns true; the log line is the visible sign of the loss.
TEST_F(LoaderTest, ErrorInsideUsbAbandonsTheRestOfIt)
{
    EXPECT_TRUE(Load(std::string(kUsb) + R"(>
        <interface interface-id="0" type="audio-control">
          <memory-block block-id="1">
            <param name="Before" paramid="next" item-size="8"/>
            <param name="Bad" paramid="next" item-size="8" item-id="x1"/>
            <param name="After" paramid="next" item-size="8"/>
          </memory-block>
        </interface></usb>
        <internal><param name="BASE_Still" paramid="1"/></internal>)"));
    EXPECT_TRUE(Has("Before"));
    EXPECT_FALSE(Has("After"));
    EXPECT_TRUE(Has("BASE_Still"));
    EXPECT_EQ(mLog.LinesWith("Exception loading XML USB node").size(), 1u);
}

// Three ways to fail: no file, well-formed XML with a different root element, and XML that breaks
// off. All return false and are told apart by their log lines.
TEST_F(LoaderTest, FilesThatCannotBeRead)
{
    EXPECT_FALSE(LoadFile(mFolder / "missing.xml"));
    EXPECT_EQ(mLog.LinesWith("[XML] File not existing ").size(), 1u);
    EXPECT_FALSE(LoadFile(mFolder.WriteFile("other.xml", "<other/>")));
    EXPECT_EQ(mLog.LinesWith(" Error on opening XML document ").size(), 1u);
    EXPECT_FALSE(LoadFile(mFolder.WriteFile("broken.xml", "<rootnode><usb")));
    // The count is the total over the three loads of this test, since they share one log capture.
    EXPECT_EQ(mLog.LinesWith("[XML] Error on parse file ").size(), 2u);
}

// One item that is not numeric refuses the whole sample-rate parameter, not just that item, while
// the load goes on and still returns true.
TEST_F(LoaderTest, NonNumericRateItemsAreRefusedAtLoad)
{
    EXPECT_TRUE(Load(std::string(kUsb) + R"(>
        <interface interface-id="0" type="audio-control">
          <param name="Sample Rate" paramid="next" type="sample-rate" entity-id="41">
            <item text="44100"/><item text="fast"/>
          </param>
          <param name="Good Rate" paramid="next" type="sample-rate" entity-id="42">
            <item text="44100"/><item text="48000"/>
          </param>
        </interface>
        <interface interface-id="2" type="ASIO">
          <param name="Buffer Size" paramid="next"><item text="Auto"/><item text="64"/></param>
        </interface></usb>)"));
    EXPECT_FALSE(Has("Sample Rate"));
    EXPECT_EQ(mLog.LinesWith("item \"fast\" of a sample-rate or buffer-size list is not a number").size(),
              1u);
    // The normalised value 1.0 selects the last item of the list, whose text is converted to the
    // number 48000.
    EXPECT_EQ(ByName("Good Rate").GetScaledValue(1.0f), 48000.0f);
    // "Auto" is accepted in a buffer-size list even though it is not numeric, so both items are
    // kept.
    EXPECT_EQ(ByName("Buffer Size").mItems.size(), 2u);
}

// Items can come from a named list defined at the root, from the parameter's own children, or from
// loops expanded while reading. The load must resolve all of them before it decides whether a
// parameter has items.
TEST_F(LoaderTest, ItemsFromSharedListsLoopsAndOwnChildren)
{
    ASSERT_TRUE(Load(R"(<item_list name="Modes"><item text="Off"/><item text="On"/></item_list>
        <internal>
          <param name="BASE_Shared" paramid="next"><item_list name="Modes"/></param>
          <param name="BASE_Own" paramid="next"><item_list name="Missing"/><item text="X"/></param>
          <param name="BASE_None" paramid="next"><item_list name="Missing"/></param>
          <param name="BASE_Loop" paramid="next"><for src="N" from="1" to="3"><item text="N kHz"/></for></param>
          <for src="K" from="1" to="2"><param name="BASE_Gain K" paramid="next"/></for>
        </internal>)",
                     0));
    EXPECT_EQ(ByName("BASE_Shared").mItems, (std::vector<std::string>{"Off", "On"}));
    EXPECT_TRUE(ByName("BASE_Shared").mIsDiscrete);
    // An unknown list name is tolerated as long as the parameter has items of its own. BASE_None
    // has nothing else and is dropped.
    EXPECT_EQ(ByName("BASE_Own").mItems, (std::vector<std::string>{"X"}));
    EXPECT_FALSE(Has("BASE_None"));
    // Loop bounds are inclusive and the loop variable is replaced inside the text: from 1 to 3, "N
    // kHz" becomes "1 kHz", "2 kHz" and "3 kHz". The second loop does the same to a parameter
    // name, giving one parameter per pass.
    EXPECT_EQ(ByName("BASE_Loop").mItems, (std::vector<std::string>{"1 kHz", "2 kHz", "3 kHz"}));
    EXPECT_TRUE(Has("BASE_Gain 1"));
    EXPECT_TRUE(Has("BASE_Gain 2"));
}

// Covers the attributes of "internal" parameters where one overrides another, or where a default
// applies.
TEST_F(LoaderTest, ApplicationAttributesDefaultsAndData)
{
    ASSERT_TRUE(Load(R"(<internal>
        <param name="BASE_Trim" paramid="next" mapping-min="-12" mapping-max="12" defaultvalmapped="0"
               savedinglobalpref="true" savedindevicepref="true" resetable="0.5" unit="dB"/>
        <param name="BASE_Text" paramid="next" valtype="string" defaultval="abc" data="ab" data-size="4"/>
        <param name="BASE_Long" paramid="next" data="abcdef" data-size="2" resetable="0"/>
        <param name="BASE_Odd" paramid="next" valtype="number"/>
      </internal>)",
                     0));
    const USBParameter& trim = ByName("BASE_Trim");
    // The mapped default is converted to the normalised range: (0 - (-12)) / (12 - (-12)) = 0.5.
    // The current value starts from the same number.
    EXPECT_FLOAT_EQ(trim.mDefaultNormalised, 0.5f);
    EXPECT_FLOAT_EQ(trim.mValue.GetFloat(), 0.5f);
    // When both preference attributes are set, the device one wins and the global flag stays
    // clear, so a parameter is not marked for both stores.
    EXPECT_TRUE(trim.HasFlag(kFlagSavedInDevicePref));
    EXPECT_FALSE(trim.HasFlag(kFlagSavedInGlobalPref));
    // No exportableparam is written here: parameters of "internal" are exportable unless they opt
    // out.
    EXPECT_TRUE(trim.HasFlag(kFlagExportable));
    // "resetable" is read as a number and counts as true when it is not zero, so 0.5 enables it
    // and 0 on BASE_Long does not.
    EXPECT_TRUE(trim.mResetable);
    EXPECT_EQ(trim.mUnit, "dB");
    const USBParameter& text = ByName("BASE_Text");
    EXPECT_EQ(text.mValType, ValType::String);
    // Data shorter than data-size is filled with zero bytes: "ab" becomes four bytes. The expected
    // string needs its explicit length, as the constructor from plain text would stop at the first
    // zero. The default value is kept apart, with its own 3 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.mValue.GetData()), 4), std::string("ab\0\0", 4));
    EXPECT_EQ(text.mDataSize, 4);
    EXPECT_EQ(text.mDefaultValue.GetDataByteSize(), 3u);
    // data-size is a minimum, not a limit: six characters with a size of 2 are kept uncut.
    EXPECT_EQ(ByName("BASE_Long").GetValueAsString(), "abcdef");
    EXPECT_FALSE(ByName("BASE_Long").mResetable);
    // An unknown valtype is logged and stored as None, but the parameter is still defined.
    EXPECT_EQ(ByName("BASE_Odd").mValType, ValType::None);
    EXPECT_EQ(mLog.LinesWith("Unknown valtype (number) for parameter BASE_Odd").size(), 1u);
}

// The import options: every one on a parameter of "internal", only the clock one on a typed
// parameter of "usb"; each sets its own flag and leaves the parameter exported.
TEST_F(LoaderTest, ImportOptionAttributesSetTheirFlags)
{
    // Wired carries the audio and MIDI options on a typed device parameter, where they are ignored
    // without dropping it. Thru uses "1" where the others use "true", as both spellings must set a
    // flag.
    ASSERT_TRUE(Load(std::string(kUsb) + R"( velmara-product-id="12">
        <interface interface-id="0" type="audio-control">
          <param name="Rate" paramid="next" type="sample-rate" entity-id="40" exportableparam="true"
                 optional-clock-import="true"/>
          <param name="Wired" paramid="next" type="sample-rate" entity-id="41" exportableparam="true"
                 optional-audio-import="true" optional-midi-import="true"/>
        </interface></usb>
      <internal>
        <param name="Pad" paramid="next" optional-audio-import="true"/>
        <param name="Thru" paramid="next" optional-midi-import="1"/>
        <param name="Word" paramid="next" optional-clock-import="true"/>
        <param name="Fader" paramid="next" optional-clock-import="false"/>
      </internal>)"));
    const struct {
        const char* name;
        std::uint32_t flags;
    } expected[] = {
        {"Rate", kFlagOptionalClockImport}, {"Wired", 0},
        {"Pad", kFlagOptionalAudioImport},  {"Thru", kFlagOptionalMidiImport},
        {"Word", kFlagOptionalClockImport}, {"Fader", 0},
    };
    // Masks out the unrelated flags, so that a row expecting 0 proves that no import option was
    // set, even though the exportable flag is.
    constexpr std::uint32_t kImportFlags = kFlagOptionalAudioImport | kFlagOptionalMidiImport |
                                           kFlagOptionalClockImport;
    for (const auto& e : expected) {
        const USBParameter& parameter = ByName(e.name);
        EXPECT_EQ(parameter.mFlags & kImportFlags, e.flags) << e.name;
        EXPECT_TRUE(parameter.HasFlag(kFlagExportable)) << e.name;
    }
}

// A parameter's style is looked up whenever it names one, and none is known to the loader: the
// look-up fails and ends the element holding it.
TEST_F(LoaderTest, AStyledParameterEndsItsElement)
{
    // The exception from the failed look-up is caught at the "internal" element, so the load still
    // returns true: BASE_G, inserted before it, remains, and BASE_I behind it is not reached.
    EXPECT_TRUE(Load(R"(<internal>
        <param name="BASE_G" paramid="1"/>
        <param name="BASE_H" paramid="2" predefined-style="any"/>
        <param name="BASE_I" paramid="3"/>
      </internal>)",
                     0));
    EXPECT_TRUE(Has("BASE_G"));
    EXPECT_FALSE(Has("BASE_H"));
    EXPECT_FALSE(Has("BASE_I"));
    EXPECT_EQ(mLog.LinesWith("Exception loading XML Internal node").size(), 1u);
}

// What each attribute look-up answers where a parameter's attributes repeat, differ from the
// loader's names by case or a suffix, or come beside a style: one element per row.
TEST_F(LoaderTest, AttributesAreReadByTheirExactNameAndFirstOccurrence)
{
    // Each row holds one element and the complete outcome expected from it, including fields the
    // row leaves at their defaults: empty texts, size 0, a normalised default of 0.5 and the
    // exportable flag.
    const struct {
        const char* what;
        const char* element;
        const char* name;
        std::int32_t id;
        const char* displayName;
        const char* unit;
        std::int32_t dataSize;
        float defaultNormalised;
        std::uint32_t flags;
    } cases[] = {
        {"repeated attributes: the first stands",
         R"(<param name="BASE_A" name="BASE_B" paramid="3" paramid="4" defaultvalnorm="0.25"
                   defaultvalnorm="0.75" unit="dB" unit="Hz" savedinpreset="true" savedinpreset="false"/>)",
         "BASE_A", 3, "", "dB", 0, 0.25f, kFlagSavedInPreset | kFlagExportable},
        {"other cases and suffixes of the names are not read",
         R"(<param name="BASE_C" paramid="5" Unit="dB" units="dB" DATASIZE="4" datasizes="4"
                   defaultvalnorm_="0.1" Exportableparam="false" display_names="X"/>)",
         "BASE_C", 5, "", "", 0, 0.5f, kFlagExportable},
        {"datasize is read before data-size, empty texts are texts",
         R"(<param name="BASE_D" paramid="6" data-size="8" datasize="2" unit="" exportableparam="false"/>)",
         "BASE_D", 6, "", "", 2, 0.5f, 0},
        {"a display name and flags written before the name",
         R"(<param display_name="Shown" cascadupdateparam="1" forcedimport="true" name="BASE_E" paramid="7"/>)",
         "BASE_E", 7, "Shown", "", 0, 0.5f, kFlagExportable | kFlagCascadeUpdate | kFlagForcedImport},
        {"a range's copies keep the first count",
         R"(<param name="BASE_F" from_paramid="10" nb_paramid="2" nb_paramid="5" singleid="3"/>)", "BASE_F2",
         11, "", "", 0, 0.5f, kFlagExportable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each load empties the map first, so one row's parameter cannot satisfy the next row's
        // look-up.
        ASSERT_TRUE(Load(std::string("<internal>") + c.element + "</internal>", 0));
        const USBParameter& parameter = ByName(c.name);
        EXPECT_EQ(parameter.mId, c.id);
        EXPECT_EQ(parameter.mDisplayName, c.displayName);
        EXPECT_EQ(parameter.mUnit, c.unit);
        EXPECT_EQ(parameter.mDataSize, c.dataSize);
        EXPECT_FLOAT_EQ(parameter.mDefaultNormalised, c.defaultNormalised);
        // Compares the whole flag word and not single bits, so an unexpected extra flag fails the
        // row too.
        EXPECT_EQ(parameter.mFlags, c.flags);
    }
    EXPECT_EQ(mParameters.size(), 2u);  // the last row's two copies, not five
    // An attribute such as singleid is carried into the copies of a range; here it is checked on
    // the first one.
    EXPECT_EQ(ByName("BASE_F1").mSingleId, 3);
    EXPECT_EQ(mLog.LinesWith("Error").size(), 0u);
}

// The same on device parameters, whose addressing attributes are read by type.
TEST_F(LoaderTest, DeviceAttributesAreReadByTheirExactNameAndFirstOccurrence)
{
    // The attributes differing by case or suffix, "Channel-number" and "item-sizes", sit next to
    // the proper ones and must not influence them. The repeated type matters most, because it
    // decides which other attributes are read at all.
    ASSERT_TRUE(Load(std::string(kUsb) + R"(>
        <interface interface-id="1" type="audio-control">
          <param name="Vol" paramid="next" entity-id="10" entity-id="11" control-selector="FU_VOLUME_CONTROL"
                 control-selector="FU_MUTE_CONTROL" channel-number="1" channel-number="2" Channel-number="3"
                 poll-frequency="fast" poll-frequency="slowest"/>
          <param name="Mem" paramid="next" type="memory" type="vendor" block-id="2" block-id="3"
                 item-size="8" item-size="16" item-sizes="32" item-name="Gain" item-name="Other"/>
          <param name="Req" paramid="next" type="vendor" request="3" request="4" index="5" value="6"
                 value="7" recipient="device" recipient="endpoint" send-to-device="false"
                 send-to-device="true"/>
        </interface>
        <interface interface-id="2" type="hid">
          <param name="Key" paramid="next" report-id="9" report-id="8" item-size="4" item-id="2" item-id="5"/>
        </interface></usb>)"));
    const USBParameter& volume = ByName("Vol");
    EXPECT_EQ(volume.mAddress.mEntityId, 10u);
    EXPECT_EQ(volume.mControl, 0x0202);
    EXPECT_EQ(volume.mChannel, 1);
    EXPECT_EQ(volume.mPollFrequency, 4);
    const USBParameter& memory = ByName("Mem");
    EXPECT_EQ(memory.GetType(), USBParameterType::Memory);
    // The first block-id, 2, gives 2 * 256 = 0x200; the second would have given 0x300.
    EXPECT_EQ(memory.mAddress.mAddress, 0x200u);
    EXPECT_EQ(memory.mItemSize, 8);
    EXPECT_EQ(memory.mItemName, "Gain");
    const USBParameter& request = ByName("Req");
    EXPECT_EQ(request.mAddress.mRequest, 3);
    EXPECT_EQ(request.mAddress.mValue, 6);
    // The recipient "device" is stored as 0, where "endpoint" gives 3.
    EXPECT_EQ(request.mAddress.mRecipient, 0);
    EXPECT_FALSE(request.mSendToDevice);
    const USBParameter& key = ByName("Key");
    // For a hid parameter the report number itself becomes the address, with no shift into the
    // high byte.
    EXPECT_EQ(key.mAddress.mAddress, 9u);
    EXPECT_EQ(key.mItemId, 2);
    EXPECT_EQ(mLog.LinesWith("Error").size(), 0u);
}

// An include is read in place, at the point where it stands, and shares the counter with the
// including file. Its file name is relative to the folder of the file that holds it, so
// "deep/last.xml" is looked for below model/parts.
TEST_F(LoaderTest, IncludedFilesResolveAgainstTheirOwnFolderAndNestBoundedly)
{
    mFolder.WriteFile("model/parts/more.xml", R"(<rootnode><internal>
        <param name="BASE_More" paramid="next"/>
        <xmlfile_parameters title="deeper" filename="deep/last.xml"/>
      </internal></rootnode>)");
    mFolder.WriteFile(
        "model/parts/deep/last.xml",
        R"(<rootnode><internal><param name="BASE_Last" paramid="next"/></internal></rootnode>)");
    // Includes itself, so only the depth limit ends the recursion. It defines no parameters, which
    // keeps it from using up identifiers or causing duplicates.
    mFolder.WriteFile("model/self.xml", R"(<rootnode><internal>
        <xmlfile_parameters title="again" filename="self.xml"/>
      </internal></rootnode>)");
    ASSERT_TRUE(Load(R"(<internal>
        <param name="BASE_First" paramid="next"/>
        <xmlfile_parameters title="more" filename="parts\more.xml"/>
        <param name="BASE_Then" paramid="next"/>
        <xmlfile_parameters title="loop" filename="self.xml"/>
      </internal>)",
                     0));
    // The identifiers show the reading order: BASE_First takes 0, the included file 1, the file
    // nested in it 2, and only then does the outer file go on with 3. The backslash in the
    // include's name is accepted as a folder separator.
    EXPECT_EQ(ByName("BASE_More").mId, 1);
    EXPECT_EQ(ByName("BASE_Last").mId, 2);
    EXPECT_EQ(ByName("BASE_Then").mId, 3);
    // Each level includes just one file, so the refusal at the limit is logged once, and the load
    // still returns true.
    EXPECT_EQ(mLog.LinesWith("nested deeper than").size(), 1u);
}

// A missing file name ends the "internal" element like an exception does: the parameter behind the
// include is lost, yet the load returns true.
TEST_F(LoaderTest, IncludeWithoutFileNameIsAnError)
{
    EXPECT_TRUE(Load(
        R"(<internal><xmlfile_parameters title="x"/><param name="BASE_Lost" paramid="1"/></internal>)", 0));
    EXPECT_FALSE(Has("BASE_Lost"));
    EXPECT_EQ(mLog.LinesWith("Node x havn't filename attribute.").size(), 1u);
}

TEST(LoadOnlyUsbIds, ReadsNumbersWithAutomaticBase)
{
    Testing::LogCapture log({"parameters"});
    Testing::TempFolder folder;
    std::int32_t vendor = 0;
    std::int32_t product = 0;
    EXPECT_TRUE(USBParameterLoader::LoadOnlyUsbIds(
        folder.WriteFile("a.xml", R"(<rootnode><usb vendor-id="0x7E55" product-id="010"/></rootnode>)"),
        vendor, product));
    // The base follows the prefix, as for parameter identifiers: 0x7E55 is 32341 and "010" is
    // octal 8.
    EXPECT_EQ(vendor, 32341);
    EXPECT_EQ(product, 8);
    // A file without a "usb" element gives false and logs an error.
    EXPECT_FALSE(
        USBParameterLoader::LoadOnlyUsbIds(folder.WriteFile("b.xml", "<rootnode/>"), vendor, product));
    EXPECT_EQ(log.LinesWith("]  Error on parse file ").size(), 1u);  // the error-site line
    EXPECT_FALSE(USBParameterLoader::LoadOnlyUsbIds(folder / "none.xml", vendor, product));
    // A head the quick read leaves alone is parsed whole, entities and all.
    EXPECT_TRUE(USBParameterLoader::LoadOnlyUsbIds(
        folder.WriteFile("c.xml", R"(<rootnode><usb vendor-id="&#x30;x10" product-id="2"/></rootnode>)"),
        vendor, product));
    // The character reference stands for "0", so the attribute reads "0x10", which is 16. The
    // value is right only if references are resolved before the number is converted.
    EXPECT_EQ(vendor, 16);
    EXPECT_EQ(product, 2);
}

// Guards the quick read against the real files: its result must equal what a complete parse of the
// same file gives.
TEST(LoadOnlyUsbIds, ShippedDescriptionsGiveTheIdsOfTheirWholeParse)
{
    for (const char* model : {"TS2", "TSLoft", "TSOctavo", "TSRack16"}) {
        SCOPED_TRACE(model);
        const std::string file = std::string("devices/") + model + "/param.xml";
        std::string folder;
        ASSERT_TRUE(Resources::GetInstance()->FindFile(file, folder)) << file;
        // FindFile fills in the folder under which the relative name was found, so the two are
        // joined to get the full path.
        const std::string path = folder + "/" + file;
        const auto parsed = JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(path);
        ASSERT_NE(parsed, nullptr);
        const auto* usb = parsed->GetDocument().first_node("rootnode")->first_node("usb");
        ASSERT_NE(usb, nullptr);
        // Starting at -1 makes a number that was not filled in show up as a mismatch.
        std::int32_t vendor = -1;
        std::int32_t product = -1;
        ASSERT_TRUE(USBParameterLoader::LoadOnlyUsbIds(path, vendor, product));
        // Base 0 lets std::stoi detect hexadecimal and octal prefixes, matching how the loader
        // reads these numbers.
        EXPECT_EQ(vendor, std::stoi(usb->first_attribute("vendor-id")->value(), nullptr, 0));
        EXPECT_EQ(product, std::stoi(usb->first_attribute("product-id")->value(), nullptr, 0));
    }
}

// Ties the shipped base file to the names and identifiers expected of it; renaming or renumbering
// a parameter there fails this test.
TEST(ApplicationParameters, ShippedFileDefinesTheBaseParameters)
{
    Testing::LogCapture log({"parameters"});
    USBParameterSet set;
    ASSERT_TRUE(set.LoadBaseParameters());
    EXPECT_TRUE(set.IsBaseLoaded());
    // Identifier 99 must belong to the sentinel, and the loop below requires each listed parameter
    // to have a smaller one. A new parameter placed ahead of them can shift those numbered with
    // "next".
    EXPECT_EQ(set.GetParam(99).mName, "BASE_ImportFromFileSentinel");
    for (const char* name :
         {"BASE_Device Selection", "BASE_AnyConnected", "BASE_Show_Loading_Screen", "BASE_UpdatesEnabled",
          "BASE_Size", "BASE_Language", "BASE_ImportingPreset", "BASE_ImportAudio", "BASE_ImportMidi",
          "BASE_ImportClock", "BASE_ShowErrorPopup", "BASE_ErrorPopupMessage"})
        EXPECT_LT(set.GetParam(std::string(name)).mId, 99) << name;
    EXPECT_TRUE(set.GetParam(std::string("BASE_UpdatesEnabled")).HasFlag(kFlagSavedInGlobalPref));
    EXPECT_EQ(set.GetParam(std::string("BASE_ErrorPopupMessage")).mValue.GetDataByteSize(), 1024u);
    EXPECT_TRUE(log.LinesWith("[XML] Parse file OK").size() >= 1u);
}

// The application core looks these up by name on every model it loads.
TEST(ApplicationParameters, EveryShippedModelDefinesTheParametersTheCoreLooksUp)
{
    for (const char* model : {"TS2", "TSLoft", "TSOctavo", "TSRack16"}) {
        const std::string file = std::string("devices/") + model + "/param.xml";
        std::string folder;
        ASSERT_TRUE(Resources::GetInstance()->FindFile(file, folder)) << file;
        // A new set for each model, so that a name defined by one model cannot hide its absence
        // from the next.
        USBParameterSet set;
        ASSERT_TRUE(set.LoadDeviceParameters(folder + "/" + file)) << model;
        for (const char* name : {"ASIO Enabled", "Currently Upgrading", "IsInit"})
            EXPECT_NO_THROW(set.GetParam(std::string(name))) << model << ": " << name;
    }
}

}  // namespace
}  // namespace Velmara
