#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include "basictools/core/CException.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

auto NamedIn(std::vector<MidiConfigRecord>& records, const std::string& name)
{
    return std::find_if(records.begin(), records.end(),
                        [&name](const MidiConfigRecord& record) { return record.GetName() == name; });
}

}  // namespace

void MidiConfigManager::AddConfiguration(const MidiConfigRecord& record)
{
    const std::string name = record.GetName();
    if (name.empty())
        throw CException("A MIDI configuration needs a name", "MidiConfigManager::AddConfiguration",
                         __LINE__);
    const auto existing = NamedIn(mConfigurations, name);
    if (existing != mConfigurations.end())
        *existing = record;
    else
        mConfigurations.push_back(record);
}

bool MidiConfigManager::SelectConfiguration(const std::string& name)
{
    const auto found = NamedIn(mConfigurations, name);
    if (found == mConfigurations.end())
        return false;
    mCurrent = *found;
    return true;
}

std::string MidiConfigManager::GetCurrentConfigurationName() const
{
    return mCurrent ? mCurrent->GetName() : std::string();
}

}  // namespace Velmara::JuceVelmaraLib
