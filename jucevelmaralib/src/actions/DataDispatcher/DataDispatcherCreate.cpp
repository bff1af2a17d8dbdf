#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/actions/DataDispatcher/DataDispatcher.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <limits>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kLargestBlock = std::numeric_limits<int>::max();

int ReadParamId(XmlNode& node, const char* attribute, const std::string& title,
                DeclarativeUI::SShared& shared)
{
    return DeclarativeUI::ReadParameterAttribute(title, node.first_attribute(attribute), shared).second;
}

// A decimal float attribute; absent gives the default, a text that is no number fails the build.
float ReadDecimal(const XmlNode& node, const char* attribute, float defaultValue, const std::string& title)
{
    const XmlAttribute* found = node.first_attribute(attribute);
    if (!found)
        return defaultValue;
    try {
        return std::stof(std::string(ValueOf(*found)));
    } catch (const std::invalid_argument&) {
        VELMARA_THROW("[DATA DISPATCHER] " + title + " : invalid stof argument (" + attribute + ")");
    } catch (const std::out_of_range&) {
        VELMARA_THROW("[DATA DISPATCHER] " + title + " : stof argument out of range (" + attribute + ")");
    }
}

// A negative length would walk the bytes backwards, before the buffer.
int ReadLength(XmlNode& child, const char* attribute, int defaultValue, const std::string& title,
               DeclarativeUI::SShared& shared)
{
    const int length = XMLUtils::GetBoundedIntAttribute(&child, nullptr, attribute, defaultValue,
                                                        kLargestBlock, shared.numericConstants);
    if (length < 0)
        VELMARA_THROW("[DATA DISPATCHER] " + title + " : attribute " + attribute +
                      " can't be negative: " + std::to_string(length));
    return length;
}

DataBlock ReadBlock(XmlNode& child, const std::string& title, DeclarativeUI::SShared& shared)
{
    if (const int skip = ReadLength(child, "skip", 0, title, shared); skip != 0)
        return DataBlock{.paramId = -1, .size = skip, .checkValue = true};
    DataBlock block;
    block.paramId = ReadParamId(child, "forward_to", title, shared);
    block.size = ReadLength(child, "block_size", 4, title, shared);
    block.checkValue = XMLUtils::GetBoundedIntAttribute(&child, nullptr, "check_value", 1, 255,
                                                        shared.numericConstants) != 0;
    return block;
}

bool HasChildElement(const XmlNode& node)
{
    for (const XmlNode* child = node.first_node(); child; child = child->next_sibling())
        if (child->type() == rapidxml::node_element)
            return true;
    return false;
}

DataDispatcher::Options ReadOptions(const DeclarativeUI::ActionCreation& creation, bool blockMode)
{
    DataDispatcher::Options options;
    options.blockMode = blockMode;
    options.ifDestEquals = ReadDecimal(creation.node, "if_dest_equals", -1.0f, creation.title);
    options.destOffset = ReadDecimal(creation.node, "dest_offset", 0.0f, creation.title);
    if (const XmlAttribute* build = creation.node.first_attribute("build_data_when_children_changed"))
        options.buildDataWhenChildrenChanged = ParseBoolValue(
            ValueOf(*build), creation.shared.numericConstants, "build_data_when_children_changed");
    return options;
}

}  // namespace

std::vector<DataBlock> DataDispatcher::GetDispatchDataBlocks(XmlNode& node, const std::string& title,
                                                             DeclarativeUI::SShared& shared)
{
    std::vector<DataBlock> blocks;
    DeclarativeUI::ForEachChildNode(node, shared, DeclarativeUI::kNoControlNodeFlags, [&](XmlNode* child) {
        const std::string element(NameOf(*child));
        if (element != "data_block")
            VELMARA_THROW("[DATA DISPATCHER] Unknown node " + element);
        blocks.push_back(ReadBlock(*child, title, shared));
    });
    return blocks;
}

std::unique_ptr<DataDispatcher> DataDispatcher::Create(const DeclarativeUI::ActionCreation& creation)
{
    const int source = ReadParamId(creation.node, "param", creation.title, creation.shared);
    const bool blockMode = HasChildElement(creation.node);
    std::vector<DataBlock> blocks;
    if (blockMode)
        blocks = GetDispatchDataBlocks(creation.node, creation.title, creation.shared);
    else
        blocks.push_back(
            DataBlock{.paramId = ReadParamId(creation.node, "forward_to", creation.title, creation.shared)});
    return std::make_unique<DataDispatcher>(creation.title, creation.shared.controllerGenerator, source,
                                            std::move(blocks), ReadOptions(creation, blockMode));
}

}  // namespace Velmara::JuceVelmaraLib
