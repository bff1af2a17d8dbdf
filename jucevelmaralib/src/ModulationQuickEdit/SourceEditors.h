#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamControllers.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorBase.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

// Element "source-editor-with-slots": a source editor over modulation slots per destination (see
// ModulationSlotsParamController); a drop takes the first free slot, and there are no sidechains.
class SourceEditorWithSlots : public SourceEditorBase, public ModulationSlotsParamController {
public:
    SourceEditorWithSlots(const std::string& name, const XmlNode& node, DeclarativeUI::SShared& shared,
                          const DeclarativeUI::ParametersAttributes& params);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    std::vector<ModulationEntry> GetModulationsOfDest(std::uint32_t dest) override;
    std::optional<int> AssignSource(std::uint32_t source, std::uint32_t dest) override;
    std::optional<int> AssignSidechain(std::uint32_t, std::uint32_t, std::uint32_t) override
    {
        return std::nullopt;
    }
    void UnassignModulation(int amountParamId) override;
    void UnassignSidechain(int /*paramId*/) override {}
    void ClearIdleSidechain(std::uint32_t, std::uint32_t) override {}
    void UpdateViewFromModel(std::uint32_t /*paramId*/) override {}
};

// Element "source-editor-with-matrix": a source editor over one amount per source and destination,
// with optional switches and a sidechain (source and amount) per pair; it shows the sources of
// "src-displayed" in that order. While "current-mod-src" or "current-mod-dest" is above 0 (a
// modulation is edited elsewhere) it stays hidden. "first-amount" is required.
class SourceEditorWithMatrix : public SourceEditorBase, public MatrixParamAccess {
public:
    enum Role : std::size_t {
        kAmount = 0,
        kActivated,
        kSidechain,
        kSidechainAmount,
        kSidechainActivated,
        kCurrentSource,
        kCurrentDest,
        kSpare
    };

    SourceEditorWithMatrix(const std::string& name, const XmlNode& node, DeclarativeUI::SShared& shared,
                           const DeclarativeUI::ParametersAttributes& params);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    std::vector<ModulationEntry> GetModulationsOfDest(std::uint32_t dest) override;
    bool IsModulationActivated(std::uint32_t source, std::uint32_t dest) override;
    bool IsSidechainActivated(std::uint32_t source, std::uint32_t dest) override;
    std::optional<int> AssignSource(std::uint32_t source, std::uint32_t dest) override;
    std::optional<int> AssignSidechain(std::uint32_t source, std::uint32_t dest,
                                       std::uint32_t sidechain) override;
    void UnassignModulation(int amountParamId) override;
    void UnassignSidechain(int paramId) override;
    void ClearIdleSidechain(std::uint32_t source, std::uint32_t dest) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    bool SwitchOn(int paramId);
    std::optional<ModulationEntry> ReadModulation(std::uint32_t source, std::uint32_t dest);
    void ReadSidechain(ModulationEntry& entry, std::uint32_t dest);
};

}  // namespace Velmara::JuceVelmaraLib
