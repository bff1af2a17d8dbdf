/*
 * Keeps parameter descriptions in a map by id and lets a preset manager treat them as a product's
 * parameters. A preset applied through the wrapper ends in WriteParameter, which stores into the
 * BasicParametersDescriptors singleton, and ReadParameter takes the values back out under the
 * entry's name. An id without an entry is answered from a shared default description on reading
 * and ignored on writing, so entries have to be added before values are set or views attached.
 */
#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <iomanip>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

// The reference stays valid while other entries are added, since map nodes do not move; an Add for
// the same id assigns over the entry it refers to.
const BasicParametersDescriptors::Descriptor& BasicParametersDescriptors::FindOrDefault(int id) const
{
    const auto found = mDescriptors.find(id);
    return found == mDescriptors.end() ? mDefault : found->second;
}

// Listeners live inside the descriptor, so a later Add for the same id replaces them along with
// everything else. The set keeps one registration per view.
void BasicParametersDescriptors::AddListener(int id, DeclarativeUI::IParameterView* view)
{
    if (const auto found = mDescriptors.find(id); found != mDescriptors.end())
        found->second.listeners.insert(view);
}

void BasicParametersDescriptors::RemoveListener(int id, DeclarativeUI::IParameterView* view)
{
    if (const auto found = mDescriptors.find(id); found != mDescriptors.end())
        found->second.listeners.erase(view);
}

void BasicParametersDescriptors::SetValue(int id, float value, bool notify)
{
    const auto found = mDescriptors.find(id);
    if (found == mDescriptors.end())
        return;
    found->second.value = value;
    if (notify)
        Notify(id, found->second);
}

void BasicParametersDescriptors::SetRawValue(int id, const void* bytes, std::size_t size, bool notify)
{
    const auto found = mDescriptors.find(id);
    if (found == mDescriptors.end())
        return;
    Descriptor& descriptor = found->second;
    // The copy goes by size, not by a terminator, so zero bytes inside the data survive: 01 00 02
    // with size 3 stays three bytes.
    descriptor.rawValue = bytes != nullptr ? std::string(static_cast<const char*>(bytes), size)
                                           : std::string(size, '\0');
    // From here on ReadParameter puts the entry into stringValues instead of parameters.
    descriptor.rawValueSet = true;
    if (notify)
        Notify(id, descriptor);
}

void BasicParametersDescriptors::Notify(int id, const Descriptor& descriptor)
{
    // A view may stop listening while it is told: walk a copy.
    const std::set<DeclarativeUI::IParameterView*> listeners = descriptor.listeners;
    for (DeclarativeUI::IParameterView* view : listeners)
        view->UpdateViewFromModel(static_cast<std::uint32_t>(id));
}

std::vector<int> BasicParametersDescriptors::ListIds() const
{
    std::vector<int> ids;
    for (const auto& entry : mDescriptors)
        ids.push_back(entry.first);
    return ids;
}

int BasicParametersDescriptors::GetParamIdFromName(const std::string& name) const
{
    // Names have no index of their own; the walk in ascending id order decides between duplicates,
    // so "gain" at 4 and 9 gives 4.
    for (const auto& [id, descriptor] : mDescriptors)
        if (descriptor.name == name)
            return id;
    LOG_ERROR("gui", "Param not found: ", name);
    VELMARA_THROW("Param not found: " + name);
}

void BasicParametersDescriptors::LogAllParameters() const
{
    for (int id = 0; id < static_cast<int>(mDescriptors.size()); ++id) {
        const Descriptor& descriptor = FindOrDefault(id);
        std::ostringstream line;
        line << std::left << "Param: " << std::setw(20) << descriptor.name << " - Id:" << std::setw(6) << id
             << " - Val: " << std::setw(6) << descriptor.value;
        LOG_NOTICE("gui", line.str());
    }
}

void BasicPresetParamWrapper::WriteParameter(const PresetData& data, int id, int /*flag*/)
{
    BasicParametersDescriptors& descriptors = *BasicParametersDescriptors::GetInstance();
    const std::string name = GetParameterName(id);
    // Both stores pass notify as false, so views are not told of the change here. A preset that
    // lacks the name leaves the entry's value as it was.
    if (const auto text = data.stringValues.find(name); text != data.stringValues.end())
        descriptors.SetRawValue(id, text->second.data(), text->second.size(), false);
    else if (const auto value = data.parameters.find(name); value != data.parameters.end())
        descriptors.SetValue(id, value->second, false);
}

void BasicPresetParamWrapper::ReadParameter(PresetData& data, int id)
{
    const auto& descriptor = BasicParametersDescriptors::GetInstance()->FindOrDefault(id);
    if (descriptor.rawValueSet)
        data.stringValues[descriptor.name] = descriptor.rawValue;
    else
        data.parameters[descriptor.name] = descriptor.value;
}

std::string BasicPresetParamWrapper::GetParameterName(int id) const
{
    return BasicParametersDescriptors::GetInstance()->FindOrDefault(id).name;
}

std::string BasicPresetParamWrapper::GetParameterDisplayName(int id) const
{
    return BasicParametersDescriptors::GetInstance()->FindOrDefault(id).displayName;
}

int BasicPresetParamWrapper::GetParameterChild(int id) const
{
    return BasicParametersDescriptors::GetInstance()->FindOrDefault(id).groupIndex;
}

// Part and flag play no role: the same ids come back for any part, in ascending order.
std::vector<int> BasicPresetParamWrapper::ListParameters(int /*part*/, int /*flag*/)
{
    return BasicParametersDescriptors::GetInstance()->ListIds();
}

BasicPresetManager::BasicPresetManager() : IPresetManager(CurrentProductId())
{
    SetParamWrapper(std::make_unique<BasicPresetParamWrapper>(this));
}

}  // namespace Velmara::JuceVelmaraLib
