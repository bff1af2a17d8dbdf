#pragma once

namespace Velmara::JuceVelmaraLib {

// What decides how a partial's item shows.
struct PartialFlags {
    bool last = false;  // the last active partial
    bool on = false;    // its group-1 parameter is not 0
    float group2 = 0.0f;
    float group3 = 0.0f;
    bool anyGroup3AtOne = false;
    bool hovered = false;
};

// 3 last active, 1 on, 2 hovered, 0 otherwise, the first that holds; an item is disabled when
// neither its group-3 flag nor (no group-3 flag at one and its group-2 flag at 0) lets it be.
// A disabled item is never shown hovered.
struct PartialStatus {
    int status = 0;
    bool disabled = false;
};
PartialStatus StatusOf(const PartialFlags& flags);

}  // namespace Velmara::JuceVelmaraLib
