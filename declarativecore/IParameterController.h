#pragma once

#include "basictools/math/mapping/MappedRange.h"

#include <cstddef>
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

// One parameter bound to a widget or to the builder; owned by whoever created it. The operations
// without a body are the implementation's; the others answer as written unless replaced.
class IParameterController {
public:
    // The parameter's own bytes (they may be written in place) and their count.
    struct RawValue {
        std::uint8_t* data = nullptr;
        std::uint32_t size = 0;
    };

    virtual ~IParameterController() = default;
    virtual float GetValue() const = 0;  // normalised, 0..1 for the parameters widgets drive
    virtual RawValue GetRawValue() const = 0;
    virtual std::string GetValueAsString() const = 0;  // the bytes up to the first zero byte
    virtual std::uint32_t GetColourValue() const = 0;  // ARGB
    virtual bool HasName() const = 0;
    virtual bool IsDiscrete() const = 0;
    virtual int GetNbItems() const = 0;  // 0 or less for a continuous parameter
    // trunc(items x value) limited to 0..items-1; 0 without items.
    virtual int GetDiscreteIndex() const;
    // The item index when discrete, else the value mapped through the range.
    virtual float GetDisplayValue() const;
    virtual bool IsResetable() const = 0;
    virtual float GetDefaultValue() const = 0;  // normalised
    virtual int GetIntValue() const { return -1; }
    virtual const std::string& GetName() const = 0;
    virtual const std::string& GetDisplayName() const = 0;
    virtual std::string GetInfoText() const { return {}; }
    virtual std::string GetValueText() const = 0;
    virtual std::string ValueToText(float value) const;  // "%f"
    virtual const std::string& GetShortName() const = 0;
    virtual const std::string& GetUnit() const = 0;
    virtual const std::vector<std::string>& GetItemList() const = 0;
    virtual const MappingTools::MappedRange& GetMappedRange() const = 0;
    virtual bool IsValid() const { return true; }
    virtual bool IsOmittedAtDefault() const { return false; }  // left out of mini presets
    virtual bool IsLocked() const { return false; }            // dependent writes skipped
    virtual bool IsPressConsumed() const { return false; }     // a taken press is consumed
    // Whether a MIDI controller may be assigned to the parameter (offered by the learn menus).
    virtual bool IsMidiAssignable() const { return true; }
    // Text shown before the display name in parameter menus.
    virtual std::string GetPrefixText() const { return {}; }
    // Queries that the widgets built so far do not ask; the default answers stand.
    virtual bool ReservedQuery27() const { return false; }
    virtual bool ReservedQuery28() const { return false; }
    virtual bool IsRawData() const = 0;  // the value is a byte string, not a float
    virtual int GetDataSize() const = 0;
    virtual bool HoldsSamplePath() const { return false; }
    virtual bool IsAudioSample() const { return false; }
    virtual bool IsStreamAvailable() const { return false; }
    virtual bool BeginChangeGesture() { return true; }
    virtual bool EndChangeGesture() { return true; }
    virtual bool IsFlagSet(std::uint32_t /*flag*/) const { return false; }
    virtual void SetValue(float value, bool notify) = 0;
    virtual void SetRawValue(const void* bytes, std::uint32_t size, bool notify) = 0;
    // Whether the controller takes a press itself (right button | modifier bits << 8).
    virtual bool HandleMouseDown(int /*buttonAndModifiers*/) { return false; }
    virtual void SetSelectedForAssignment(bool /*unselect*/, bool /*notify*/) {}
    virtual bool SuppressesMiniPresetLoad() const { return false; }
    virtual bool ReservedQuery42() const { return false; }

    // Names under which callers of the declarative core use the operations above.
    float GetNormalizedValue() const { return GetValue(); }
    int GetNbDiscreteValues() const { return GetNbItems(); }
    float GetDefaultNormalizedValue() const { return GetDefaultValue(); }
    void GetValueText(std::string& text) const { text = GetValueText(); }
    int GetMaxTextLength() const { return GetDataSize(); }
    void SetNormalizedValue(float value, bool notify) { SetValue(value, notify); }
    // A number goes to SetValue, a text to SetRawValue.
    void SetValueWithSource(const ParameterValueRecord& value, bool notify);
};

namespace DeclarativeUI {

class SmartComponent;
class IParameterView;

// Creates parameter controllers for parameter ids (the UI builder is one).
class IParameterControllerGenerator {
public:
    virtual ~IParameterControllerGenerator() = default;
    // A new controller owned by the caller; component and view-controlled part may be null.
    virtual IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent* component,
                                                            IParameterView* viewControlled) = 0;
    // Tells the generator that a controller now serves another id (-1: none).
    virtual void ParameterControllerHook(IParameterController* controller, std::int32_t paramId) = 0;
    virtual void ParameterControllersCreated() {}
};

}  // namespace DeclarativeUI
}  // namespace Velmara::JuceVelmaraLib
