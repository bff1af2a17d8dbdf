#pragma once

#include "declarativecore/IParameterController.h"
#include "tscc/src/Controller/params/IParameterHost.h"

#include <cstdint>
#include <string>

namespace Velmara {
struct USBParameter;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IParameterView;
}

namespace Velmara::Tessaro {

// The parameter controller of a widget bound to an application or device parameter. It keeps
// no value: every query looks the parameter up in the host's set (an unknown identifier throws
// std::out_of_range), every change is stored there and handed to the host.
class USBParameterController final : public JuceVelmaraLib::IParameterController {
public:
    using View = JuceVelmaraLib::DeclarativeUI::IParameterView;

    // The view (may be null) is attached to the parameter so that it is told of changes.
    USBParameterController(std::int32_t paramId, IParameterHost* host, View* view);
    ~USBParameterController() override;
    USBParameterController(const USBParameterController&) = delete;
    USBParameterController& operator=(const USBParameterController&) = delete;

    float GetValue() const override;
    RawValue GetRawValue() const override;
    std::string GetValueAsString() const override;
    std::uint32_t GetColourValue() const override;
    bool HasName() const override;
    bool IsDiscrete() const override;
    int GetNbItems() const override;
    bool IsResetable() const override;
    float GetDefaultValue() const override;
    const std::string& GetName() const override;
    const std::string& GetDisplayName() const override;
    std::string GetValueText() const override;
    const std::string& GetShortName() const override;
    const std::string& GetUnit() const override;
    const std::vector<std::string>& GetItemList() const override;
    const MappingTools::MappedRange& GetMappedRange() const override;
    bool IsRawData() const override;
    int GetDataSize() const override;
    void SetValue(float value, bool notify) override;
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override;

    using IParameterController::GetValueText;

private:
    USBParameter& Param() const;

    std::int32_t mParamId;
    IParameterHost* mHost;
    View* mView;
};

}  // namespace Velmara::Tessaro
