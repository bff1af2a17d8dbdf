#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/widgets/lists/ResultList.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// The element "undosystemdisplaylist": one row per step of the preset manager's undo history, in
// one full-width column, the current step selected and shown as the third visible row. Selecting
// a single row makes that step current. Attributes: the result list's, and "text-gradient"
// (default true: rows brighten from 60 % on the first to full on the last). Without an undo
// system the list shows one empty row.
class UndoSystemDisplayList : public ResultList, public ISRows, public IUndoSystem::Listener {
public:
    // The undo system is not owned and may be null.
    UndoSystemDisplayList(const std::string& name, const ResultListAttributes& attributes,
                          IUndoSystem* undoSystem, bool textGradient);
    ~UndoSystemDisplayList() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    int GetRowCount() const override { return static_cast<int>(mRows.size()); }
    // The step's action name whatever the column; empty outside the rows.
    std::string GetCellText(int row, int column) const override;
    bool HasTextGradient() const { return mTextGradient; }

    void NotifySelectionChanged(const std::vector<int>& rows) override;
    void CustomiseRowColours(juce::Colour& text, juce::Colour& grey, int row) override;
    void OnUndoHistoryChanged() override;

private:
    void ReadHistory(const UndoHistory& history);
    void ShowAsThirdRow(int row);

    std::vector<std::string> mRows{std::string()};
    bool mTextGradient;
    IUndoSystem* mUndoSystem;
    // Set while the list selects the current step itself, which asks the history for nothing.
    bool mFollowingHistory = false;
};

}  // namespace Velmara::JuceVelmaraLib
