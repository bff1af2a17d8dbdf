#pragma once

#include "jucevelmaralib/src/midi/MidiConfigRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Keeps the MIDI controller configurations and the current one, a working copy selected by name.
// GUI thread only.
class MidiConfigManager {
public:
    virtual ~MidiConfigManager() = default;

    // Adds the record, or replaces the one of the same name; a record without a name throws.
    void AddConfiguration(const MidiConfigRecord& record);
    const std::vector<MidiConfigRecord>& GetConfigurations() const { return mConfigurations; }

    // Makes a copy of the named configuration current; false (the current one kept) when there is
    // no configuration of that name.
    bool SelectConfiguration(const std::string& name);
    // Empty until a configuration is selected.
    std::string GetCurrentConfigurationName() const;
    // Null until a configuration is selected.
    const MidiConfigRecord* GetCurrentConfiguration() const { return mCurrent ? &*mCurrent : nullptr; }

private:
    std::vector<MidiConfigRecord> mConfigurations;
    std::optional<MidiConfigRecord> mCurrent;
};

}  // namespace Velmara::JuceVelmaraLib
