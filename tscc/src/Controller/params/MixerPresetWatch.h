#pragma once

#include "declarativecore/IParameterView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Velmara {
class USBParameterSet;
}

namespace Velmara::Tessaro {

// Tells when a value that a mixer preset file holds changes: a view of every preset parameter
// (MixerPresetParameters) that compares what it is told of with the value it last saw, so that the
// unit's repeated reads of an unchanged value are no change. GUI thread, as the views are told.
class MixerPresetWatch final : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    MixerPresetWatch(USBParameterSet& parameters, std::function<void()> changed);
    ~MixerPresetWatch() override;
    MixerPresetWatch(const MixerPresetWatch&) = delete;
    MixerPresetWatch& operator=(const MixerPresetWatch&) = delete;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void GetParamValueAsString(std::string& text, int paramId) override;

private:
    using Value = std::variant<float, std::string>;

    Value ValueOf(std::int32_t id);

    USBParameterSet& mParameters;
    std::function<void()> mChanged;
    std::map<std::int32_t, Value> mSeen;
};

}  // namespace Velmara::Tessaro
