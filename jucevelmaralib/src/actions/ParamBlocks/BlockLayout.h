#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// One block kind: its first parameter in the lowest block, the distance to the next block's
// first parameter, and the parameters (ids of the first block, ascending) copies and swaps skip.
struct ParamBlock {
    int first = 0;
    int size = 0;
    std::vector<int> copyIgnore;
    std::vector<int> swapIgnore;
};

// Where the numbered blocks of a block action lie. With one group, block i of each kind starts
// i sizes after its first parameter; with several groups, index i is group i, each kind at its
// own first id. The run an operation touches is the size override when set, else the kind's size.
class BlockLayout {
public:
    BlockLayout(std::vector<std::vector<ParamBlock>> groups, int maxIndex, int sizeOverride);

    // Whether index names a block: 0 to the highest index, and a group when there are several.
    bool IsValidIndex(int index) const;
    int GetMaxIndex() const { return mMaxIndex; }
    // The kinds of block index (a valid one).
    const std::vector<ParamBlock>& KindsAt(int index) const;
    // The ids of one kind's run in block index.
    std::vector<int> RunAt(const ParamBlock& kind, int index) const;
    // The id the parameter has in the first block (what the ignore lists hold).
    int CanonicalId(const ParamBlock& kind, int index, int paramId) const;
    // Every id an operation can reach, each kind's runs in block order.
    std::vector<int> BoundIds() const;

private:
    int Offset(const ParamBlock& kind, int index) const;
    int RunLength(const ParamBlock& kind) const;
    bool HasGroups() const { return mGroups.size() > 1; }

    std::vector<std::vector<ParamBlock>> mGroups;
    int mMaxIndex;
    int mSizeOverride;
};

}  // namespace Velmara::JuceVelmaraLib
