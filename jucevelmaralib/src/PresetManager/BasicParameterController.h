#pragma once

#include "declarativecore/IParameterController.h"
#include "declarativecore/IParameterView.h"

namespace Velmara::JuceVelmaraLib {

// The parameter interface of one id of BasicParametersDescriptors, for the widget that asked for
// it: an id without an entry answers from the default description and takes no change.
class BasicParameterController : public IParameterController {
public:
    // The widget (not owned, may be null) listens to the id until the controller dies.
    BasicParameterController(int id, DeclarativeUI::IParameterView* widget);
    ~BasicParameterController() override;
    BasicParameterController(const BasicParameterController&) = delete;
    BasicParameterController& operator=(const BasicParameterController&) = delete;

    int GetId() const { return mId; }
    // The widget now listens to the new id, which the controller serves.
    void Rebind(int id);

    float GetValue() const override;
    RawValue GetRawValue() const override;
    std::string GetValueAsString() const override;
    // The 4 bytes of the raw value as little-endian ARGB; 0x00FFFFFF for any other size.
    std::uint32_t GetColourValue() const override;
    bool HasName() const override;
    bool IsDiscrete() const override;
    int GetNbItems() const override;
    bool IsResetable() const override;
    float GetDefaultValue() const override;
    const std::string& GetName() const override;
    const std::string& GetDisplayName() const override;
    // The item of the value, else the widget's text of it; the unit after a space.
    std::string GetValueText() const override;
    const std::string& GetShortName() const override;
    const std::string& GetUnit() const override;
    const std::vector<std::string>& GetItemList() const override;
    const MappingTools::MappedRange& GetMappedRange() const override;
    bool IsRawData() const override;
    int GetDataSize() const override;  // the description's value type
    void SetValue(float value, bool notify) override;
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override;

private:
    int mId;
    DeclarativeUI::IParameterView* mWidget;
};

}  // namespace Velmara::JuceVelmaraLib
