/*
 * Declares the adapter that presents a SourceEditorBase through the ISidechainEditor interface, so
 * that drop zones need not depend on the editor's full class.
 */
#pragma once

#include "jucevelmaralib/src/ModulationQuickEdit/ISidechainEditor.h"

namespace Velmara::JuceVelmaraLib {

// A forward declaration is enough here, as the header holds just a reference; the source file
// includes the full class.
class SourceEditorBase;

// The source editor as its sidechain drop zones see it.
class SourceEditorSidechain : public ISidechainEditor {
public:
    explicit SourceEditorSidechain(SourceEditorBase& editor) : mEditor(editor) {}

    bool IsSubsystemEditor() const override;
    IModulationEditor& GetEditor() override;
    bool HasSidechainOn(std::uint8_t source) const override;
    std::optional<int> AssignSidechain(std::uint8_t source, std::uint32_t destination,
                                       std::uint8_t sidechain) override;
    void UnassignSidechain(int paramId) override;
    std::optional<int> GetProvisionalSidechain() const override;
    void SetProvisionalSidechain(std::optional<int> paramId) override;
    void SetSourceDragInProgress(bool inProgress) override;
    void EndSidechainDrag() override;
    std::optional<juce::Colour> GetSourceColour(std::uint8_t source) const override;

private:
    // Not owned: the editor must outlive this object.
    SourceEditorBase& mEditor;
};

}  // namespace Velmara::JuceVelmaraLib
