// Fuzz target of the device identifier's text form: any bytes as a line. Reading must end without
// fault in time linear in the line; on short lines it must take exactly the fields that a search
// with the greedy regular expressions of the two forms takes (the reading it replaces, which
// recursed once per character). The expressions serve here only as the reference.

#include "velmarausblib/src/DeviceIdentifier.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

using Velmara::USB::UniqueDeviceIdentifier;

namespace {

// Longer lines would take the reference too long (and too deep).
constexpr std::size_t kReferenceLength = 128;

enum class Outcome { Read, InvalidArgument, OutOfRange };

template <typename Reader>
Outcome ReadWith(Reader read)
{
    try {
        read();
        return Outcome::Read;
    } catch (const std::invalid_argument&) {
        return Outcome::InvalidArgument;
    } catch (const std::out_of_range&) {
        return Outcome::OutOfRange;
    }
}

void ReferenceParse(const std::string& line, UniqueDeviceIdentifier& identifier)
{
    static const std::regex withSerial(
        "vid: 0x(.*), pid: 0x(.*), serial: (.*), uid: (.*), locationId: ([0-9]*)");
    static const std::regex withoutSerial("vid: 0x(.*), pid: 0x(.*), uid: (.*), locationId: ([0-9]*)");
    std::smatch match;
    std::size_t uidGroup = 0;
    if (std::regex_search(line, match, withSerial))
        uidGroup = 4;
    else if (std::regex_search(line, match, withoutSerial))
        uidGroup = 3;
    else
        return;
    identifier.vid = std::stoi(match[1].str(), nullptr, 16);
    identifier.pid = std::stoi(match[2].str(), nullptr, 16);
    identifier.uid = match[uidGroup].str();
    identifier.locationId = match[uidGroup + 1].str();
}

bool SameFields(const UniqueDeviceIdentifier& left, const UniqueDeviceIdentifier& right)
{
    return left.vid == right.vid && left.pid == right.pid && left.uid == right.uid &&
           left.locationId == right.locationId && left.serial == right.serial;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const UniqueDeviceIdentifier start(1, 2, "start", "serial", "3");
    UniqueDeviceIdentifier parsed = start;
    const Outcome outcome = ReadWith([&] {
        std::istringstream stream(text);
        Parse(stream, parsed);
    });

    const std::string line = text.substr(0, text.find('\n'));
    if (line.size() > kReferenceLength)
        return 0;
    UniqueDeviceIdentifier expected = start;
    if (ReadWith([&] { ReferenceParse(line, expected); }) != outcome || !SameFields(parsed, expected))
        std::abort();
    return 0;
}
