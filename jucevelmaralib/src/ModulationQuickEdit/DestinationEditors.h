#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditorBase.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamControllers.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Element "destination-editor-with-slots": the destinations a source modulates, read from the
// slots of every destination (see ModulationSlotsParamController).
class DestinationEditorWithSlots : public DestinationEditorBase, public ModulationSlotsParamController {
public:
    DestinationEditorWithSlots(const std::string& name, const XmlNode& node, DeclarativeUI::SShared& shared,
                               const DeclarativeUI::ParametersAttributes& params);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    std::vector<DestinationEntry> GetModulationsOfSource(std::uint32_t source) override;
    int GetSourceActivatedParamId(std::uint32_t source) override { return SourceActivatedId(source); }
    void UpdateViewFromModel(std::uint32_t /*paramId*/) override {}
};

// Element "destination-editor-with-matrix": the destinations a source modulates, one amount per
// source and destination (see ModulationMatrixParamController); the "dest-names" parameter's items
// name the destinations. With "allow-hiding-dests", slot "HideDest" (dest, hide) leaves destinations
// out of the list.
class DestinationEditorWithMatrix : public DestinationEditorBase, public ModulationMatrixParamController {
public:
    DestinationEditorWithMatrix(const std::string& name, const XmlNode& node, DeclarativeUI::SShared& shared,
                                const DeclarativeUI::ParametersAttributes& params);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    std::vector<DestinationEntry> GetModulationsOfSource(std::uint32_t source) override;
    int GetSourceActivatedParamId(std::uint32_t source) override;
    void UpdateAfterChildrenLoading() override;
    bool RegisterSlotOnDemand(const std::string& name) override;

private:
    std::string DestName(std::uint32_t dest) const;

    bool mAllowHidingDests = false;
    std::vector<bool> mHidden;
};

}  // namespace Velmara::JuceVelmaraLib
