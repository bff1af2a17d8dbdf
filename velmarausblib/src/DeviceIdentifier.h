#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Velmara::USB {

// Names a product: vendor and product identifier.
class DeviceIdentifier {
public:
    DeviceIdentifier() = default;
    DeviceIdentifier(std::int32_t vendor, std::int32_t product) : vid(vendor), pid(product) {}
    DeviceIdentifier(const DeviceIdentifier&) = default;
    DeviceIdentifier& operator=(const DeviceIdentifier&) = default;
    virtual ~DeviceIdentifier() = default;

    // "{ vid: 0x<hex>, pid: 0x<hex> }", lower-case hexadecimal without fill.
    virtual std::string ToString() const;

    std::int32_t vid = -1;
    std::int32_t pid = -1;
};

// Names one physical unit. The default value (-1, -1, empty texts) stands for no device.
class UniqueDeviceIdentifier : public DeviceIdentifier {
public:
    UniqueDeviceIdentifier() = default;
    UniqueDeviceIdentifier(std::int32_t vendor, std::int32_t product, std::string uidText,
                           std::string serialText = {}, std::string location = {});

    // "{ vid: 0x<hex>, pid: 0x<hex>, uid: <uid>, locationId: <location> }"; the serial is not
    // part of the text.
    std::string ToString() const override;

    std::string uid;
    std::string serial;
    std::string locationId;
};

std::ostream& operator<<(std::ostream& stream, const DeviceIdentifier& identifier);

// Reads one line and takes vendor, product, uid and location from it. A line in neither of the
// two known forms leaves the identifier unchanged; a vendor or product field without hexadecimal
// digits throws std::invalid_argument, one beyond 32 bits std::out_of_range. The serial is kept.
std::istream& Parse(std::istream& stream, UniqueDeviceIdentifier& identifier);
std::istream& operator>>(std::istream& stream, UniqueDeviceIdentifier& identifier);

// Same vendor and product, then: serials when both are set, else locations when both are set,
// else uids. Texts compare without regard to letter case.
bool operator==(const UniqueDeviceIdentifier& left, const UniqueDeviceIdentifier& right);

// Lexicographic on (vid, pid, serial, locationId); the uid takes no part.
bool operator<(const UniqueDeviceIdentifier& left, const UniqueDeviceIdentifier& right);

}  // namespace Velmara::USB
