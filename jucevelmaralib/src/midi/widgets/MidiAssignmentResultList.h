#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"
#include "jucevelmaralib/src/widgets/lists/ResultList.h"
#include "jucevelmaralib/src/widgets/lists/ResultListHeader.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IParameterController;
namespace DeclarativeUI {
class IParameterControllerGenerator;
}

class MidiAssignementChannel;
class MidiAssignementCC;
class MidiMinMaxSlider;

// One assigned CC slot of the list: channel and controller -1 once the slot was freed (the row is
// then orphaned and kept until the list is hidden or rebuilt).
struct MidiAssignmentRow {
    std::unique_ptr<IParameterController> param;
    int paramId = -1;
    int channel = -1;
    int cc = -1;
    float min = -1.0f;
    float max = -1.0f;
    bool orphaned = false;
    std::unique_ptr<MidiMinMaxSlider> minSlider;
    std::unique_ptr<MidiMinMaxSlider> maxSlider;
    std::unique_ptr<MidiAssignementChannel> channelSelector;
    std::unique_ptr<MidiAssignementCC> ccSelector;

    MidiAssignmentRow();
    MidiAssignmentRow(MidiAssignmentRow&&) noexcept;
    MidiAssignmentRow& operator=(MidiAssignmentRow&&) noexcept;
    ~MidiAssignmentRow();
};

// The list of the current configuration's CC assignments (element "midiassignmentresultlist"):
// one row per slot, by channel then controller, with the channel, the controller box, the
// parameter's name and the two range sliders. "slider-margin", "slider-empty-color",
// "slider-fill-color", "slider-border-color", "slider-text-color",
// "slider-background-transparency" and "slider-border-thickness" are required;
// "controller-edit-mode" edits the current controller configuration's editable slots instead,
// with channel and controller fixed and no deletion. The shared button "Midi Assign From List"
// (required) offers the assignable parameters; the chosen one becomes the MIDI learn target, and
// the learn target's row is selected (a row without slot is added for it). A row's widgets are
// made when it is first shown. The rows follow the manager's callbacks; a
// row whose own widget changed the manager is rebuilt 50 ms later, so that the widget outlives
// its handler.
class MidiAssignmentResultList : public ResultList,
                                 public SRows<MidiAssignmentRow>,
                                 public MidiConfigManager::IListener,
                                 public DeclarativeUI::ISmartComponentListener,
                                 public IPresetManager::IListener {
public:
    struct SliderStyle {
        int margin = 0;
        juce::Colour empty, fill, border, text;
        float transparency = 0.0f;
        float borderThickness = 0.0f;
        bool controllerEditMode = false;
    };

    MidiAssignmentResultList(const std::string& name, const ResultListAttributes& attributes,
                             const SliderStyle& style, MidiConfigManager* manager,
                             DeclarativeUI::IParameterControllerGenerator* generator,
                             IPresetManager* presets);
    ~MidiAssignmentResultList() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Column 0 the channel from 1 ("-" without slot), 1 "-" without slot, 2 the parameter's name;
    // a column above 4 throws.
    std::string GetCellText(int row, int column) const override;
    void RowsChanged() override { repaint(); }
    // Rebuilds every row from the current configuration.
    void RebuildRows();
    // Frees the selected rows' parameters (not in controller-edit mode).
    void DeleteSelectedRows();
    bool IsControllerEditMode() const { return mStyle.controllerEditMode; }

    void OnMidiConfigChanged() override { RebuildRows(); }
    void OnCcAssignmentChanged(int paramId, int controller, int channel, float min, float max,
                               bool kind) override;
    void OnCcRangeChanged(int controller, int channel, float min, float max, bool kind) override;
    void OnFallbackConfigLoaded() override;
    // The learn target changed: its row is selected (with the other selected rows when several
    // were) and scrolled into view; a parameter without row gets one without slot; -1 selects none.
    void OnParamSelected(int paramId, bool kind) override;

    // The button's click: the parameter menu; the chosen parameter becomes the learn target.
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    void OnPresetManagerChanged() override {}
    void OnCurrentPresetChanged() override { OnRowsReplaced(); }
    // The assignable parameters of the preset manager, as a menu attached to the target; -1 when
    // none is chosen.
    int ChooseParameter(juce::Component* target);

    // A right click on a row opens its menu: "Absolute" and "Relative" (the selected rows' slots),
    // "Delete" (not in controller-edit mode), "Change Parameter" (one row selected, with a slot).
    void OnRowClicked(int kind, int row, int x, const juce::ModifierKeys& mods) override;
    // Escape also clears the selection.
    bool keyPressed(const juce::KeyPress& key) override;
    // Hidden outside controller-edit mode: MIDI learn ends, the selection is cleared and the rows
    // that lost their slot go.
    void NotifyVisibilityChanged(bool showing) override;
    void LayoutOwnedChildren() override;
    void moved() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;

private:
    MidiAssignmentRow BuildRow(int paramId, int channel, int cc) const;
    // A row's widgets are made when it is first shown.
    void MakeWidgets(MidiAssignmentRow& row) const;
    void PlaceShownRows();
    void PlaceRow(MidiAssignmentRow& row, int index);
    void FreeSlot(int controller, int channel);
    // The row of the parameter (-1: of none) or of the slot; -1 when none.
    int IndexOfRow(int paramId, int controller, int channel) const;
    int IndexOfParam(int paramId) const;
    void ChangeParameter(int row);
    void ReselectFor(int paramId, const std::vector<int>& previous);
    void ApplyPendingRebuild();
    void ShowRowMenu(int row);
    void SetSelectedRelative(bool relative);

    SliderStyle mStyle;
    MidiConfigManager* mManager;
    DeclarativeUI::IParameterControllerGenerator* mGenerator;
    IPresetManager* mPresets;
    DeclarativeUI::SmartComponent* mAssignButton = nullptr;
    bool mHandlingRowClick = false;
    std::vector<int> mPendingRows;  // rows whose rebuild waits for the widget that changed them
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mRebuildTimer;
};

// The list's column header (element "midiassignmentresultlistheader").
class MidiAssignmentResultListHeader : public ResultListHeader {
public:
    MidiAssignmentResultListHeader(const std::string& name, const ResultListAttributes& attributes);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
};

}  // namespace Velmara::JuceVelmaraLib
