#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Pads/CableMenus.h"
#include "jucevelmaralib/src/widgets/Pads/CablePhysics.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Cable;
class CableInput;
class CableOutput;
struct CableMenu;
namespace DeclarativeUI {
class IWidgetTimer;
}

// A patch panel (element "cablemanager"): its cable inputs "<title> In <k>" and outputs
// "<title> Out <k>" (owned descendants), one discrete parameter per input ("param", "nb-inputs" of
// them) whose index names the output feeding it, "nb-outputs" outputs, "none-index" the index
// meaning not connected. The simulation attributes ("gravity", "air_damping", "spring_strength",
// "delta_time", "mass", "finger_size", "finger_strength", "finger_active") shape the cables, stepped
// every 25 ms. Patching is by dragging between jacks or through the right-click menus, grouped by
// the "input-submenu" and "output-submenu" children ("title", "display-order"); slots
// "SetInputMenuItemEnabled", "SetInputSubMenuEnabled", "SetOutputMenuItemEnabled" and
// "SetOutputSubMenuEnabled" (index, enabled) grey their entries. A drag on a jack emits the
// pointer's height in the manager on "ComponentDraggedY".
class CableManager : public DeclarativeUI::SmartComponent,
                     public DeclarativeUI::ISmartComponentListener,
                     public DeclarativeUI::IViewControlled {
public:
    struct Settings {
        int inputCount = 0;
        int outputCount = 0;
        int noneIndex = 0;
        CablePhysics physics;
    };
    enum class DragMode { none, fromUnconnectedInput, pickedUp, fromOutput };
    static constexpr int kTickMs = 25;

    // Throws CException when the parameters are not one per input, one of them is not discrete, or
    // there are outputs without any input.
    CableManager(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds, const Settings& settings);
    ~CableManager() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Group checks of MakeInputSubMenu / MakeOutputSubMenu, against the main parameter's items.
    void AddInputSubMenu(const std::string& title, const std::string& order);
    void AddOutputSubMenu(const std::string& title, const std::string& order);

    // Binds the jacks and starts the timer; throws CException for a missing jack, an input bound to
    // no listed parameter, or an output whose target is not an item of the first input's parameter
    // or whose item has no output place.
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void MouseDragged(DeclarativeUI::SmartComponent* jack, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* jack, const juce::MouseEvent& e) override;
    void VisibilityChanged(DeclarativeUI::SmartComponent* jack, bool visible) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* jack, const juce::MouseEvent& e) override;
    // A deleted jack is forgotten: its cable no longer follows it.
    void ComponentDeleted(DeclarativeUI::SmartComponent* jack) override;

    // The connection index of input i: its parameter's discrete index.
    int GetConnection(int input);
    DragMode GetDragMode() const { return mDragMode; }
    Cable& GetCable(int input) { return *mCables.at(static_cast<std::size_t>(input)); }
    Cable& GetCurrentCable() { return *mCurrentCable; }
    const CablePhysics& GetPhysics() const { return mPhysics; }

private:
    void RegisterMenuSlots();
    void BindInput(int k);
    void BindOutput(int k);
    void Connect(int input, int index);
    void UpdateCable(int input);
    CableOutput* OutputAt(int index) const;
    juce::Point<int> CentreOf(const juce::Component& jack) const;
    void Tick();
    // The pointer's height in the manager, on its "ComponentDraggedY" signal.
    void EmitDraggedY(int y);
    void StartDragFromOutput(CableOutput& output, juce::Point<int> mouse);
    void StartDragFromInput(int input, juce::Point<int> mouse);
    void Drop(juce::Point<int> mouse);
    int InputIndexOf(const juce::Component* component) const;
    int OutputIndexOf(const juce::Component* component) const;
    juce::Component* JackAt(juce::Point<int> mouse);
    void HighlightInputs(bool on);
    void HighlightOutputs(bool on);
    CablePatchState PatchState();
    void ShowMenu(const CableMenu& menu, DeclarativeUI::SmartComponent& jack, std::function<void(int)> apply);
    void ShowOutputMenu(int output, DeclarativeUI::SmartComponent& jack);
    void ShowInputMenu(int input, DeclarativeUI::SmartComponent& jack);

    std::vector<int> mInputParamIds;
    int mInputCount = 0;
    int mOutputCount = 0;
    int mNoneIndex = 0;
    int mPickedIndex = 0;
    CablePhysics mPhysics;
    std::vector<std::unique_ptr<Cable>> mCables;
    std::unique_ptr<Cable> mCurrentCable;
    std::vector<CableInput*> mInputs;
    std::vector<CableOutput*> mOutputs;
    DragMode mDragMode = DragMode::none;
    std::vector<CableSubMenu> mInputSubMenus;
    std::vector<CableSubMenu> mOutputSubMenus;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
