#pragma once

#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include "declarativecore/IParameterController.h"
#include "declarativecore/IParameterView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// What the binding needs of the component that owns it (the SmartComponent of a widget).
class IViewControlledOwner {
public:
    virtual ~IViewControlledOwner() = default;
    virtual SmartComponent* GetSmartComponent() = 0;
    virtual const std::string& GetComponentName() const = 0;
    virtual Signals& GetSignals() = 0;
    virtual Slots& GetSlots() = 0;
    // The listener the component asks for names it does not know itself (null: none).
    virtual void SetOnDemandListener(IRegisterSignalSlotListener* listener) = 0;
};

// One bound parameter.
struct ParamEntry {
    bool active = false;
    std::unique_ptr<IParameterController> controller;
    MidiAssignable midiAssignable;
    int paramId = -1;
};

// What a tooltip shows of a parameter.
struct ParameterDescription {
    const IParameterController* controller = nullptr;
    std::string displayName;
    std::string valueText;
    std::uint32_t colour = 0x00FFFFFF;
    int colourFlag = 0;
    std::string valueAsString;
    std::string name;
    std::string shortName;
    bool active = false;  // the parameter of the last interaction
};

// Binds a widget or an action to parameters: one controller per parameter id from the
// generator, a current ("default") parameter, and the signals and slots through which the GUI
// XML switches, resets and sets them. Parameter arguments are ids; -1 is the current parameter.
class IViewControlled : public IRegisterSignalSlotListener, public IParameterView {
public:
    IViewControlled(IParameterControllerGenerator* generator, const std::vector<int>& paramIds,
                    IViewControlledOwner* owner);
    ~IViewControlled() override;
    IViewControlled(const IViewControlled&) = delete;
    IViewControlled& operator=(const IViewControlled&) = delete;

    bool RegisterSignalOnDemand(SmartComponent* asker, const std::string& name) override;
    bool RegisterSlotOnDemand(SmartComponent* asker, const std::string& name) override;

    virtual void ParamValueChanged(int /*paramId*/, float /*value*/) {}
    virtual int GetParamInt(int paramId);
    virtual std::string GetParamName(int paramId);
    virtual std::string GetParamDisplayName(int paramId);
    virtual std::string GetParamValueText(int paramId);
    virtual std::string GetParamShortName(int paramId);
    virtual std::vector<std::string> GetParamItemList(int paramId);
    // The normalized value with six decimals.
    void GetParamValueAsString(std::string& text, int paramId) override;
    virtual float GetParamDefaultValue(int paramId);
    virtual bool IsParamFlagSet(int paramId, std::uint32_t flag);
    virtual bool IsParamDiscrete(int paramId);
    virtual int GetParamNbItems(int paramId);
    // Of the active entries that have a controller, in list order.
    virtual std::vector<std::string> GetAllParamNames();
    virtual std::vector<std::string> GetAllParamValueTexts();
    virtual std::vector<float> GetAllParamValues();
    // The "param-tooltip-name" when given, else the parameter's display name.
    virtual std::string GetDisplayName(int paramId);
    virtual int GetMainParamId() { return -1; }
    virtual void DescribeParameterWithValue(std::vector<ParameterDescription>& descriptions);
    virtual void DescribeParameter(std::vector<ParameterDescription>& descriptions);
    virtual void SetParamIdAt(int /*index*/, int /*paramId*/) {}
    // Whether the entry at index may be rebound to paramId (-1: left without a controller).
    virtual bool AcceptsParamIdAt(int /*index*/, int /*paramId*/) { return true; }
    virtual void SetAllParamsValueWithSource(const ParameterValueRecord& value, bool source);
    virtual void SetAllParamsValue(float normalizedValue, bool notify);
    virtual void SetParamValueWithSource(int paramId, const ParameterValueRecord& value, bool source);
    virtual void SetParamValue(int paramId, float normalizedValue, bool notify);
    // The text cut or zero-padded to the controller's text length.
    virtual void SetParamValueFromText(int paramId, const std::string& text, bool source);
    virtual void SetParamDiscreteIndex(int paramId, int index, bool notify);
    // Every entry with a controller back to its own default, active or not.
    virtual void ResetAllParams(bool notify);

