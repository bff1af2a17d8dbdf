#include "velmarausblib/src/DeviceIdentifier.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace Velmara::USB {

namespace {

std::string Hex(std::int32_t value)
{
    std::ostringstream stream;
    stream << std::hex << static_cast<std::uint32_t>(value);
    return stream.str();
}

// Base-16 conversion with the behaviour of std::stoi: leading white space skipped, stops at the
// first non-digit, errors carry the texts callers rely on.
std::int32_t HexToInt(const std::string& text)
{
    try {
        return std::stoi(text, nullptr, 16);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoi argument");
    } catch (const std::out_of_range&) {
        throw std::out_of_range("stoi argument out of range");
    }
}

bool EqualIgnoringCase(const std::string& left, const std::string& right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const auto a = static_cast<unsigned char>(left[i]);
        const auto b = static_cast<unsigned char>(right[i]);
        if (std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

}  // namespace

std::string DeviceIdentifier::ToString() const
{
    return "{ vid: 0x" + Hex(vid) + ", pid: 0x" + Hex(pid) + " }";
}

UniqueDeviceIdentifier::UniqueDeviceIdentifier(std::int32_t vendor, std::int32_t product, std::string uidText,
                                               std::string serialText, std::string location)
    : DeviceIdentifier(vendor, product),
      uid(std::move(uidText)),
      serial(std::move(serialText)),
      locationId(std::move(location))
{}

std::string UniqueDeviceIdentifier::ToString() const
{
    return "{ vid: 0x" + Hex(vid) + ", pid: 0x" + Hex(pid) + ", uid: " + uid + ", locationId: " + locationId +
           " }";
}

std::ostream& operator<<(std::ostream& stream, const DeviceIdentifier& identifier)
{
    return stream << identifier.ToString();
}

std::istream& Parse(std::istream& stream, UniqueDeviceIdentifier& identifier)
{
    static const std::regex withSerial(
        "vid: 0x(.*), pid: 0x(.*), serial: (.*), uid: (.*), locationId: ([0-9]*)");
    static const std::regex withoutSerial("vid: 0x(.*), pid: 0x(.*), uid: (.*), locationId: ([0-9]*)");

    std::string line;
    std::getline(stream, line);
    std::smatch match;
    std::size_t uidGroup = 0;
    if (std::regex_search(line, match, withSerial))
        uidGroup = 4;
    else if (std::regex_search(line, match, withoutSerial))
        uidGroup = 3;
    else
        return stream;

    identifier.vid = HexToInt(match[1].str());
    identifier.pid = HexToInt(match[2].str());
    identifier.uid = match[uidGroup].str();
    identifier.locationId = match[uidGroup + 1].str();
    return stream;
}

std::istream& operator>>(std::istream& stream, UniqueDeviceIdentifier& identifier)
{
    return Parse(stream, identifier);
}

bool operator==(const UniqueDeviceIdentifier& left, const UniqueDeviceIdentifier& right)
{
    if (left.vid != right.vid || left.pid != right.pid)
        return false;
    if (!left.serial.empty() && !right.serial.empty())
        return EqualIgnoringCase(left.serial, right.serial);
    if (!left.locationId.empty() && !right.locationId.empty())
        return EqualIgnoringCase(left.locationId, right.locationId);
    return EqualIgnoringCase(left.uid, right.uid);
}

bool operator<(const UniqueDeviceIdentifier& left, const UniqueDeviceIdentifier& right)
{
    return std::tie(left.vid, left.pid, left.serial, left.locationId) <
           std::tie(right.vid, right.pid, right.serial, right.locationId);
}

}  // namespace Velmara::USB
