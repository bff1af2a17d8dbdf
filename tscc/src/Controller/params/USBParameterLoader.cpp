#include "tscc/src/Controller/params/USBParameterLoader.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "tscc/src/Controller/params/LoaderAttributes.h"
#include "tscc/src/Controller/params/ParamAttributes.h"
#include "tscc/src/Controller/params/XmlHead.h"
#include "velmarausblib/src/protocol/AudioControl.h"

#include <fstream>
#include <limits>
#include <vector>

namespace Velmara {

using namespace LoaderAttributes;
using JuceVelmaraLib::DeclarativeUI::ForEachChildNode;
using JuceVelmaraLib::DeclarativeUI::kNoControlNodeFlags;

namespace {

constexpr std::uint32_t kUnset = 0xFFFFFFFFu;

bool IsReadable(const std::string& path)
{
    return std::ifstream(path, std::ios::binary).is_open();
}

// The control code of an audio-control selector word: selector in the low byte, value size in
// bytes in the high byte.
std::uint16_t ControlCode(const char* word)
{
    const std::string_view text(word);
    if (text == "FU_VOLUME_CONTROL")
        return USB::Protocol::VolumeControlWord;
    if (text == "FU_MUTE_CONTROL")
        return USB::Protocol::MuteControlWord;
    if (text == "FU_INPUT_GAIN_CONTROL")
        return USB::Protocol::InputGainControlWord;
    if (text == "FU_PHASE_INVERTER_CONTROL")
        return USB::Protocol::PhaseInverterControlWord;
    return 0;
}

std::optional<std::uint8_t> Recipient(std::string_view word)
{
    if (word == "device")
        return 0;
    if (word == "interface")
        return 1;
    if (word == "endpoint")
        return 3;
    return std::nullopt;
}

std::optional<std::vector<std::uint32_t>> ParseClockIds(const char* text, std::string& badItem)
{
    std::vector<std::string> items;
    stlutils::split(items, false, text, ",");
    std::vector<std::uint32_t> ids;
    for (const auto& item : items) {
        try {
            std::size_t used = 0;
            const unsigned long id = std::stoul(item, &used, 16);
            if (id <= std::numeric_limits<std::uint32_t>::max()) {
                ids.push_back(static_cast<std::uint32_t>(id));
                continue;
            }
        } catch (const std::logic_error&) {
        }
        badItem = item;
        return std::nullopt;
    }
    return ids;
}

// Entities given by the parameter itself must agree with the scope's.
void CheckEntity(const char* entityText, const std::string& name, UsbAddress& address,
                 const UsbAddress& scope)
{
    const auto entity = static_cast<std::uint32_t>(Decimal(entityText));
    if (scope.mEntityId != kUnset && scope.mEntityId != entity) {
        LOG_ERROR(kCategory, "entity ID incoherent on ", name);
        address.mEntityId = scope.mEntityId;
        return;
    }
    address.mEntityId = entity;
}

void SetBlockPollFrequency(BlockTable& blocks, const UsbAddress& address, const char* text,
                           std::string_view nodeName)
{
    blocks[address].mPollFrequency = ParsePollFrequency(text, nodeName);
}

bool ReadHidAddress(const ParamAttributes& attributes, const std::string& name, USBParameter& parameter)
{
    const char* reportId = attributes["report-id"];
    const char* itemSize = attributes["item-size"];
    if (const char* itemId = attributes["item-id"])
        parameter.mItemId = Decimal(itemId);
    if (const char* itemOffset = attributes["item-offset"])
        parameter.mItemOffset = Decimal(itemOffset);
    if (!reportId || !itemSize) {
        LOG_ERROR(kCategory, "[XML] Error in report and item ids for node ", name);
        return false;
    }
    parameter.mAddress.mAddress = static_cast<std::uint32_t>(Decimal(reportId));
    parameter.mItemSize = Decimal(itemSize);
    return true;
}

bool ReadClockIds(const ParamAttributes& attributes, const std::string& name, USBParameter& parameter)
{
    const char* clockIds = attributes["clock-ids"];
    if (!clockIds) {
        LOG_ERROR(kCategory, "[XML] Error: param ", name, " of type clock must have a clock-ids attribute.");
        return false;
    }
    std::string badItem;
    const auto ids = ParseClockIds(clockIds, badItem);
    if (!ids) {
        LOG_ERROR(kCategory, "[XML] Error: param ", name,
                  " have an invalid clock-id in it's attribute attribute: ", badItem);
        return false;
    }
    parameter.mClockIds = *ids;
    return true;
}

// The type of a parameter addressed by control or memory: the "type" keyword with its flags, else
// memory inside a block and audio control outside one.
bool ReadControlType(const ParamAttributes& attributes, const UsbAddress& scope, const char* typeText,
                     const std::string& name, USBParameter& parameter)
{
    const bool insideBlock = scope.mAddress != kUnset;
    if (!typeText) {
        parameter.mAddress.mType = static_cast<std::int32_t>(insideBlock ? USBParameterType::Memory
                                                                         : USBParameterType::AudioControl);
        return true;
    }
    SetFlag(parameter.mFlags, kFlagExportable, ReadBool(attributes, "exportableparam", name).value_or(false));
    SetFlag(parameter.mFlags, kFlagOptionalClockImport,
            ReadBool(attributes, "optional-clock-import", name).value_or(false));
    const auto type = ParameterTypeFromKeyword(typeText);
    if (insideBlock && type != USBParameterType::Memory) {
        LOG_ERROR(kCategory, "[XML] Error: param ", name,
                  " inside a memory block must be of type \"memory\"");
        return false;
    }
    if (!type) {
        LOG_ERROR(kCategory, "[XML] Error: unknown parameter type ", typeText, "for param ", name);
        return false;
    }
    parameter.mAddress.mType = static_cast<std::int32_t>(*type);
    return *type != USBParameterType::Clock || ReadClockIds(attributes, name, parameter);
}

}  // namespace

USBParameterLoader::USBParameterLoader(JuceVelmaraLib::DeclarativeUI::SShared& shared) : mShared(shared) {}

bool USBParameterLoader::LoadXML(const std::string& path, UsbIdentification& usbInfo,
                                 ParameterMap& parameters, BlockTable& blocks, std::int32_t& counter,
                                 bool keep)
{
    if (!keep) {
        parameters.clear();
        blocks.clear();
    }
    if (!IsReadable(path)) {
        LOG_ERROR(kCategory, "[XML] File not existing ", path);
        return false;
    }
    const std::string previousFile = mShared.currentFile;
    mShared.currentFile = path;
    struct RestoreFile {
        std::string& file;
        const std::string previous;
        ~RestoreFile() { file = previous; }
    } restore{mShared.currentFile, previousFile};

    try {
        LOG_NOTICE(kCategory, "[XML] Parse file ", path);
        const auto parsed = JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(path);
        Node* root = parsed ? parsed->GetDocument().first_node("rootnode") : nullptr;
        if (!root) {
            LOG_LOCATED(::ELogLevel::error, kCategory, " Error on opening XML document ", path);
            throw std::runtime_error("no rootnode");
        }
        Target target{path, *root, usbInfo, parameters, blocks, counter};
        if (const Node* usb = root->first_node("usb")) {
            try {
                if (!ReadUsbNode(*usb, target))
                    return false;
            } catch (const std::exception& error) {
                LOG_ERROR(kCategory, "Exception loading XML USB node ", error.what());
            }
        }
        if (Node* internal = root->first_node("internal")) {
            try {
                ReadInternalNode(*internal, target);
            } catch (const std::exception& error) {
                LOG_ERROR(kCategory, "Exception loading XML Internal node ", error.what());
            }
        }
        LOG_NOTICE(kCategory, "[XML] Parse file OK");
        return true;
    } catch (...) {
        LOG_ERROR(kCategory, "[XML] Error on parse file ", path);
        return false;
    }
}

bool USBParameterLoader::ReadUsbNode(const Node& usb, Target& target)
{
    const char* productId = Attr(usb, "product-id");
    const char* vendorId = Attr(usb, "vendor-id");
    const char* sku = Attr(usb, "sku");
    if (!productId || !vendorId || !sku) {
        LOG_ERROR(kCategory, "[XML] Error: the usb node of ", target.path,
                  " must have a vendor-id, a product-id and a sku.");
        return false;
    }
    target.usbInfo.mProductId = productId;
    target.usbInfo.mVendorId = vendorId;
    target.usbInfo.mSku = sku;
    if (const char* velmaraId = Attr(usb, "velmara-product-id"))
        target.usbInfo.mVelmaraProductId = ParseVelmaraProductId(velmaraId);
    else
        LOG_WARNING(kCategory, "Cannot find Velmara ProductId for device.");

    for (Node* interface = usb.first_node("interface"); interface;
         interface = interface->next_sibling("interface"))
        if (!ReadInterface(*interface, target))
            return false;
    return true;
}

bool USBParameterLoader::ReadInterface(Node& interface, Target& target)
{
    const char* typeText = Attr(interface, "type");
    const auto type = typeText ? InterfaceTypeFromKeyword(typeText) : std::nullopt;
    if (!type) {
        LOG_ERROR("param", "Could not create interface from node with type : ", typeText ? typeText : "");
        return false;
    }
    const char* interfaceId = Attr(interface, "interface-id");
    if (!interfaceId) {
        LOG_ERROR(kCategory, "[XML] Error: an interface node must have an interface-id.");
        return false;
    }
    UsbAddress scope;
    scope.mType = static_cast<std::int32_t>(*type);
    scope.mInterfaceId = static_cast<std::uint32_t>(Decimal(interfaceId));
    scope.mEntityId = kUnset;
    scope.mAddress = kUnset;
    ReadScopeChildren(interface, scope, target);
    return true;
}

void USBParameterLoader::ReadScopeChildren(Node& parent, const UsbAddress& scope, Target& target)
{
    ForEachChildNode(parent, mShared, kNoControlNodeFlags,
                     [&](Node* child) { ReadScopeChild(*child, scope, target); });
}

void USBParameterLoader::ReadScopeChild(Node& child, const UsbAddress& scope, Target& target)
{
    const std::string_view name = xml_tools::NameOf(child);
    if (name == "param") {
        ReadDeviceParameter(child, scope, target);
    } else if (name == "entity") {
        const char* entity = Attr(child, "entity-id");
        if (!entity) {
            LOG_ERROR(kCategory, "[XML] Error: an entity node must have an entity-id or endpoint-id.");
            return;
        }
        UsbAddress inner = scope;
        inner.mEntityId = static_cast<std::uint32_t>(Decimal(entity));
        ReadScopeChildren(child, inner, target);
    } else if (name == "memory-block") {
        UsbAddress inner = scope;
        inner.mType = static_cast<std::int32_t>(USBParameterType::Memory);
        if (const char* entity = Attr(child, "entity-id"))
            inner.mEntityId = static_cast<std::uint32_t>(Decimal(entity));
        const char* blockId = Attr(child, "block-id");
        if (!blockId) {
            LOG_ERROR(kCategory, "[XML] Error: a memory block must have a block-id.");
            return;
        }
        inner.mAddress = static_cast<std::uint32_t>(Decimal(blockId)) * 256u;
        SetBlockPollFrequency(target.blocks, inner, Attr(child, "poll-frequency"), "memory-block");
        ReadScopeChildren(child, inner, target);
    }
}

void USBParameterLoader::ReadDeviceParameter(Node& node, const UsbAddress& scope, Target& target)
{
    const ParamAttributes attributes(node);
    USBParameter parameter;
    parameter.mAddress = scope;
    JuceVelmaraLib::XMLUtils::GetAttributeRequired(__FILE__, __LINE__, attributes.Find("name"), "name", {});
    const std::string name = ReadText(node, attributes, "name", kUnknownName);
    if (!ReadAddress(attributes, scope, name, parameter, target))
        return;
    parameter.mPollFrequency =
        static_cast<std::int32_t>(ParsePollFrequency(attributes["poll-frequency"], name));
    if (const auto send = ReadBool(attributes, "send-to-device", name))
        parameter.mSendToDevice = *send;
    DefineParameter(node, attributes, std::move(parameter), name, target);
}

bool USBParameterLoader::ReadAddress(const Attributes& attributes, const UsbAddress& scope,
                                     const std::string& name, USBParameter& parameter, Target& target)
{
    switch (static_cast<USBParameterType>(scope.mType)) {
        case USBParameterType::Hid:
            return ReadHidAddress(attributes, name, parameter);
        case USBParameterType::Dfu:
            return true;
        case USBParameterType::Asio:
            if (const char* entity = attributes["entity-id"])
                CheckEntity(entity, name, parameter.mAddress, scope);
            return true;
        default:
            break;
    }
    const char* typeText = attributes["type"];
    if (!ReadControlType(attributes, scope, typeText, name, parameter))
        return false;
    switch (parameter.GetType()) {
        case USBParameterType::Memory:
            return ReadMemoryAddress(attributes, scope, typeText != nullptr, name, parameter, target);
        case USBParameterType::Vendor:
            return ReadVendorAddress(attributes, name, parameter);
        default:
            return ReadAudioControlAddress(attributes, scope, name, parameter);
    }
}

bool USBParameterLoader::ReadMemoryAddress(const Attributes& attributes, const UsbAddress& scope,
                                           bool typeGiven, const std::string& name, USBParameter& parameter,
                                           Target& target)
{
    const bool scopeAddressed = scope.mAddress != kUnset && scope.mEntityId != kUnset;
    if (typeGiven && !scopeAddressed) {
        UsbAddress& address = parameter.mAddress;
        if (const char* blockId = attributes["block-id"]) {
            address.mAddress = static_cast<std::uint32_t>(Decimal(blockId)) * 256u;
        } else if (const char* selector = attributes["control-selector"]) {
            address.mAddress = (static_cast<std::uint32_t>(Decimal(selector)) & 0xFFu) * 256u;
            if (const char* channel = attributes["channel-number"])
                address.mAddress |= static_cast<std::uint32_t>(Decimal(channel)) & 0xFFu;
        } else {
            LOG_ERROR(kCategory, "[XML] Error: param ", name,
                      " of type memory must have a block-id or a control selector.");
            return false;
        }
        if (const char* entity = attributes["entity-id"])
            CheckEntity(entity, name, address, scope);
        SetBlockPollFrequency(target.blocks, address, attributes["poll-frequency"], name);
    }
    if (const char* itemId = attributes["item-id"])
        parameter.mItemId = Decimal(itemId);
    if (const char* itemOffset = attributes["item-offset"])
        parameter.mItemOffset = Decimal(itemOffset);
    if (const char* itemName = attributes["item-name"])
        parameter.mItemName = itemName;
    if (const char* itemSize = attributes["item-size"]) {
        parameter.mItemSize = Decimal(itemSize);
    } else if (const char* byteSize = attributes["bytesize"]) {
        const auto bytes = Decimal(byteSize);
        parameter.mItemSize = bytes * 8;
        parameter.mValue.SetData(nullptr, static_cast<std::uint32_t>(std::max(bytes, 0)));
        LOG_INFO(kCategory, "[XML] this parameters is set to data mode: ", name);
    } else {
        LOG_ERROR(kCategory, "[XML] Missing property item size or bytesize for memory param ", name);
        return false;
    }
    return true;
}

bool USBParameterLoader::ReadVendorAddress(const Attributes& attributes, const std::string& name,
                                           USBParameter& parameter)
{
    const char* request = attributes["request"];
    const char* index = attributes["index"];
    const char* value = attributes["value"];
    const char* recipient = attributes["recipient"];
    if (const char* byteSize = attributes["bytesize"])
        parameter.mValue.SetData(nullptr, static_cast<std::uint32_t>(std::max(Decimal(byteSize), 0)));
    LOG_INFO(kCategory, "[XML] this parameters is set to data mode: ", name);
    if (!request || !index || !value || !recipient) {
        LOG_ERROR(kCategory, "[XML] Error: param ", name,
                  " of type vendor must have request index and value.");
        return false;
    }
    UsbAddress& address = parameter.mAddress;
    address.mRequest = static_cast<std::uint8_t>(Decimal(request) & 0xFF);
    address.mIndex = static_cast<std::uint16_t>(Decimal(index) & 0xFFFF);
    address.mValue = static_cast<std::uint16_t>(Decimal(value) & 0xFFFF);
    const auto recipientCode = Recipient(recipient);
    if (!recipientCode) {
        LOG_ERROR(kCategory, "[XML] Error: param ", name,
                  " of type vendor must have a recipient among device interface or endpoint.");
        return false;
    }
    address.mRecipient = *recipientCode;
    return true;
}

bool USBParameterLoader::ReadAudioControlAddress(const Attributes& attributes, const UsbAddress& scope,
                                                 const std::string& name, USBParameter& parameter)
{
    const char* entity = attributes["entity-id"];
    const bool scopeEntity = scope.mEntityId != kUnset;
    if (entity && scopeEntity) {
        LOG_ERROR(kCategory, "[XML] Error: audio control ", name,
                  " redefines entity id that was already defined in parent.");
        return false;
    }
    if (!entity && !scopeEntity) {
        LOG_ERROR(kCategory, "[XML] Error: audio control ", name,
                  " doesn't have an entity-id or endpoint-id");
        return false;
    }
    if (entity)
        parameter.mAddress.mEntityId = static_cast<std::uint32_t>(Decimal(entity));
    if (parameter.GetType() != USBParameterType::AudioControl)
        return true;

    const char* selector = attributes["control-selector"];
    if (!selector) {
        LOG_ERROR(kCategory, "[XML] Error in audio control ", name,
                  ": if the audio control doesn't target an enpoint, it must have a "
                  "control-selector.");
        return false;
    }
    parameter.mControl = ControlCode(selector);
    const char* channel = attributes["channel-number"];
    const char* left = attributes["channel-number-left"];
    const char* right = attributes["channel-number-right"];
    if (channel) {
        parameter.mChannel = Decimal(channel);
    } else if (left && right) {
        parameter.mChannel = Decimal(left);
        parameter.mChannelRight = Decimal(right);
    } else {
        LOG_ERROR(kCategory, "[XML] Error: audio control ", name,
                  ": missing channel (need channel-number, or channel-number-left and "
                  "channel-number-right)");
        return false;
    }
    return true;
}

bool USBParameterLoader::LoadOnlyUsbIds(const std::string& path, std::int32_t& vendorId,
                                        std::int32_t& productId)
{
    if (!IsReadable(path)) {
        LOG_ERROR(kCategory, "[XML] File not existing ", path);
        return false;
    }
    // The head of the file up to the "usb" element is enough; the whole file is parsed only when
    // the head cannot be read that way, so that its errors are found and reported as before.
    if (const auto head = ReadElementAttributesFromHead(path, {"rootnode", "usb"})) {
        const std::string* vendor = FindXmlAttribute(*head, "vendor-id");
        const std::string* product = FindXmlAttribute(*head, "product-id");
        if (vendor != nullptr && product != nullptr) {
            LOG_NOTICE(kCategory, "[XML] Read the USB ids of ", path);
            vendorId = AutoBase(vendor->c_str());
            productId = AutoBase(product->c_str());
            return true;
        }
    }
    try {
        LOG_NOTICE(kCategory, "[XML] Parse file ", path);
        const auto parsed = JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(path);
        const Node* root = parsed ? parsed->GetDocument().first_node("rootnode") : nullptr;
        if (!root) {
            LOG_LOCATED(::ELogLevel::error, kCategory, " Error on opening XML document ", path);
            throw std::runtime_error("no rootnode");
        }
        const Node* usb = root->first_node("usb");
        if (!usb) {
            LOG_LOCATED(::ELogLevel::error, kCategory, " Error on parse file ", path);
            throw std::runtime_error("no usb node");
        }
        const char* vendor = Attr(*usb, "vendor-id");
        const char* product = Attr(*usb, "product-id");
        if (!vendor || !product)
            throw std::runtime_error("no usb ids");
        vendorId = AutoBase(vendor);
        productId = AutoBase(product);
        return true;
    } catch (...) {
        LOG_ERROR(kCategory, "[XML] Error on parse file ", path);
        return false;
    }
}

}  // namespace Velmara
