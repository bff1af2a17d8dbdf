#pragma once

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
// with channel and controller fixed and no deletion. A row's widgets are made when it is first
// shown. The rows follow the manager's callbacks; a
// row whose own widget changed the manager is rebuilt 50 ms later, so that the widget outlives
// its handler.
class MidiAssignmentResultList : public ResultList,
                                 public SRows<MidiAssignmentRow>,
                                 public MidiConfigManager::IListener {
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
                             DeclarativeUI::IParameterControllerGenerator* generator);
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

    // A right click on a row opens its menu: "Absolute" and "Relative" (the selected rows' slots),
    // "Delete" (not in controller-edit mode).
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
    void ApplyPendingRebuild();
    void ShowRowMenu(int row);
    void SetSelectedRelative(bool relative);

    SliderStyle mStyle;
    MidiConfigManager* mManager;
    DeclarativeUI::IParameterControllerGenerator* mGenerator;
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
