#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// What the preset browser's search suggestions ask of the sound store, so that the browser's
// widgets reach the store without depending on it. Message thread only.
class ISoundStoreSuggestions {
public:
    virtual ~ISoundStoreSuggestions() = default;
    // Reveals the store bank of that name in the store; nothing while no store page is bound.
    virtual void SelectStoreBank(const std::string& name) = 0;
    // Reveals the store bank that holds a preset of that name (the last one found when several
    // do), then selects and activates the preset's rows on the store page; nothing when no bank
    // holds it.
    virtual void OpenStorePreset(const std::string& presetName) = 0;
};

}  // namespace Velmara::JuceVelmaraLib
