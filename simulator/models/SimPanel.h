#pragma once

#include "simulator/src/Simulator.h"

#include <optional>
#include <string>

// The front-panel glue of the simulated models: a unit's block (register image, state block) read
// or changed under the simulator's lock.
namespace Velmara::Simulator {

template <typename Block>
using BlockLoader = Block (*)(const SimUnit& unit);
template <typename Block>
using BlockStorer = void (*)(SimUnit& unit, const Block& block);

// The unit's block; nothing when the unit is unknown.
template <typename Block>
std::optional<Block> PanelBlock(Simulator& simulator, const std::string& serial, BlockLoader<Block> load)
{
    std::optional<Block> block;
    simulator.EditUnit(serial, [&](SimUnit& unit) { block = load(unit); });
    return block;
}

// Applies change (bool(Block&)) to the unit's block and stores the block when it answers true;
// false when the unit is unknown or the change did not apply.
template <typename Block, typename Change>
bool ChangePanelBlock(Simulator& simulator, const std::string& serial, BlockLoader<Block> load,
                      BlockStorer<Block> store, Change change)
{
    bool changed = false;
    simulator.EditUnit(serial, [&](SimUnit& unit) {
        Block block = load(unit);
        changed = change(block);
        if (changed)
            store(unit, block);
    });
    return changed;
}

}  // namespace Velmara::Simulator
