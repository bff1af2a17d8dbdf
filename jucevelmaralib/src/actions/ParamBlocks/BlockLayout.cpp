/*
 * Works out which parameter ids belong to a block index. With groups, each index has its own list
 * of kinds; without, all indexes share the first list and lie one block size apart. mGroups must
 * hold at least one list in the second case.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/BlockLayout.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

BlockLayout::BlockLayout(std::vector<std::vector<ParamBlock>> groups, int maxIndex, int sizeOverride)
    : mGroups(std::move(groups)), mMaxIndex(maxIndex), mSizeOverride(sizeOverride)
{}

bool BlockLayout::IsValidIndex(int index) const
{
    return index >= 0 && index <= mMaxIndex && (!HasGroups() || index < static_cast<int>(mGroups.size()));
}

const std::vector<ParamBlock>& BlockLayout::KindsAt(int index) const
{
    // Does no range check, so the index must first pass IsValidIndex.
    return HasGroups() ? mGroups[static_cast<std::size_t>(index)] : mGroups.front();
}

int BlockLayout::Offset(const ParamBlock& kind, int index) const
{
    return HasGroups() ? 0 : index * kind.size;
}

int BlockLayout::RunLength(const ParamBlock& kind) const
{
    return mSizeOverride >= 0 ? mSizeOverride : kind.size;
}

std::vector<int> BlockLayout::RunAt(const ParamBlock& kind, int index) const
{
    std::vector<int> ids;
    // An override changes the length but not the spacing: first 10, size 4, override 2 and index 1
    // give 14 and 15.
    const int start = kind.first + Offset(kind, index);
    for (int k = 0; k < RunLength(kind); ++k)
        ids.push_back(start + k);
    return ids;
}

int BlockLayout::CanonicalId(const ParamBlock& kind, int index, int paramId) const
{
    // Maps back to block 0: with size 4, id 15 at index 1 becomes 11.
    return paramId - Offset(kind, index);
}

std::vector<int> BlockLayout::BoundIds() const
{
    std::vector<int> ids;
    const auto append = [&](const ParamBlock& kind, int index) {
        for (int id : RunAt(kind, index))
            ids.push_back(id);
    };
    if (HasGroups()) {
        for (const auto& group : mGroups)
            for (const ParamBlock& kind : group)
                append(kind, 0);
        return ids;
    }
    for (const ParamBlock& kind : mGroups.front())
        for (int index = 0; index <= mMaxIndex; ++index)
            append(kind, index);
    return ids;
}

}  // namespace Velmara::JuceVelmaraLib
