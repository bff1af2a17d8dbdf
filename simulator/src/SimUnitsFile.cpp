#include "simulator/src/SimUnitsFile.h"

#include "basictools/stlutils/UnicodeText.h"
#include "simulator/src/SimModels.h"
#include "simulator/src/Simulator.h"

#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/VendorRequests.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Velmara::Simulator {

namespace {

using nlohmann::json;

SimPanelEvent ReadPanelEvent(const json& entry)
{
    SimPanelEvent event;
    event.afterMs = entry.at("afterMs").get<std::int64_t>();
    event.state = entry.at("state").get<std::uint8_t>();
    event.index = entry.value("index", std::uint16_t{0});
    event.sub = entry.value("sub", std::uint16_t{0});
    event.value = entry.value("value", std::uint16_t{0});
    if (entry.value("lose", false)) {
        event.kind = SimPanelEvent::Kind::LoseUpdates;
    } else if (entry.value("overflow", false)) {
        event.kind = SimPanelEvent::Kind::Overflow;
    } else if (entry.contains("text")) {
        event.kind = SimPanelEvent::Kind::Text;
        event.text = entry.at("text").get<std::string>();
    } else if (!entry.contains("value")) {
        throw std::runtime_error("a panel event needs a value, a text, \"lose\" or \"overflow\"");
    }
    return event;
}

void ReadUnit(const json& entry, SimUnitEntry& result)
{
    SimUnit& unit = result.unit;
    unit.model = entry.at("model").get<std::string>();
    if (!FindModel(unit.model))
        throw SimUnitsError("unknown model \"" + unit.model + "\" (models: " + ModelNames() + ")");
    unit.serial = entry.at("serial").get<std::string>();
    result.plugged = entry.value("plugged", true);
    unit.product = entry.value("product", std::string());
    unit.release = entry.value("release", unit.release);
    unit.sampleRate = entry.value("sampleRate", unit.sampleRate);
    unit.sampleRates = entry.value("sampleRates", unit.sampleRates);
    unit.clockSource = entry.value("clockSource", unit.clockSource);
    if (entry.contains("clockSources")) {
        unit.clockSources.clear();
        for (const json& source : entry.at("clockSources"))
            unit.clockSources.push_back(
                {stlutils::Utf8ToUtf16(source.at("name").get<std::string>()), source.value("valid", true)});
    }
    if (entry.contains("streamFormats")) {
        const auto formats = entry.at("streamFormats").get<std::vector<std::uint16_t>>();
        if (formats.size() != 2)
            throw std::runtime_error("streamFormats needs two formats (in, out)");
        unit.streamFormats[0] = formats[0];
        unit.streamFormats[1] = formats[1];
    }
    for (const json& memory : entry.value("memory", json::array())) {
        const auto entity = memory.at("entity").get<std::uint8_t>();
        const MemoryKey key{USB::DriverRequestKind::Class, USB::Protocol::AudioRequest::Mem,
                            static_cast<std::uint16_t>(entity << 8),
                            memory.at("address").get<std::uint16_t>()};
        unit.memory[key] = memory.at("bytes").get<std::vector<std::uint8_t>>();
    }
    for (const json& param : entry.value("stateParams", json::array())) {
        const auto type = param.at("type").get<std::uint8_t>();
        const MemoryKey key{USB::DriverRequestKind::Vendor,
                            static_cast<std::uint8_t>(USB::Protocol::VendorRequest::SetParam + type),
                            param.value("sub", std::uint16_t{0}), param.at("index").get<std::uint16_t>()};
        const auto value = param.at("value").get<std::uint16_t>();
        unit.memory[key] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
    }
    for (const json& event : entry.value("panelEvents", json::array()))
        unit.panelEvents.push_back(ReadPanelEvent(event));
    std::stable_sort(unit.panelEvents.begin(), unit.panelEvents.end(),
                     [](const SimPanelEvent& a, const SimPanelEvent& b) { return a.afterMs < b.afterMs; });
    if (entry.contains("screen")) {
        const json& screen = entry.at("screen");
        unit.screen.width = screen.at("width").get<std::uint16_t>();
        unit.screen.height = screen.at("height").get<std::uint16_t>();
        unit.screen.format = screen.value("format", std::uint8_t{0});
        unit.screen.pixels = TestPicture(unit.screen.width, unit.screen.height);
    }
}

}  // namespace

std::vector<std::uint8_t> TestPicture(std::uint16_t width, std::uint16_t height)
{
    static constexpr std::uint16_t Bars[] = {0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0000};
    std::vector<std::uint8_t> pixels;
    pixels.reserve(std::size_t{width} * height * 2);
    for (std::uint16_t y = 0; y < height; ++y) {
        for (std::uint16_t x = 0; x < width; ++x) {
            const std::uint16_t pixel = Bars[(std::size_t{x} * std::size(Bars)) / width];
            pixels.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
            pixels.push_back(static_cast<std::uint8_t>(pixel >> 8));
        }
    }
    return pixels;
}

std::vector<SimUnitEntry> ParseUnits(const std::string& text)
{
    std::vector<SimUnitEntry> units;
    try {
        const json document = json::parse(text);
        for (const json& entry : document.at("units")) {
            SimUnitEntry result;
            ReadUnit(entry, result);
            units.push_back(std::move(result));
        }
    } catch (const std::exception& error) {
        throw SimUnitsError(std::string("invalid simulated units file: ") + error.what());
    }
    return units;
}

std::vector<SimUnitEntry> LoadUnitsFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw SimUnitsError("cannot read the simulated units file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseUnits(text.str());
}

std::size_t HostUnits(Simulator& simulator, const std::vector<SimUnitEntry>& units)
{
    std::size_t added = 0;
    for (const SimUnitEntry& entry : units) {
        if (!simulator.AddUnit(entry.unit))
            continue;
        ++added;
        if (entry.plugged)
            simulator.Plug(entry.unit.serial);
    }
    return added;
}

}  // namespace Velmara::Simulator