    // Builds the entries: one controller per id other than -1, the first of them active.
    void Init(const std::vector<int>& paramIds);
    // Rebinds from an element's parameter attributes and reads "macro-param-id",
    // "param-tooltip-name" and "param-tooltip-color".
    void InitFromAttributes(const std::string& componentName, const XmlNode& element, BasicShared& shared,
                            const ParametersAttributes& attributes, bool rebind);
    void InitMidiAssignables(IMidiAssignmentManager* manager, SmartComponent* parent);

    IParameterController* GetParamController(int paramId);
    // For widgets that address their parameters through an id table, where -1 marks an unbound
    // entry: the controller of the entry with that id, or null for -1 and for an id without entry
    // or controller. Neither -1 nor the default entry stands for the current parameter here.
    IParameterController* FindBoundController(int paramId);
    IParameterController* GetParamControllerAt(int index);
    // -1 (logged) when there is no such entry.
    int GetParamIdFromIdx(int index) const;
    int GetParamIdxFromId(int paramId) const;
    MidiAssignable& GetMidiAssignable(int paramId);
    // The parameter's number of discrete values; a continuous parameter throws.
    int CheckParamIsDiscrete(int paramId);
    void CheckParamNbValues(int paramId, int expectedCount);

    void SetDefaultParamIndex(int index);
    void SetParamActive(int index, int active);
    // Rebinds the entry (an index beyond the entries changes nothing); false, with nothing
    // changed, when AcceptsParamIdAt refuses.
    bool SetParamIdAtIndex(int index, int paramId);
    void RefreshAllParams();

    int GetDefaultParamIndex() const { return mDefaultParamIndex; }
    const std::vector<ParamEntry>& GetParams() const { return mParams; }
    bool HasController() const { return mHasController; }
    IParameterController* GetMacroController() const { return mMacroController.get(); }
    std::uint32_t GetTooltipColour() const { return mTooltipColour; }
    // Whether the parameter tooltip shows at all, in the popup, and in the description line.
    struct TooltipFlags {
        bool show = true;
        bool popup = false;
        bool description = true;
    };
    const TooltipFlags& GetTooltipFlags() const { return mTooltipFlags; }
    void SetTooltipFlags(const TooltipFlags& flags) { mTooltipFlags = flags; }

protected:
    // Null until the GUI XML asks for them by name.
    std::unique_ptr<boost::signals2::signal<void(double)>> mParameterValueChangedSignal;
    std::unique_ptr<boost::signals2::signal<void(int, float)>> mParameterValueChangedWithParamIdSignal;
    std::unique_ptr<boost::signals2::signal<void(int)>> mDiscreteParameterValueChangedSignal;

private:
    template <typename Sig>
    bool RegisterOwnSignal(const std::string& name, std::unique_ptr<boost::signals2::signal<Sig>>& signal);
    template <typename Sig, typename F>
    void RegisterOwnSlot(const std::string& name, F&& function);
    std::string ComponentName() const;
    // The main parameter's controller and display name.
    ParameterDescription DescribeMainParameter();
    void UpdateView(int paramId) { UpdateViewFromModel(static_cast<std::uint32_t>(paramId)); }
    void RecomputeHasController();
    template <typename F>
    void ForEachActiveController(F&& f);

    int mDefaultParamIndex = -1;
    std::vector<ParamEntry> mParams;
    std::unique_ptr<IParameterController> mMacroController;
    std::string mTooltipName;
    bool mHasController = false;
    std::uint32_t mTooltipColour = 0x00FFFFFF;
    TooltipFlags mTooltipFlags;
    IParameterControllerGenerator* mControllerGenerator;
    IViewControlledOwner* mOwner;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
