/*
 * Builds a ParamCopier from its markup node. The node lists only the selectors, the first and last
 * parameter of the first block and the current-block parameter; the helpers turn this short list
 * into settings and into the full list of bound ids. The count is checked before the list is
 * indexed, and the block size before the blocks are laid out from it.
 */
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/ParamBlocks/ParamCopier.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

// A missing attribute and text that does not start with a number both read as 0, so a flag left
// out is off and a missing jump means adjacent blocks.
int ReadCInteger(const XmlNode& node, const char* name)
{
    const XmlAttribute* attribute = JuceVelmaraLib::Attribute(node, name);
    return attribute ? std::atoi(std::string(ValueOf(*attribute)).c_str()) : 0;
}

ParamCopierConfig ReadConfig(const XmlNode& node, const std::vector<int>& ids, int selectors)
{
    ParamCopierConfig config;
    config.selectorCount = selectors;
    // Both ends count: with four selectors and the ids 1, 2, 3, 4, 10, 11, 5 this is 11 - 10 + 1 =
    // 2.
    config.blockSize = ids[static_cast<std::size_t>(selectors + 1)] -
                       ids[static_cast<std::size_t>(selectors)] + 1;
    config.dataMode = ReadCInteger(node, "is_data") == 1;
    config.copyAsReset = ReadCInteger(node, "reset") == 1;
    config.pasteInSelected = ReadCInteger(node, "paste-in-selected") == 1;
    config.notEmpty = ReadCInteger(node, "not-empty") == 1;
    if (const XmlAttribute* name = JuceVelmaraLib::Attribute(node, "transaction_name"))
        config.transactionName = std::string(ValueOf(*name));
    return config;
}

// The selectors, each block's parameters ("jump" unrelated ids between two blocks), the
// current-block parameter.
std::vector<int> BoundIds(const std::vector<int>& ids, const ParamCopierConfig& config, int jump)
{
    const int selectors = config.selectorCount;
    std::vector<int> bound(ids.begin(), ids.begin() + selectors);
    // Blocks start blockSize + jump ids apart: with first id 10, size 2 and jump 1, block 2 holds
    // 10 + 3 * 2 = 16 and 17.
    for (int block = 0; block < selectors; ++block)
        for (int k = 0; k < config.blockSize; ++k)
            bound.push_back(ids[static_cast<std::size_t>(selectors)] + (config.blockSize + jump) * block + k);
    bound.push_back(ids[static_cast<std::size_t>(selectors + 2)]);
    return bound;
}

}  // namespace

std::unique_ptr<ParamCopier> ParamCopier::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    const std::vector<int>& ids = parameters.paramIds;
    const int selectors = ReadCInteger(creation.node, "selectors_count");
    // ReadConfig indexes up to selectors + 1 and BoundIds up to selectors + 2, so a list of
    // another length has to be stopped here.
    if (selectors < 0 || static_cast<int>(ids.size()) != selectors + 3)
        VELMARA_THROW("[ParamCopier] invalid number of parameters :" + std::to_string(ids.size()));
    ParamCopierConfig config = ReadConfig(creation.node, ids, selectors);
    if (config.blockSize < 1)
        VELMARA_THROW("[ParamCopier] the last parameter of the first block comes before its first one");
    const std::vector<int> bound = BoundIds(ids, config, ReadCInteger(creation.node, "jump"));
    return std::make_unique<ParamCopier>(creation.title, creation.shared.controllerGenerator, bound,
                                         std::move(config), creation.builder.GetPresetManager());
}

}  // namespace Velmara::JuceVelmaraLib
