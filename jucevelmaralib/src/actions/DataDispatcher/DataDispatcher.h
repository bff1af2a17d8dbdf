#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One stretch of the source's bytes: written to a parameter, or skipped (paramId -1).
struct DataBlock {
    int paramId = -1;
    int size = 4;            // bytes
    bool checkValue = true;  // a float block is written only when its value differs
};

// What forward mode copies into a discrete destination of destItems items: the source's index
// plus the offset (truncated), kept within 0..destItems - 1.
int ForwardedItemIndex(int sourceIndex, float offset, int destItems);

// The action of a "data_dispatcher" element, over the source parameter "param". With
// "data_block" children (block mode) each change of the source cuts its bytes into the blocks:
// a 1-byte block sets its parameter to byte / 255, a 4-byte block to the float it holds, any other
// size hands over its bytes; with "build_data_when_children_changed" a change of a block's
// parameter writes the blocks back into the source. Without children (forward mode) the source's
// value, or for a discrete destination its item index plus "dest_offset", goes to "forward_to",
// only while the destination equals "if_dest_equals" when given. Message thread only.
class DataDispatcher : public ActionRegistries,
                       public DeclarativeUI::IViewControlled,
                       public DeclarativeUI::ISmartComponentListener {
public:
    struct Options {
        bool blockMode = false;
        float ifDestEquals = -1.0f;  // -1: no condition
        float destOffset = 0.0f;
        bool buildDataWhenChildrenChanged = false;
    };

    DataDispatcher(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                   int sourceId, std::vector<DataBlock> blocks, const Options& options);

    // Configuration faults (a missing parameter, a bad number, a bound exceeded, an unknown child)
    // throw CException.
    static std::unique_ptr<DataDispatcher> Create(const DeclarativeUI::ActionCreation& creation);
    // The "data_block" children of the element.
    static std::vector<DataBlock> GetDispatchDataBlocks(XmlNode& node, const std::string& title,
                                                        DeclarativeUI::SShared& shared);

    // A change of the source dispatches it; a change of a block's parameter rebuilds the source.
    // Changes made while one is handled are ignored.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Writes the block parameters back into the source's bytes (block mode with the option only).
    void UpdateViewWhenChildrenChange();

    const std::vector<DataBlock>& GetBlocks() const { return mBlocks; }

private:
    void DispatchBlocks();
    void WriteBlock(const DataBlock& block, const std::uint8_t* bytes);
    void Forward();
    void ForwardDiscrete(IParameterController& source, IParameterController& destination);
    bool DestinationMatches(float current) const;

    int mSourceId;
    std::vector<DataBlock> mBlocks;
    Options mOptions;
    bool mUpdating = false;
};

}  // namespace Velmara::JuceVelmaraLib
