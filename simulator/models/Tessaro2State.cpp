/*
 * Holds the layout of the state block and the rules by which a write changes it. FieldOf turns a
 * field number into offset, width, sign and stride, which GetField and SetField use to reach the
 * bytes. ApplyWrite looks up unit, index and sub-index in Addresses, checks the payload length and
 * carries out the entry's action, which may depend on fields already in the block. It touches only
 * the caller's block and settings, so storing them and acting on the restart flag is left to the
 * caller.
 */
#include "simulator/models/Tessaro2State.h"

#include "simulator/models/SimWords.h"

namespace Velmara::Simulator::Tessaro2 {

namespace {

namespace Code = USB::DriverCode;

// last is the highest element number and not a count, so 0 means a single element. U8(90, 5, 3)
// puts elements 0 to 3 at bytes 90, 95, 100 and 105.
constexpr Field U8(std::uint8_t offset, std::uint8_t stride = 0, std::uint8_t last = 0)
{
    return {offset, 1, false, stride, last};
}
constexpr Field U16(std::uint8_t offset)
{
    return {offset, 2, false, 0, 0};
}
constexpr Field S16(std::uint8_t offset, std::uint8_t stride = 0, std::uint8_t last = 0)
{
    return {offset, 2, true, stride, last};
}
constexpr Field S32(std::uint8_t offset)
{
    return {offset, 4, true, 0, 0};
}

// Fields whose number names their place directly (the others are computed in FieldOf).
struct NumberedField {
    int number;
    Field field;
};

// Fields 31 and 33 to 39 lie interleaved in records of nine bytes: field 35 has element 0 at 62
// and element 1 at 71. List a number once, since FieldOf takes the first match.
constexpr NumberedField Fields[] = {
    {0, U16(0)},           {1, U8(2)},         {2, U8(3)},         {73, S32(5)},       {74, S32(9)},
    {75, S32(13)},         {40, U16(17)},      {3, U16(35)},       {12, U16(53)},      {13, S16(55)},
    {14, U8(57)},          {20, U8(84)},       {21, U8(85)},       {23, U8(86)},       {24, U8(87)},
    {25, U8(88)},          {26, U8(76, 4, 2)}, {27, U8(77, 4, 2)}, {28, U8(78, 4, 1)}, {30, U8(79, 4, 1)},
    {31, U8(58, 9, 2)},    {33, U8(60, 9, 2)}, {34, U8(61, 9, 2)}, {35, U8(62, 9, 2)}, {36, U8(63, 9, 2)},
    {37, U8(64, 9, 2)},    {38, U8(65, 9, 2)}, {39, U8(66, 9, 2)}, {15, U8(89, 5, 3)}, {16, U8(90, 5, 3)},
    {17, U8(91, 5, 3)},    {19, U8(92, 5, 3)}, {18, U8(93, 5, 3)}, {57, U16(104)},     {58, S16(106, 2, 12)},
    {59, S16(130, 2, 12)}, {60, S16(154)},     {62, U16(162)},     {63, U16(164)},     {65, U16(167)},
    {66, U8(169, 1, 3)},
};

// The action also fixes the payload length: two bytes for both levels, four for Gains, one or two
// for the rest.
enum class Action {
    Byte,         // the payload's first byte into the field
    Level,        // a signed 8.8 dB word into the field
    Mask,         // a bit mask of one or two bytes into the field
    MasterLevel,  // the level of the speakers that "Master DEST" selects: field 4 (A) or 5 (B)
    Switch,       // the phase or pad of an input: the mic field, or the line field for a jack input
    Talkback,     // bits 0-2 to the talkback destinations (fields 68-70)
    Gains,        // the left and right words of mixer input (sub-index) into fields 58 and 59
    PowerMode,    // field 46; the unit restarts
    AdatMode,     // 1 off, 2 on; a change restarts the unit
    TestCode,     // starts a factory test
};

// One address that accepts writes. element counts unless sub is AnySub; AdatMode and TestCode
// change UnitSettings and so use neither field nor element.
struct Address {
    std::uint8_t unit;
    std::uint8_t index;
    std::uint8_t sub;
    Action action;
    int field;
    int element;
    int lineField = -1;  // the line variant of a Switch
};

// 0xFF cannot serve as this marker, since the mix level is written with that sub-index.
constexpr std::uint8_t AnySub = 0xFE;  // the sub-index is the element (mixer inputs, mix assignments)

// No two entries may match one address, since Find returns the first. A Switch entry needs its
// lineField: the default -1 names no field, so a write with a jack detected would be refused.
constexpr Address Addresses[] = {
    {SettingsUnit, 0, 0, Action::MasterLevel, 4, 0}, {SettingsUnit, 1, 0, Action::Byte, 21, 0},
    {SettingsUnit, 2, 0, Action::Byte, 16, 0},       {SettingsUnit, 3, 0, Action::Byte, 17, 0},
    {SettingsUnit, 4, 0, Action::Byte, 18, 0},       {SettingsUnit, 5, 0, Action::Byte, 19, 0},
    {SettingsUnit, 6, 0, Action::Byte, 16, 1},       {SettingsUnit, 7, 0, Action::Byte, 17, 1},
    {SettingsUnit, 8, 0, Action::Byte, 16, 2},       {SettingsUnit, 9, 0, Action::Byte, 17, 2},
    {SettingsUnit, 10, 0, Action::Byte, 23, 0},      {SettingsUnit, 11, 0, Action::Byte, 24, 0},
    {SettingsUnit, 12, 0, Action::Byte, 25, 0},      {SettingsUnit, 13, 0, Action::Level, 13, 0},
    {SettingsUnit, 14, 0, Action::Byte, 14, 0},      {SettingsUnit, 15, 0, Action::Level, 6, 0},
    {SettingsUnit, 0, 1, Action::Byte, 35, 0},       {SettingsUnit, 1, 1, Action::Switch, 34, 0, 37},
    {SettingsUnit, 2, 1, Action::Switch, 33, 0, 36}, {SettingsUnit, 3, 1, Action::Byte, 38, 0},
    {SettingsUnit, 5, 1, Action::Byte, 35, 1},       {SettingsUnit, 6, 1, Action::Switch, 34, 1, 37},
    {SettingsUnit, 7, 1, Action::Switch, 33, 1, 36}, {SettingsUnit, 8, 1, Action::Byte, 38, 1},
    {SettingsUnit, 0, 3, Action::Level, 9, 0},       {SettingsUnit, 1, 3, Action::Talkback, 68, 0},
    {SettingsUnit, 0, 4, Action::Byte, 56, 0},       {SettingsUnit, 1, 4, Action::Byte, 43, 0},
    {SettingsUnit, 2, 4, Action::Byte, 28, 0},       {SettingsUnit, 3, 4, Action::Level, 10, 0},
    {SettingsUnit, 4, 4, Action::Byte, 27, 0},       {SettingsUnit, 6, 4, Action::Level, 11, 0},
    {SettingsUnit, 7, 4, Action::Byte, 27, 1},       {SettingsUnit, 0, 5, Action::Byte, 50, 0},
    {SettingsUnit, 1, 5, Action::Byte, 51, 0},       {SettingsUnit, 2, 5, Action::Byte, 45, 0},
    {SettingsUnit, 3, 5, Action::Byte, 44, 0},       {SettingsUnit, 7, 5, Action::PowerMode, 46, 0},
    {SettingsUnit, 10, 5, Action::Byte, 52, 0},      {SettingsUnit, 11, 5, Action::Byte, 53, 0},
    {SettingsUnit, 12, 5, Action::Byte, 54, 0},      {MixerUnit, 0, AnySub, Action::Gains, 58, 0},
    {MixerUnit, 1, 0xFF, Action::Level, 60, 0},      {MixerUnit, 2, 0, Action::Mask, 62, 0},
    {MixerUnit, 3, 0, Action::Mask, 63, 0},          {MixerUnit, 4, 0, Action::Mask, 65, 0},
    {MixerUnit, 5, AnySub, Action::Byte, 66, 0},     {TestUnit, 0, 0, Action::TestCode, 0, 0},
    {AdatUnit, 0, 0, Action::AdatMode, 0, 0},
};

constexpr int MasterDestField = 21;
constexpr int DetectionField = 41;  // 41 + input: 1 microphone, 2 jack
constexpr std::uint8_t JackDetected = 2;

// An AnySub entry matches whatever the sub-index; its range is checked later, by SetField for
// field 66 and by the Gains action for mixer inputs.
const Address* Find(std::uint8_t unit, std::uint8_t index, std::uint8_t sub)
{
    for (const Address& address : Addresses)
        if (address.unit == unit && address.index == index && (address.sub == sub || address.sub == AnySub))
            return &address;
    return nullptr;
}

bool Fits(const std::vector<std::uint8_t>& payload, std::size_t minimum, std::size_t maximum)
{
    return payload.size() >= minimum && payload.size() <= maximum;
}

WriteResult Store(StateBlock& block, int field, int element, std::int32_t value)
{
    return {SetField(block, field, element, value) ? Code::Success : Code::InvalidParameter, false};
}

// The cast to 16 bits restores the sign: bytes 00 F6 read as 0xF600, which is -2560 or -10 dB.
std::int32_t Level(const std::vector<std::uint8_t>& payload)
{
    return static_cast<std::int16_t>(ReadLittleEndian(payload, 0, 2));
}

}  // namespace

// Looks in the table first, then computes the ranges whose fields lie side by side. Field 5 is the
// signed word at 37 + 2 * 1 = 39, field 46 the byte at 19 + 5 = 24. Other numbers, such as 22,
// give nothing.
std::optional<Field> FieldOf(int number)
{
    for (const NumberedField& entry : Fields)
        if (entry.number == number)
            return entry.field;
    if (number >= 4 && number <= 11)
        return S16(static_cast<std::uint8_t>(37 + 2 * (number - 4)));
    if (number >= 41 && number <= 56)
        return U8(static_cast<std::uint8_t>(19 + number - 41));
    if (number >= 67 && number <= 72)
        return U8(static_cast<std::uint8_t>(172 + number - 67));
    return std::nullopt;
}

std::optional<std::int32_t> GetField(const StateBlock& block, int number, int element)
{
    const auto field = FieldOf(number);
    // Checked before the offset is formed, because a negative element would become a huge size_t.
    if (!field || element < 0 || element > field->lastElement)
        return std::nullopt;
    const std::size_t offset = field->offset + std::size_t(element) * field->stride;
    std::uint32_t raw = 0;
    for (std::size_t i = 0; i < field->width; ++i)
        raw |= std::uint32_t{block[offset + i]} << (8 * i);
    if (!field->isSigned)
        return static_cast<std::int32_t>(raw);
    // A two-byte field needs its sign extended: 0xC000 must become -16384 and not 49152.
    return field->width == 2 ? std::int32_t{static_cast<std::int16_t>(raw)} : static_cast<std::int32_t>(raw);
}

bool SetField(StateBlock& block, int number, int element, std::int32_t value)
{
    const auto field = FieldOf(number);
    if (!field || element < 0 || element > field->lastElement)
        return false;
    const std::size_t offset = field->offset + std::size_t(element) * field->stride;
    // Only the low bytes that fit the width are kept: 0x1234 put in a one-byte field leaves 0x34,
    // and the answer is still true.
    for (std::size_t i = 0; i < field->width; ++i)
        block[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    return true;
}

// Leaves block and settings as they were unless it answers Success. The length is judged before
// the range, so mixer input 12 with two bytes gives InvalidLength and with four InvalidParameter.
WriteResult ApplyWrite(StateBlock& block, UnitSettings& settings, std::uint8_t unit, std::uint8_t index,
                       std::uint8_t sub, const std::vector<std::uint8_t>& payload)
{
    const Address* address = Find(unit, index, sub);
    if (!address)
        return {Code::InvalidParameter, false};
    const int element = address->sub == AnySub ? sub : address->element;
    const bool twoBytes = address->action == Action::Level || address->action == Action::MasterLevel;
    // The cases below read payload[0] without a check of their own and rely on this one to stop an
    // empty payload. Where a second byte is optional, only Mask uses it.
    if (twoBytes                           ? !Fits(payload, 2, 2)
        : address->action == Action::Gains ? !Fits(payload, 4, 4)
                                           : !Fits(payload, 1, 2))
        return {Code::InvalidLength, false};

    switch (address->action) {
        case Action::Byte:
            return Store(block, address->field, element, payload[0]);
        case Action::Level:
            return Store(block, address->field, element, Level(payload));
        case Action::Mask:
            // A one-byte mask also clears the upper eight bits, since its missing byte reads as 0.
            return Store(block, address->field, element,
                         static_cast<std::int32_t>(ReadLittleEndian(payload, 0, 2)));
        case Action::MasterLevel:
            // Field 21 at 0 selects speakers A; other values select B.
            return Store(block, GetField(block, MasterDestField).value_or(0) == 0 ? 4 : 5, 0, Level(payload));
        case Action::Switch: {
            // Element 0 looks at field 41 and element 1 at field 42, so one address reaches a
            // different field once a jack is detected.
            const bool jack = GetField(block, DetectionField + element).value_or(0) == JackDetected;
            return Store(block, jack ? address->lineField : address->field, element, payload[0]);
        }
        case Action::Talkback:
            // Payload 0x04 clears fields 68 and 69 and sets field 70. The results need no check,
            // as FieldOf knows all three.
            for (int bit = 0; bit < 3; ++bit)
                SetField(block, address->field + bit, 0, (payload[0] >> bit) & 1);
            return {Code::Success, false};
        case Action::Gains: {
            // SetField would accept element 12, but for field 58 that lies at 106 + 24 = 130, on
            // top of field 59 element 0.
            if (element > 11)
                return {Code::InvalidParameter, false};
            SetField(block, 58, element, static_cast<std::int16_t>(ReadLittleEndian(payload, 0, 2)));
            SetField(block, 59, element, static_cast<std::int16_t>(ReadLittleEndian(payload, 2, 2)));
            return {Code::Success, false};
        }
        case Action::PowerMode:
            // Asks for a restart even when the value is unchanged, unlike the ADAT mode below.
            return {Store(block, address->field, 0, payload[0]).status, true};
        case Action::AdatMode: {
            if (payload[0] != AdatModeOff && payload[0] != AdatModeOn)
                return {Code::InvalidParameter, false};
            // Compared before settings.adatMode is overwritten, or the change would be lost.
            const bool changed = payload[0] != settings.adatMode;
            settings.adatMode = payload[0];
            return {Code::Success, changed};
        }
        case Action::TestCode:
            settings.testCode = payload[0];
            return {Code::Success, false};
    }
    return {Code::InvalidParameter, false};
}

StateBlock DefaultState()
{
    // Fields not set here are 0, so Master DEST starts on speakers A. LoadState lays the stored
    // bytes over this block.
    StateBlock block{};
    constexpr std::int32_t CentreAtUnity = -770;  // -3.01 dB on each side: centre at 0 dB
    for (int input = 0; input < 12; ++input) {
        SetField(block, 58, input, CentreAtUnity);
        SetField(block, 59, input, CentreAtUnity);
    }
    SetField(block, 4, 0, -20 * 256);   // speakers A at -20 dB
    SetField(block, 5, 0, -20 * 256);   // speakers B at -20 dB
    SetField(block, 13, 0, -20 * 256);  // dim at -20 dB
    SetField(block, 9, 0, -20 * 256);   // talkback at -20 dB
    SetField(block, 41, 0, 1);          // input 1: microphone
    SetField(block, 42, 0, 1);          // input 2: microphone
    SetField(block, 66, 0, 1);          // the mix on the main outputs
    return block;
}

}  // namespace Velmara::Simulator::Tessaro2
