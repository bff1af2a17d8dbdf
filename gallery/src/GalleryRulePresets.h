#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Velmara::Gallery {

// The gallery library's presets of the instruments whose presets the sound-design validation
// checks by rules of their own, of the preset host (product 60, "Soundbay") and of an effect with
// variations (kEffectProduct), each one keeping or breaking a rule. It registers those products
// while it lives (message thread; one at a time) and writes the files into their folders below
// the presets root:
// - kEffectRulesPack: effect slots, section volumes, modulation, sustain and equaliser rules
//   (products 14, 12, 3, 7, 8, 6, 4, 5 and 28);
// - kRoutingRulesPack: envelope routing, voice slots, macro names and effects (13, 26, 25, 60, 22
//   and 51);
// - kHostChecksPack: the host's own guideline checks (multi mode, parts on, unmapped macros, macro
//   ranges of its slots) and the comment start product 26 allows;
// - kHostEffectsPack: host presets whose "FXBus" parameters "Duplicate" copies from
//   kHostEffectsBase, and one preset of the effect;
// - kEchoPack: presets of the effect; one of them, kEchoReplaced, is also in the bank of the
//   variation kEchoVariation already.
// The rule packs are factory presets with a comment, so the generic checks leave the rules' fix
// flag clear; but for the presets whose factory copies the loading would already have corrected
// (the modulation of products 3 and 8, the shelves of 28): those are user presets.
class GalleryRulePresets {
public:
    static constexpr std::int32_t kEffectProduct = 4410;
    static constexpr const char* kEffectRulesPack = "Effect Rules";
    static constexpr const char* kRoutingRulesPack = "Routing Rules";
    static constexpr const char* kHostChecksPack = "Soundbay Checks";
    static constexpr const char* kHostEffectsPack = "Soundbay FX";
    static constexpr const char* kHostEffectsBase = "Bus Base";
    static constexpr const char* kEchoPack = "Echo Sketches";
    static constexpr const char* kEchoVariation = "Spring";
    static constexpr const char* kEchoReplaced = "Long Hall";
    // The effect's variation parameter.
    static constexpr const char* kEchoParameter = "Echo Model";

    GalleryRulePresets();
    ~GalleryRulePresets();
    GalleryRulePresets(const GalleryRulePresets&) = delete;
    GalleryRulePresets& operator=(const GalleryRulePresets&) = delete;

    // Writes the preset files; answers the folders of the products written, for the scan. Throws
    // std::runtime_error when a file cannot be written.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& presetsRoot) const;
};

}  // namespace Velmara::Gallery
