#include "velmarausblib/src/DeviceIdentifier.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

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

// The two text forms of an identifier: the labels in front of its fields. Every field but the
// last runs up to its next label; the last is the digits behind the last label.
constexpr std::string_view kFormWithSerial[] = {"vid: 0x", ", pid: 0x",
                                                ", serial: ", ", uid: ", ", locationId: "};
constexpr std::string_view kFormWithoutSerial[] = {"vid: 0x", ", pid: 0x", ", uid: ", ", locationId: "};

// Finds the labels in one segment without line terminators, as a search with greedy fields
// would: the first label at its leftmost place, every later one at its rightmost place that
// still leaves room for those after it. The fields between them, or nothing.
std::vector<std::string_view> FindFieldsInSegment(std::string_view segment,
                                                  std::span<const std::string_view> labels)
{
    std::vector<std::size_t> starts(labels.size());
    std::size_t limit = segment.size();
    for (std::size_t i = labels.size(); i-- > 1;) {
        const std::size_t start = segment.substr(0, limit).rfind(labels[i]);
        if (start == std::string_view::npos)
            return {};
        starts[i] = start;
        limit = start;
    }
    starts[0] = segment.substr(0, limit).find(labels[0]);
    if (starts[0] == std::string_view::npos)
        return {};

    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
        const std::size_t begin = starts[i] + labels[i].size();
        fields.push_back(segment.substr(begin, starts[i + 1] - begin));
    }
    const std::string_view tail = segment.substr(starts.back() + labels.back().size());
    const auto digitsEnd = std::find_if(tail.begin(), tail.end(), [](char c) { return c < '0' || c > '9'; });
    fields.push_back(tail.substr(0, static_cast<std::size_t>(digitsEnd - tail.begin())));
    return fields;
}

// The fields of the first segment of line (between '\r' characters) that holds the form.
std::vector<std::string_view> FindFields(std::string_view line, std::span<const std::string_view> labels)
{
    for (std::size_t begin = 0; begin <= line.size();) {
        const std::size_t end = std::min(line.find('\r', begin), line.size());
        if (auto fields = FindFieldsInSegment(line.substr(begin, end - begin), labels); !fields.empty())
            return fields;
        begin = end + 1;
    }
    return {};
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
    std::string line;
    std::getline(stream, line);
    std::vector<std::string_view> fields = FindFields(line, kFormWithSerial);
    std::size_t uidField = 3;
    if (fields.empty()) {
        fields = FindFields(line, kFormWithoutSerial);
        uidField = 2;
    }
    if (fields.empty())
        return stream;

    identifier.vid = HexToInt(std::string(fields[0]));
    identifier.pid = HexToInt(std::string(fields[1]));
    identifier.uid = fields[uidField];
    identifier.locationId = fields[uidField + 1];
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
