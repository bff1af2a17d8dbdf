#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A value handed to SetValueWithSource: a number, or a text given as pointer and length.
struct ParameterValueRecord {
    bool isText = false;
    double number = 0.0;
    const char* text = nullptr;
    std::size_t textLength = 0;
};

// One parameter bound to a widget or to the builder; owned by whoever created it.
class IParameterController {
public:
    virtual ~IParameterController() = default;
    virtual float GetNormalizedValue() const = 0;
    virtual bool IsDiscrete() const = 0;
    virtual int GetNbDiscreteValues() const = 0;  // 0 when continuous
    virtual float GetDefaultNormalizedValue() const = 0;
    virtual int GetIntValue() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetDisplayName() const = 0;
    virtual void GetValueText(std::string& text) const = 0;
    virtual std::string GetShortName() const = 0;
    virtual std::vector<std::string> GetItemList() const = 0;
    virtual bool IsFlagSet(std::uint32_t flag) const = 0;
    virtual int GetMaxTextLength() const = 0;
    virtual void SetSelectedForAssignment(bool unselect, bool notify) = 0;
    virtual void SetNormalizedValue(float value, bool notify) = 0;
    virtual void SetValueWithSource(const ParameterValueRecord& value, bool fromSource) = 0;
};

namespace DeclarativeUI {

class SmartComponent;
class IViewControlled;

// Creates parameter controllers for parameter ids (the UI builder is one).
class IParameterControllerGenerator {
public:
    virtual ~IParameterControllerGenerator() = default;
    // A new controller owned by the caller; component and view-controlled part may be null.
    virtual IParameterController* CreateParameterController(std::uint32_t paramId,
                                                            SmartComponent* component,
                                                            IViewControlled* viewControlled) = 0;
    // Tells the generator that a controller now serves another id (-1: none).
    virtual void ParameterControllerHook(IParameterController* controller, std::int32_t paramId) = 0;
    virtual void ParameterControllersCreated() {}
};

}  // namespace DeclarativeUI
}  // namespace Velmara::JuceVelmaraLib
