#include "velmarausblib/src/Descriptors.h"

#include <libusb-1.0/libusb.h>

#include <algorithm>

namespace Velmara::USB {

namespace {

std::vector<std::uint8_t> CopyExtra(const unsigned char* extra, int length)
{
    if (!extra || length <= 0)
        return {};
    return std::vector<std::uint8_t>(extra, extra + length);
}

EndpointDescriptor ToEndpoint(const libusb_endpoint_descriptor& source)
{
    EndpointDescriptor endpoint;
    endpoint.bLength = source.bLength;
    endpoint.bDescriptorType = source.bDescriptorType;
    endpoint.extra = CopyExtra(source.extra, source.extra_length);
    endpoint.bEndpointAddress = source.bEndpointAddress;
    endpoint.bmAttributes = source.bmAttributes;
    endpoint.wMaxPacketSize = source.wMaxPacketSize;
    endpoint.bInterval = source.bInterval;
    endpoint.bRefresh = source.bRefresh;
    endpoint.bSynchAddress = source.bSynchAddress;
    return endpoint;
}

InterfaceDescriptor ToInterface(const libusb_interface_descriptor& source)
{
    InterfaceDescriptor result;
    result.bLength = source.bLength;
    result.bDescriptorType = source.bDescriptorType;
    result.extra = CopyExtra(source.extra, source.extra_length);
    result.bInterfaceNumber = source.bInterfaceNumber;
    result.bAlternateSetting = source.bAlternateSetting;
    result.bNumEndpoints = source.bNumEndpoints;
    result.bInterfaceClass = source.bInterfaceClass;
    result.bInterfaceSubClass = source.bInterfaceSubClass;
    result.bInterfaceProtocol = source.bInterfaceProtocol;
    result.iInterface = source.iInterface;
    for (int i = 0; i < source.bNumEndpoints && source.endpoint; ++i)
        result.endpoints.push_back(ToEndpoint(source.endpoint[i]));
    return result;
}

constexpr std::uint8_t ConfigurationType = LIBUSB_DT_CONFIG;
constexpr std::uint8_t InterfaceType = LIBUSB_DT_INTERFACE;
constexpr std::uint8_t EndpointType = LIBUSB_DT_ENDPOINT;
constexpr std::size_t ConfigHeaderSize = LIBUSB_DT_CONFIG_SIZE;
constexpr std::size_t InterfaceSize = LIBUSB_DT_INTERFACE_SIZE;
constexpr std::size_t EndpointSize = LIBUSB_DT_ENDPOINT_SIZE;
constexpr std::size_t AudioEndpointSize = LIBUSB_DT_ENDPOINT_AUDIO_SIZE;

std::uint16_t Word(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

ConfigDescriptor ToConfigDescriptor(const libusb_config_descriptor& source)
{
    ConfigDescriptor config;
    config.bLength = source.bLength;
    config.bDescriptorType = source.bDescriptorType;
    config.extra = CopyExtra(source.extra, source.extra_length);
    config.wTotalLength = source.wTotalLength;
    config.bNumInterfaces = source.bNumInterfaces;
    config.bConfigurationValue = source.bConfigurationValue;
    config.iConfiguration = source.iConfiguration;
    config.bmAttributes = source.bmAttributes;
    config.MaxPower = source.MaxPower;
    for (int i = 0; i < source.bNumInterfaces && source.interface; ++i) {
        const libusb_interface& iface = source.interface[i];
        std::vector<InterfaceDescriptor> settings;
        for (int a = 0; a < iface.num_altsetting && iface.altsetting; ++a)
            settings.push_back(ToInterface(iface.altsetting[a]));
        config.interfaces.push_back(std::move(settings));
    }
    return config;
}

std::optional<ConfigDescriptor> ParseConfigDescriptor(const std::uint8_t* data, std::size_t length)
{
    if (!data || length < ConfigHeaderSize || data[0] < ConfigHeaderSize || data[1] != ConfigurationType)
        return std::nullopt;

    ConfigDescriptor config;
    config.bLength = data[0];
    config.bDescriptorType = data[1];
    config.wTotalLength = Word(data + 2);
    config.bNumInterfaces = data[4];
    config.bConfigurationValue = data[5];
    config.iConfiguration = data[6];
    config.bmAttributes = data[7];
    config.MaxPower = data[8];

    // Only the announced total counts; a shorter buffer is a truncated descriptor.
    if (config.wTotalLength < config.bLength || config.wTotalLength > length)
        return std::nullopt;
    const std::size_t end = config.wTotalLength;

    std::vector<std::uint8_t>* extraTarget = &config.extra;
    std::vector<std::uint8_t> interfaceNumbers;  // position in config.interfaces of each number
    InterfaceDescriptor* currentInterface = nullptr;

    for (std::size_t offset = config.bLength; offset < end;) {
        const std::uint8_t descriptorLength = data[offset];
        if (descriptorLength < 2 || offset + descriptorLength > end)
            return std::nullopt;
        const std::uint8_t* bytes = data + offset;
        const std::uint8_t type = bytes[1];

        if (type == InterfaceType) {
            if (descriptorLength < InterfaceSize)
                return std::nullopt;
            InterfaceDescriptor iface;
            iface.bLength = bytes[0];
            iface.bDescriptorType = type;
            iface.bInterfaceNumber = bytes[2];
            iface.bAlternateSetting = bytes[3];
            iface.bNumEndpoints = bytes[4];
            iface.bInterfaceClass = bytes[5];
            iface.bInterfaceSubClass = bytes[6];
            iface.bInterfaceProtocol = bytes[7];
            iface.iInterface = bytes[8];
            const auto known =
                std::find(interfaceNumbers.begin(), interfaceNumbers.end(), iface.bInterfaceNumber);
            std::vector<InterfaceDescriptor>* settings = nullptr;
            if (known == interfaceNumbers.end()) {
                interfaceNumbers.push_back(iface.bInterfaceNumber);
                config.interfaces.emplace_back();
                settings = &config.interfaces.back();
            } else {
                settings = &config.interfaces[static_cast<std::size_t>(known - interfaceNumbers.begin())];
            }
            settings->push_back(std::move(iface));
            currentInterface = &settings->back();
            extraTarget = &currentInterface->extra;
        } else if (type == EndpointType && currentInterface) {
            if (descriptorLength < EndpointSize)
                return std::nullopt;
            EndpointDescriptor endpoint;
            endpoint.bLength = bytes[0];
            endpoint.bDescriptorType = type;
            endpoint.bEndpointAddress = bytes[2];
            endpoint.bmAttributes = bytes[3];
            endpoint.wMaxPacketSize = Word(bytes + 4);
            endpoint.bInterval = bytes[6];
            if (descriptorLength >= AudioEndpointSize) {
                endpoint.bRefresh = bytes[7];
                endpoint.bSynchAddress = bytes[8];
            }
            currentInterface->endpoints.push_back(std::move(endpoint));
            extraTarget = &currentInterface->endpoints.back().extra;
        } else if (type == ConfigurationType) {
            return std::nullopt;
        } else {
            extraTarget->insert(extraTarget->end(), bytes, bytes + descriptorLength);
        }
        offset += descriptorLength;
    }

    if (config.interfaces.size() < config.bNumInterfaces)
        return std::nullopt;
    for (const auto& settings : config.interfaces)
        for (const auto& iface : settings)
            if (iface.endpoints.size() != iface.bNumEndpoints)
                return std::nullopt;
    return config;
}

std::u16string StringDescriptorUnits(const std::uint8_t* descriptor, std::size_t length)
{
    std::u16string units;
    for (std::size_t i = 2; i + 1 < length; i += 2)
        units += static_cast<char16_t>(Word(descriptor + i));
    return units;
}

}  // namespace Velmara::USB
