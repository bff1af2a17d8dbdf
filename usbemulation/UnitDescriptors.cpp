#include "usbemulation/UnitDescriptors.h"

#include "velmarausblib/src/UsbTypes.h"
#include "velmarausblib/src/devices/ProductIds.h"

#include <tuple>

namespace Velmara::UsbEmulation {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t DeviceType = 1;
constexpr std::uint8_t ConfigurationType = 2;
constexpr std::uint8_t StringType = 3;
constexpr std::uint8_t InterfaceType = 4;
constexpr std::uint8_t DfuFunctionalType = 0x21;

void AppendWord(Bytes& bytes, std::uint16_t word)
{
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

Bytes DeviceDescriptor(std::uint16_t productId)
{
    Bytes bytes{18, DeviceType};
    AppendWord(bytes, 0x0200);                 // bcdUSB
    bytes.insert(bytes.end(), {0, 0, 0, 64});  // class in the interfaces, packet size 64
    AppendWord(bytes, static_cast<std::uint16_t>(USB::FamilyVendorId));
    AppendWord(bytes, productId);
    AppendWord(bytes, 0x0100);                // bcdDevice
    bytes.insert(bytes.end(), {1, 2, 3, 1});  // string indices, one configuration
    return bytes;
}

// (class, subclass, protocol) of each interface, in interface-number order.
using InterfaceClass = std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>;

std::vector<InterfaceClass> InterfacesOf(std::uint16_t productId, UnitMode mode)
{
    if (mode == UnitMode::Dfu)
        return {{0xFE, 1, 2}};
    if (productId == TessaroLib::ProductId::TSSSComm)
        return {{0xFF, 0, 0}};
    return {{1, 1, 0x20}, {1, 2, 0x20}, {0xFE, 1, 1}};
}

Bytes DfuFunctionalDescriptor()
{
    Bytes bytes{9, DfuFunctionalType, 0x0B};  // download, manifestation tolerant, will detach
    AppendWord(bytes, 1000);                  // wDetachTimeOut
    AppendWord(bytes, DfuTransferSize);
    AppendWord(bytes, 0x0110);  // bcdDFUVersion
    return bytes;
}

Bytes ConfigurationDescriptor(const std::vector<InterfaceClass>& interfaces)
{
    Bytes body;
    std::uint8_t number = 0;
    for (const auto& [interfaceClass, subClass, protocol] : interfaces) {
        body.insert(body.end(), {9, InterfaceType, number++, 0, 0, interfaceClass, subClass, protocol, 0});
        if (interfaceClass == 0xFE) {
            const Bytes functional = DfuFunctionalDescriptor();
            body.insert(body.end(), functional.begin(), functional.end());
        }
    }
    Bytes bytes{9, ConfigurationType};
    AppendWord(bytes, static_cast<std::uint16_t>(9 + body.size()));
    bytes.insert(bytes.end(), {number, 1, 0, 0x80, 50});  // interfaces, value 1, bus powered, 100 mA
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Bytes StringDescriptor(const std::u16string& text)
{
    Bytes bytes{static_cast<std::uint8_t>(2 + 2 * text.size()), StringType};
    for (const char16_t c : text)
        AppendWord(bytes, static_cast<std::uint16_t>(c));
    return bytes;
}

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

}  // namespace

std::vector<std::uint8_t> UnitDescriptors::Sysfs() const
{
    Bytes bytes = device;
    bytes.insert(bytes.end(), configuration.begin(), configuration.end());
    return bytes;
}

std::optional<std::vector<std::uint8_t>> UnitDescriptors::Find(std::uint16_t wValue) const
{
    const std::uint8_t type = static_cast<std::uint8_t>(wValue >> 8);
    const std::uint8_t index = static_cast<std::uint8_t>(wValue & 0xFF);
    if (type == DeviceType)
        return device;
    if (type == ConfigurationType && index == 0)
        return configuration;
    if (type == StringType && index == 0)
        return Bytes{4, StringType, 0x09, 0x04};  // English (United States)
    if (type == StringType)
        if (const auto found = strings.find(index); found != strings.end())
            return StringDescriptor(found->second);
    return std::nullopt;
}

UnitDescriptors MakeUnitDescriptors(std::uint16_t productId, const std::string& productText,
                                    const std::string& serial, UnitMode mode)
{
    UnitDescriptors descriptors;
    descriptors.device = DeviceDescriptor(productId);
    descriptors.configuration = ConfigurationDescriptor(InterfacesOf(productId, mode));
    descriptors.strings = {{1, u"Velmara"}, {2, Wide(productText)}, {3, Wide(serial)}};
    return descriptors;
}

}  // namespace Velmara::UsbEmulation
