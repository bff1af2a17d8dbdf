#pragma once

#include "tscc/src/gui/routing/RoutingMatrixModel.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include <array>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

class RoutingMatrixComponent;

// One cell of a routing matrix, bound to its routing parameter. An entry cell crosses a source entry
// with a destination entry: it toggles, tells the headers of its row and column of the hover, sets a
// diagonal run of cells when dragged and keeps the group cells of its row and column in step. A group
// cell stands for a collapsed group: a click expands its groups instead of toggling.
class MatrixButton : public JuceVelmaraLib::ButtonControlled {
public:
    MatrixButton(const std::string& name,
                 JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
                 RoutingMatrixComponent& matrix, const RoutingGroup& sourceGroup,
                 const RoutingEntry& sourceEntry, const RoutingGroup& destinationGroup,
                 const RoutingEntry& destinationEntry);
    ~MatrixButton() override;

    // The entry of a cell side that stands for a whole group.
    static const RoutingEntry& GroupEntry();

    bool IsGroupCell() const { return mSourceEntry.name.empty() || mDestinationEntry.name.empty(); }
    const RoutingGroup& GetSourceGroup() const { return mSourceGroup; }
    const RoutingEntry& GetSourceEntry() const { return mSourceEntry; }
    const RoutingGroup& GetDestinationGroup() const { return mDestinationGroup; }
    const RoutingEntry& GetDestinationEntry() const { return mDestinationEntry; }

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    // The button follows the parameter; an entry cell then updates its group cells.
    void UpdateViewFromModel(std::uint32_t paramId) override;

    // Made once every cell exists: an entry cell learns the group cells of its source group, its
    // destination group and both (null where there is none); each of those learns it as a member.
    void LinkGroupCells(const std::array<MatrixButton*, 3>& groupCells);

private:
    static bool Moved(const juce::MouseEvent& e);
    void EmitHover(int value);
    void SetDiagonalRun(const juce::MouseEvent& e);
    void UpdateGroupCells();
    bool AnyMemberOn() const;

    RoutingMatrixComponent& mMatrix;
    const RoutingGroup& mSourceGroup;
    const RoutingEntry& mSourceEntry;
    const RoutingGroup& mDestinationGroup;
    const RoutingEntry& mDestinationEntry;
    int mDragAnchor = -1;                        // screen Y of the cell when the drag began
    std::array<MatrixButton*, 3> mGroupCells{};  // of an entry cell
    std::vector<MatrixButton*> mMembers;         // of a group cell: the entry cells it stands for
};

}  // namespace Velmara::Tessaro
