/*
 * Turns the JSON units file into simulated units and adds them to a simulator. LoadUnitsFile reads
 * a bounded amount of text, ParseUnits walks the "units" array, and ReadUnit fills one entry with
 * the help of a reader for each section. Serial and model come first, because later readers need
 * the model and name both in errors. The first bad value throws, so a caller gets the whole list
 * or none of it. HostUnits is a separate step that adds the parsed units and plugs in those marked
 * so.
 */
#include "simulator/src/SimUnitsFile.h"

#include "basictools/stlutils/UnicodeText.h"
#include "simulator/src/SimJsonField.h"
#include "simulator/src/SimModels.h"
#include "simulator/src/Simulator.h"

#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Velmara::Simulator {

namespace {

using nlohmann::json;

// Bounds of the units file: every size and count is limited, and every value must fit the field
// that holds it.
constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kMaxUnits = 64;
// Counted in bytes of UTF-8, not in characters.
constexpr std::size_t kMaxTextLength = 256;
constexpr std::size_t kMaxClockSources = 32;
constexpr std::size_t kMaxSampleRates = 64;
constexpr std::int64_t kMaxSampleRate = 10'000'000;
constexpr std::size_t kMaxMemoryBlocks = 4096;
constexpr std::size_t kMaxMemoryBytes = 0xFFFF;  // one control transfer
constexpr std::size_t kMaxStateParams = 4096;
constexpr std::size_t kMaxPanelEvents = 4096;
constexpr std::int64_t kMaxPanelEventDelayMs = 24LL * 60 * 60 * 1000;
constexpr std::int64_t kMaxScreenSide = 1024;
constexpr std::size_t kMaxMeterSignals = 256;
// At this end the linear level is 10^(-200 / 20) = 1e-10, practically silence.
constexpr std::int64_t kMinDbfs = -200;
constexpr std::int64_t kMaxDbfs = 20;  // above 0 dBFS a meter shows full scale
constexpr std::int64_t kMaxNoiseSpreadDb = 40;
constexpr std::int64_t kMaxSweepPeriodMs = 24LL * 60 * 60 * 1000;
constexpr std::int64_t kMaxByte = 0xFF;
constexpr std::int64_t kMaxWord = 0xFFFF;
// State parameter types n use request codes SetParam + n below the read bit.
constexpr std::int64_t kMaxStateType = USB::Protocol::ReadBit - 1 - USB::Protocol::VendorRequest::SetParam;

// Reads an optional member into a narrower type. The cast does not check anything itself, so min
// and max must lie within T unless wrapping is wanted. The fallback is used as it is, without a
// range check.
template <typename T>
T Checked(const SimJsonField& field, const char* key, std::int64_t min, std::int64_t max, T fallback)
{
    return static_cast<T>(field.Integer(key, min, max, static_cast<std::int64_t>(fallback)));
}

// Reads a value that must be there: callers pass a field from Member, which throws when the key is
// missing, or an item of an array.
template <typename T>
T Checked(const SimJsonField& field, std::int64_t min, std::int64_t max)
{
    return static_cast<T>(field.Integer(min, max));
}

// The unit's rates, each one of the model's (all of them when left out), and its rate, one of those.
void ReadSampleRates(const SimJsonField& entry, const SimModel& model, SimUnit& unit)
{
    unit.sampleRates.assign(model.sampleRates.begin(), model.sampleRates.end());
    if (entry.Has("sampleRates")) {
        // A list in the file replaces the model's rates rather than adding to them. Its order is
        // kept, which matters for the fallback below.
        unit.sampleRates.clear();
        for (const SimJsonField& field : entry.Member("sampleRates").Items(kMaxSampleRates)) {
            const auto rate = Checked<std::uint32_t>(field, 1, kMaxSampleRate);
            if (std::find(model.sampleRates.begin(), model.sampleRates.end(), rate) ==
                model.sampleRates.end())
                field.Fail(std::to_string(rate) + " is not a rate of the " + unit.model + " (unit \"" +
                           unit.serial + "\"; rates: " + RateNames(model.sampleRates) + ")");
            unit.sampleRates.push_back(rate);
        }
    }
    // Only an empty list in the file can lead here, since each model in the table has rates, so
    // the member is there to be named in the error.
    if (unit.sampleRates.empty())
        entry.Member("sampleRates").Fail("needs at least one rate");
    const auto has = [&unit](std::uint32_t rate) {
        return std::find(unit.sampleRates.begin(), unit.sampleRates.end(), rate) != unit.sampleRates.end();
    };
    // Left out: the usual rate when the unit has it, else its first.
    const std::uint32_t fallback = has(unit.sampleRate) ? unit.sampleRate : unit.sampleRates.front();
    unit.sampleRate = Checked<std::uint32_t>(entry, "sampleRate", 1, kMaxSampleRate, fallback);
    // The fallback is one of the unit's rates by construction, so this can fail only for a rate
    // given in the file, and Member finds it.
    if (!has(unit.sampleRate))
        entry.Member("sampleRate")
            .Fail(std::to_string(unit.sampleRate) + " is not a rate of unit \"" + unit.serial + "\" (" +
                  unit.model + "; rates: " + RateNames(unit.sampleRates) + ")");
}

void ReadClockSources(const SimJsonField& entry, SimUnit& unit)
{
    if (entry.Has("clockSources")) {
        // The preset sources go as soon as the key is present, even when its list is empty.
        unit.clockSources.clear();
        for (const SimJsonField& source : entry.Member("clockSources").Items(kMaxClockSources))
            unit.clockSources.push_back({stlutils::Utf8ToUtf16(source.Member("name").Text(kMaxTextLength)),
                                         source.Flag("valid", true)});
    }
    // Three sources allow the indexes 0 to 2. An empty list still allows 0, so the preset index
    // passes and the upper bound does not become -1.
    const std::int64_t last = unit.clockSources.empty() ? 0 : std::int64_t(unit.clockSources.size()) - 1;
    unit.clockSource = Checked<std::size_t>(entry, "clockSource", 0, last, unit.clockSource);
}

void ReadMemory(const SimJsonField& entry, SimUnit& unit)
{
    if (!entry.Has("memory"))
        return;
    for (const SimJsonField& memory : entry.Member("memory").Items(kMaxMemoryBlocks)) {
        const auto entity = Checked<std::uint8_t>(memory.Member("entity"), 0, kMaxByte);
        // The entity goes into the high byte and the interface in the low byte stays 0: entity
        // 0x33 gives wIndex 0x3300. The key has to match the one a request forms, or the stored
        // bytes are not found.
        const MemoryKey key{USB::DriverRequestKind::Class, USB::Protocol::AudioRequest::Mem,
                            static_cast<std::uint16_t>(entity << 8),
                            Checked<std::uint16_t>(memory.Member("address"), 0, kMaxWord)};
        std::vector<std::uint8_t> bytes;
        for (const SimJsonField& byte : memory.Member("bytes").Items(kMaxMemoryBytes))
            bytes.push_back(Checked<std::uint8_t>(byte, 0, kMaxByte));
        // A later block with the same entity and address replaces the earlier one.
        unit.memory[key] = std::move(bytes);
    }
}

void ReadStateParams(const SimJsonField& entry, SimUnit& unit)
{
    if (!entry.Has("stateParams"))
        return;
    for (const SimJsonField& param : entry.Member("stateParams").Items(kMaxStateParams)) {
        const auto type = Checked<std::uint8_t>(param.Member("type"), 0, kMaxStateType);
        // The value is stored under the write code, where a read with bit 7 set looks for it too.
        // The parameter's sub goes into wIndex and its index into wValue; swapping them would file
        // it under another parameter.
        const MemoryKey key{USB::DriverRequestKind::Vendor,
                            static_cast<std::uint8_t>(USB::Protocol::VendorRequest::SetParam + type),
                            Checked<std::uint16_t>(param, "sub", 0, kMaxWord, 0),
                            Checked<std::uint16_t>(param.Member("index"), 0, kMaxWord)};
        // A 16-bit word, written signed or unsigned.
        const auto value = Checked<std::uint16_t>(param.Member("value"), -0x8000, kMaxWord);
        // Stored low byte first: -2 becomes 0xFFFE and is kept as FE FF.
        unit.memory[key] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
    }
}

SimPanelEvent ReadPanelEvent(const SimJsonField& entry)
{
    SimPanelEvent event;
    event.afterMs = entry.Member("afterMs").Integer(0, kMaxPanelEventDelayMs);
    event.state = Checked<std::uint8_t>(entry.Member("state"), 0, kMaxByte);
    event.index = Checked<std::uint16_t>(entry, "index", 0, kMaxWord, 0);
    event.sub = Checked<std::uint16_t>(entry, "sub", 0, kMaxWord, 0);
    event.value = Checked<std::uint16_t>(entry, "value", 0, kMaxWord, 0);
    // The first match decides: "lose" goes before "overflow", then text, then a plain value. An
    // overflow event keeps the value read above, which is 0 when left out.
    if (entry.Flag("lose", false)) {
        event.kind = SimPanelEvent::Kind::LoseUpdates;
    } else if (entry.Flag("overflow", false)) {
        event.kind = SimPanelEvent::Kind::Overflow;
    } else if (entry.Has("text")) {
        event.kind = SimPanelEvent::Kind::Text;
        event.text = entry.Member("text").Text(kMaxTextLength);
    } else if (!entry.Has("value")) {
        entry.Fail("a panel event needs a value, a text, \"lose\" or \"overflow\"");
    }
    return event;
}

void ReadPanelEvents(const SimJsonField& entry, SimUnit& unit)
{
    if (!entry.Has("panelEvents"))
        return;
    for (const SimJsonField& event : entry.Member("panelEvents").Items(kMaxPanelEvents))
        unit.panelEvents.push_back(ReadPanelEvent(event));
    // The events may stand in any order in the file, but the unit needs them by time. The stable
    // sort keeps events with equal afterMs in file order.
    std::stable_sort(unit.panelEvents.begin(), unit.panelEvents.end(),
                     [](const SimPanelEvent& a, const SimPanelEvent& b) { return a.afterMs < b.afterMs; });
}

SimMeterSignal::Kind ReadSignalKind(const SimJsonField& field)
{
    static constexpr std::pair<std::string_view, SimMeterSignal::Kind> Kinds[] = {
        {"constant", SimMeterSignal::Kind::Constant},
        {"sweep", SimMeterSignal::Kind::Sweep},
        {"noise", SimMeterSignal::Kind::Noise}};
    const std::string name = field.Text(kMaxTextLength);
    for (const auto& [text, kind] : Kinds)
        if (text == name)
            return kind;
    // Fail does not return, so no value is needed after the loop.
    field.Fail("unknown signal \"" + name + "\" (signals: constant, sweep, noise)");
}

SimMeterSignal ReadMeterSignal(const SimJsonField& entry, std::size_t meterCount)
{
    SimMeterSignal signal;
    // The meter count must be at least 1, or the upper bound would be -1; ReadMeters refuses
    // models without meters before it gets here. A count of 16 allows channels 0 to 15.
    signal.channel = Checked<std::size_t>(entry.Member("channel"), 0, std::int64_t(meterCount) - 1);
    signal.kind = ReadSignalKind(entry.Member("signal"));
    // A sweep needs its two ends and a period but no "dBFS", so it returns before that key is
    // required. "from" may lie above "to", which gives a falling sweep. The period starts at 1
    // because the signal divides by it.
    if (signal.kind == SimMeterSignal::Kind::Sweep) {
        signal.fromDbfs = entry.Member("from").Number(kMinDbfs, kMaxDbfs);
        signal.toDbfs = entry.Member("to").Number(kMinDbfs, kMaxDbfs);
        signal.periodMs = entry.Member("periodMs").Integer(1, kMaxSweepPeriodMs);
        return signal;
    }
    signal.dbfs = entry.Member("dBFS").Number(kMinDbfs, kMaxDbfs);
    if (signal.kind == SimMeterSignal::Kind::Noise)
        signal.spreadDb = entry.Number("spreadDb", 0, kMaxNoiseSpreadDb, signal.spreadDb);
    return signal;
}

void ReadMeters(const SimJsonField& entry, SimUnit& unit)
{
    if (!entry.Has("meters"))
        return;
    const SimJsonField meters = entry.Member("meters");
    // The lookup is used without a check because ReadUnit has already refused unknown models.
    // Calling this before unit.model is set and checked would read an empty optional.
    const std::size_t meterCount = FindModel(unit.model)->meterCount;
    if (meterCount == 0)
        meters.Fail("the simulated " + unit.model + " has no meters");
    std::vector<SimMeterSignal> signals;
    for (const SimJsonField& item : meters.Items(kMaxMeterSignals)) {
        const SimMeterSignal signal = ReadMeterSignal(item, meterCount);
        // Each channel may have one signal only, so the new one is compared with all those
        // accepted so far.
        for (const SimMeterSignal& earlier : signals)
            if (earlier.channel == signal.channel)
                item.Member("channel").Fail("channel " + std::to_string(signal.channel) +
                                            " has a signal already");
        signals.push_back(signal);
    }
    // Set even for an empty list: that makes every meter silent, while leaving "meters" out keeps
    // the default swing.
    unit.meterSignals = std::move(signals);
}

void ReadScreen(const SimJsonField& entry, SimUnit& unit)
{
    if (!entry.Has("screen"))
        return;
    const SimJsonField screen = entry.Member("screen");
    // Both sides must be known before the picture is made. At the largest size, 1024 x 1024, it
    // takes 2 MiB.
    unit.screen.width = Checked<std::uint16_t>(screen.Member("width"), 1, kMaxScreenSide);
    unit.screen.height = Checked<std::uint16_t>(screen.Member("height"), 1, kMaxScreenSide);
    unit.screen.format = Checked<std::uint8_t>(screen, "format", 0, kMaxByte, 0);
    unit.screen.pixels = TestPicture(unit.screen.width, unit.screen.height);
}

void ReadUnit(const SimJsonField& entry, SimUnitEntry& result)
{
    SimUnit& unit = result.unit;
    unit.serial = entry.Member("serial").Text(kMaxTextLength);
    unit.model = entry.Member("model").Text(kMaxTextLength);
    const std::optional<SimModel> model = FindModel(unit.model);
    if (!model)
        entry.Member("model").Fail("unknown model \"" + unit.model + "\" of unit \"" + unit.serial +
                                   "\" (models: " + ModelNames() + ")");
    result.plugged = entry.Flag("plugged", true);
    unit.product = entry.Text("product", kMaxTextLength, std::string());
    unit.release = Checked<std::uint32_t>(entry, "release", 0, kMaxWord, unit.release);
    ReadSampleRates(entry, *model, unit);
    ReadClockSources(entry, unit);
    if (entry.Has("streamFormats")) {
        const auto formats = entry.Member("streamFormats").Items(2);
        // Items has already refused more than two, so this catches lists that are too short. It
        // must come before the indexing below.
        if (formats.size() != 2)
            entry.Member("streamFormats").Fail("needs two formats (in, out)");
        unit.streamFormats[0] = Checked<std::uint16_t>(formats[0], 0, kMaxWord);
        unit.streamFormats[1] = Checked<std::uint16_t>(formats[1], 0, kMaxWord);
    }
    ReadMemory(entry, unit);
    ReadStateParams(entry, unit);
    ReadPanelEvents(entry, unit);
    ReadScreen(entry, unit);
    ReadMeters(entry, unit);
}

// One serial names one unit: a later unit with a serial taken is refused, naming the earlier one.
void RefuseRepeatedSerial(const SimJsonField& entry, const std::vector<SimUnitEntry>& earlier,
                          const std::string& serial)
{
    // An exact comparison, so serials that differ only in case count as different here.
    const auto same = std::find_if(earlier.begin(), earlier.end(), [&serial](const SimUnitEntry& unit) {
        return unit.unit.serial == serial;
    });
    if (same != earlier.end())
        entry.Member("serial").Fail("serial \"" + serial + "\" is the serial of units[" +
                                    std::to_string(same - earlier.begin()) +
                                    "] already: each unit needs a serial of its own");
}

}  // namespace

