/*
 * Keeps the function on screen and one binary data parameter in step. Create builds the editor,
 * checks its roles and ends with a refresh of the parameters. From then on a change of the data
 * parameter runs through UpdateViewFromModel into LoadFunction, while StoreFunction carries the
 * points the other way. The flag mWriting, raised around that write, keeps the two from feeding
 * each other.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ParamDataFunctionEditor.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

std::unique_ptr<DeclarativeUI::SmartComponent> ParamDataFunctionEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    FunctionEditorAttributes look;
    look.Read(creation.node, creation.shared);
    // Refused while the editor is built, because a function with more points than the block has
    // room for could not be stored later.
    if (look.pointsLimit > kFunctionBlockPoints)
        VELMARA_THROW(creation.title + " : points-limit " + std::to_string(look.pointsLimit) +
                      " is above the 72 points of the function data");
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    // The data role takes index kRoleCount, right after the roles 0 to kRoleCount - 1, so the
    // editor is given one role more; DataParam relies on this place.
    auto editor = std::make_unique<ParamDataFunctionEditor>(
        creation.title, attributes.builder,
        DeclarativeUI::MakeParamList(attributes, RoleNames({"function-data"})), kRoleCount + 1, look);
    editor->CheckRequiredParam(kRoleCount);
    if (look.stereoFeedback)
        editor->CheckStereoFeedbackRoles();
    editor->ReadGridChoices();
    editor->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    editor->RefreshAllParams();
    return editor;
}

void ParamDataFunctionEditor::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) != DataParam()) {
        FunctionEditor::UpdateViewFromModel(paramId);
        return;
    }
    if (!mWriting)
        LoadFunction();
}

void ParamDataFunctionEditor::LoadFunction()
{
    const IParameterController* controller = FindBoundController(DataParam());
    if (controller == nullptr)
        return;
    const IParameterController::RawValue raw = controller->GetRawValue();
    const FunctionBlockLoad load = ReadFunctionBlock(raw.data, raw.size);
    if (load.corrupted)
        LOG_ERROR("preset",
                  getName().toStdString() + " : corrupted function data, the default function restored");
    // Without points there is nothing to show, and the default function takes over.
    if (!load.points.empty()) {
        ShowFunction(load.points);
        return;
    }
    Clear(true);
}

void ParamDataFunctionEditor::StoreFunction()
{
    IParameterController* controller = FindBoundController(DataParam());
    if (IsUpdatingFromParameter() || controller == nullptr)
        return;
    // The block keeps the length the parameter already has: a size of 400 asks for 400 bytes, a
    // size of 3 for kFunctionBlockSize.
    const std::uint32_t size = controller->GetRawValue().size;
    // An unset data parameter takes a whole block.
    const std::vector<std::uint8_t> bytes =
        WriteFunctionBlock(GetFunction().Points(), size < 4 ? kFunctionBlockSize : size);
    ParameterValueRecord record;
    // The binary block travels as text with an explicit length, since it may hold zero bytes,
    // which would end a C string early.
    record.isText = true;
    record.text = reinterpret_cast<const char*>(bytes.data());
    record.textLength = bytes.size();
    // The earlier state is put back rather than false, so a nested write leaves the flag raised
    // for the outer one.
    const bool writing = std::exchange(mWriting, true);
    SetParamValueWithSource(DataParam(), record, false);
    mWriting = writing;
}

}  // namespace Velmara::JuceVelmaraLib
