#pragma once

#include "declarativecore/IParameterController.h"
#include "gallery/src/model/ParameterHost.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IParameterView;
}

namespace Velmara::Gallery {

// The binding of one widget to one parameter of the host: the widget's writes change the host's
// value, and every change the others make is told to the widget's view. Both the host and the view
// (may be null) outlive it.
class HostParameter : public JuceVelmaraLib::IParameterController {
public:
    static constexpr int kPathCapacity = 4096;

    HostParameter(ParameterHost& host, std::uint32_t id, JuceVelmaraLib::DeclarativeUI::IParameterView* view);
    ~HostParameter() override;
    HostParameter(const HostParameter&) = delete;
    HostParameter& operator=(const HostParameter&) = delete;

    float GetValue() const override { return mHost.GetNormalised(mId); }
    // A data parameter's bytes in the host; nothing for the others.
    RawValue GetRawValue() const override;
    // A data parameter's bytes up to the first zero byte; nothing for the others.
    std::string GetValueAsString() const override;
    std::uint32_t GetColourValue() const override { return 0; }
    bool HasName() const override { return true; }
    bool IsDiscrete() const override { return !mSpec.items.empty(); }
    int GetNbItems() const override { return static_cast<int>(mSpec.items.size()); }
    bool IsResetable() const override { return true; }
    // The host's id: what a controlled message manager asks the engine about.
    int GetIntValue() const override { return static_cast<int>(mId); }
    float GetDefaultValue() const override { return ParameterHost::ToNormalised(mSpec, mSpec.defaultValue); }
    const std::string& GetName() const override { return mSpec.name; }
    const std::string& GetDisplayName() const override { return mSpec.name; }
    std::string GetValueText() const override { return mHost.GetValueText(mId); }
    // As the host writes the value; a data parameter's value has no text of its own.
    std::string ValueToText(float value) const override
    {
        return mSpec.IsData() ? IParameterController::ValueToText(value)
                              : ParameterHost::NumberText(mSpec, value);
    }
    const std::string& GetShortName() const override { return mSpec.name; }
    const std::string& GetUnit() const override { return mSpec.unit; }
    const std::vector<std::string>& GetItemList() const override { return mSpec.items; }
    const MappingTools::MappedRange& GetMappedRange() const override { return mRange; }
    bool IsRawData() const override { return mSpec.IsData(); }
    bool HoldsSamplePath() const override { return mSpec.path.has_value(); }
    // A stream parameter once its publisher's record is in the host.
    bool IsStreamAvailable() const override;
    // A path parameter takes texts up to kPathCapacity bytes.
    int GetDataSize() const override;
    // Without notify the widget's own view is not told.
    void SetValue(float value, bool notify) override;
    // Follows another of the host's parameters from now on (a widget rebound to it).
    void Rebind(std::uint32_t id);
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override;

private:
    void SetRange();

    ParameterHost& mHost;
    std::uint32_t mId;
    ParameterSpec mSpec;
    JuceVelmaraLib::DeclarativeUI::IParameterView* mView;
    MappingTools::MappedRange mRange;
    int mListener = 0;
};

}  // namespace Velmara::Gallery