// Draws five vertical bars of RGB565 colour, white, red, green, blue and black, the same in every
// row. The result holds width x height x 2 bytes and is empty if either side is 0.
std::vector<std::uint8_t> TestPicture(std::uint16_t width, std::uint16_t height)
{
    static constexpr std::uint16_t Bars[] = {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0000};
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t{width} * height * 2);
    for (std::uint16_t y = 0; y < height; ++y) {
        for (std::uint16_t x = 0; x < width; ++x) {
            // Scales x to a bar: at width 10, x = 0 and 1 give bar 0, and x = 9 gives 45 / 10 = 4.
            // As x stays below width, the index stays below 5. Widths under 5 skip some bars.
            const std::uint16_t pixel = Bars[(std::size_t{x} * std::size(Bars)) / width];
            pixels.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
            pixels.push_back(static_cast<std::uint8_t>(pixel >> 8));
        }
    }
    return pixels;
}

std::vector<SimUnitEntry> ParseUnits(const std::string& text, const std::string& fileName)
{
    std::vector<SimUnitEntry> units;
    try {
        // The document is a local that outlives the loop, as the fields refer into it. The
        // temporary fields in the loop header may go, because the items refer to the document and
        // not to them.
        const json document = json::parse(text);
        for (const SimJsonField& entry : SimJsonField(document, "").Member("units").Items(kMaxUnits)) {
            SimUnitEntry result;
            ReadUnit(entry, result);
            // Checked before the unit is added, or it would find its own serial in the list.
            RefuseRepeatedSerial(entry, units, result.unit.serial);
            units.push_back(std::move(result));
        }
    } catch (const std::exception& error) {
        throw SimUnitsError("invalid simulated units file" + (fileName.empty() ? "" : " " + fileName) + ": " +
                            error.what());
    }
    return units;
}

std::vector<SimUnitEntry> LoadUnitsFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SimUnitsError("cannot read the simulated units file " + path);
    // One byte more than the limit of 4 MiB is asked for: a file of exactly that size passes, and
    // a larger one shows by filling the extra byte, without being read in full.
    std::string text(kMaxFileBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file leaves the stream in a failed state, which is expected here; gcount tells how
    // many bytes really came.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxFileBytes)
        throw SimUnitsError("the simulated units file " + path + " is larger than " +
                            std::to_string(kMaxFileBytes) + " bytes");
    return ParseUnits(text, path);
}

std::size_t HostUnits(Simulator& simulator, const std::vector<SimUnitEntry>& units)
{
    std::size_t added = 0;
    for (const SimUnitEntry& entry : units) {
        // A unit the simulator does not accept is skipped and not counted, and the rest go on. The
        // caller can compare the result with the size of the list.
        if (!simulator.AddUnit(entry.unit))
            continue;
        ++added;
        // Plugging in comes after adding, because it names the unit by its serial. Units left
        // unplugged count as added too.
        if (entry.plugged)
            simulator.Plug(entry.unit.serial);
    }
    return added;
}

}  // namespace Velmara::Simulator
