#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionEditor.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

// The function editor of element "paramdata-functioneditor", which keeps its function in the data
// parameter of role "function-data" (required) as the 868-byte function block. A block that is
// corrupt (too short for its count, a count outside 0..72, a value that is not finite) is logged
// once on "preset" and replaced by the default function, as an empty block is; both are written
// back at once. Own writes do not reload the editor.
class ParamDataFunctionEditor : public FunctionEditor {
public:
    using FunctionEditor::FunctionEditor;

    // Throws CException "<title> : points-limit <n> is above the 72 points of the function data"
    // and the missing-role error for "function-data".
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void StoreFunction() override;
    void LoadFunction();
    int DataParam() const { return GetRoleParamId(kRoleCount); }

    bool mWriting = false;  // own writes, which come back as parameter changes
};

}  // namespace Velmara::JuceVelmaraLib
