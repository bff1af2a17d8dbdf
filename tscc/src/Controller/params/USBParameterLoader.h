#pragma once

#include "tscc/src/Controller/params/USBParameter.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/UsbAddress.h"

#include <rapidxml.hpp>

#include <cstdint>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
struct SShared;
}

namespace Velmara {

namespace LoaderAttributes {
class ParamAttributes;
struct ParamAttributeName;
}  // namespace LoaderAttributes

// Reads a parameter description file ("param.xml" of a model, "param_base.xml" of the
// application) into the maps of a parameter set, evaluating it with the GUI XML core (constants,
// loops, conditions, replacements) of the given context.
class USBParameterLoader {
public:
    using Node = rapidxml::xml_node<char>;
    using Attributes = LoaderAttributes::ParamAttributes;

    // Included description files may nest this deep.
    static constexpr int kMaxIncludeDepth = 8;

    explicit USBParameterLoader(JuceVelmaraLib::DeclarativeUI::SShared& shared);

    // Fills the identification, the parameter map and the block table from the file; counter is
    // the next identifier, shared with included files. Without keep, the map and the table are
    // emptied first. False when the file is missing or unreadable, has no "rootnode", or names
    // an unknown interface type; single parameters that are dropped are only logged.
    bool LoadXML(const std::string& path, UsbIdentification& usbInfo, ParameterMap& parameters,
                 BlockTable& blocks, std::int32_t& counter, bool keep);

    // Reads only the vendor and product numbers of the file's "usb" element.
    static bool LoadOnlyUsbIds(const std::string& path, std::int32_t& vendorId, std::int32_t& productId);

private:
    // The maps being filled and the file they come from.
    struct Target {
        const std::string& path;
        const Node& root;
        UsbIdentification& usbInfo;
        ParameterMap& parameters;
        BlockTable& blocks;
        std::int32_t& counter;
    };

    bool ReadUsbNode(const Node& usb, Target& target);
    bool ReadInterface(Node& interface, Target& target);
    void ReadScopeChildren(Node& parent, const UsbAddress& scope, Target& target);
    void ReadScopeChild(Node& child, const UsbAddress& scope, Target& target);
    void ReadDeviceParameter(Node& node, const UsbAddress& scope, Target& target);
    // The addressing step by type; false when the parameter is dropped.
    bool ReadAddress(const Attributes& attributes, const UsbAddress& scope, const std::string& name,
                     USBParameter& parameter, Target& target);
    bool ReadMemoryAddress(const Attributes& attributes, const UsbAddress& scope, bool typeGiven,
                           const std::string& name, USBParameter& parameter, Target& target);
    bool ReadVendorAddress(const Attributes& attributes, const std::string& name, USBParameter& parameter);
    bool ReadAudioControlAddress(const Attributes& attributes, const UsbAddress& scope,
                                 const std::string& name, USBParameter& parameter);

    void ReadInternalNode(Node& internal, Target& target);
    void ReadIncludedFile(const Node& include, Target& target);
    void ReadApplicationParameter(Node& node, Target& target);

    // The definition step shared by device and application parameters, given the name read
    // before: display name, value type, items, defaults, identifiers and insertion. True when
    // inserted.
    bool DefineParameter(Node& node, const Attributes& attributes, USBParameter&& parameter,
                         const std::string& name, Target& target);
    bool ReadItems(Node& node, const std::string& name, USBParameter& parameter, Target& target);
    // Takes the parameter into the map (a copy of it per identifier of a range).
    bool Insert(const Attributes& attributes, USBParameter&& parameter, Target& target);

    std::string ReadText(const Node& node, const char* attribute, const std::string& fallback);
    // As ReadText, for a parameter element whose attributes were found.
    std::string ReadText(const Node& node, const Attributes& attributes,
                         LoaderAttributes::ParamAttributeName name, const std::string& fallback);

    JuceVelmaraLib::DeclarativeUI::SShared& mShared;
    int mIncludeDepth = 0;
};

}  // namespace Velmara
