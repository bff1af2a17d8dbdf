#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What the copy-block button knows of its like blocks: their names, how they are labelled and
// how many there are.
struct CopyBlockNames {
    std::string blockName;
    std::string displayName;
    std::vector<std::string> itemNames;   // empty, or one menu text per block
    std::vector<std::string> indexNames;  // empty, or one label per block
    bool useLetters = false;
    int count = 0;
};

// The label of block n (1-based): its index name; else with letters "A".."Z" (then "0"); else n
// in decimal (also for an n that has no index name).
std::string BlockLabel(const CopyBlockNames& names, int n);

struct CopyMenuItem {
    int id = 0;
    std::string text;
};

// The menu of the blocks other than `current`: its item name, or "Copy to <display name> <label>".
std::vector<CopyMenuItem> CopyMenuItems(const CopyBlockNames& names, int current);

// The block order of a data parameter: its bytes when they are a permutation of 0..count-1,
// otherwise the identity (a false `valid`).
struct BlockOrder {
    std::vector<std::uint8_t> order;
    bool valid = true;
};
BlockOrder ReadBlockOrder(const std::uint8_t* data, std::size_t size, int count);

// The menu position (1-based) of block `index` in the order; nullopt when it is not there.
std::optional<int> PositionInOrder(const std::vector<std::uint8_t>& order, int index);

struct CopyRequest {
    int source = 0;  // 0-based
    int target = 0;  // 0-based
    std::string transaction;
};

// The copy that menu result `result` asks of block `index`: nothing for a result outside
// 1..count; the target taken through the order when there is one.
std::optional<CopyRequest> CopyRequestFor(const CopyBlockNames& names, int index,
                                          const std::vector<std::uint8_t>* order, int result);

}  // namespace Velmara::JuceVelmaraLib
