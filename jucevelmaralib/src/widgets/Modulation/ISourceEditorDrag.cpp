/*
 * Gives drop destinations one interface for driving a source editor, whichever kind of editor it
 * is. The lookup first tries the component itself and otherwise wraps a SourceEditorBase in an
 * adapter that forwards each call to it.
 */
#include "jucevelmaralib/src/widgets/Modulation/ISourceEditorDrag.h"

// SourceEditorBase.h uses ModulationCounts without including its header.
#include "jucevelmaralib/src/ModulationQuickEdit/ModulationParamLayout.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorBase.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationDragDest.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Holds no state beyond a reference, so the editor has to outlive the adapter.
class SourceEditorDragAdapter : public ISourceEditorDrag {
public:
    explicit SourceEditorDragAdapter(SourceEditorBase& editor) : mEditor(editor) {}

    bool IsSubsystemEditor() const override { return mEditor.subsystem; }
    IModulationEditor& GetEditor() override { return mEditor; }
    void RegisterDestination(std::uint32_t index, ModulationDragDest& destination) override
    {
        mEditor.RegisterDestination(static_cast<int>(index), &destination);
    }
    void BeginSourceDrag(IModulationEditor::OwnerComp& owner, std::uint8_t source) override
    {
        mEditor.BeginSourceDrag(&owner, source);
    }
    void EndSourceDrag(bool intoEditor) override { mEditor.EndSourceDrag(intoEditor); }
    void DropSource() override { mEditor.DropSource(); }
    bool AreKnobListsConsistent() const override { return mEditor.AreKnobListsConsistent(); }

private:
    SourceEditorBase& mEditor;
};

}  // namespace

ISourceEditorDrag* FindSourceEditorDrag(DeclarativeUI::SmartComponent* component,
                                        std::unique_ptr<ISourceEditorDrag>& adapter)
{
    // Tried first, so that an editor with its own drag side is used directly; `adapter` is then
    // left untouched.
    if (auto* drag = dynamic_cast<ISourceEditorDrag*>(component))
        return drag;
    if (auto* editor = dynamic_cast<SourceEditorBase*>(component)) {
        adapter = std::make_unique<SourceEditorDragAdapter>(*editor);
        // The pointer is owned by `adapter` and is valid only until that is reset or destroyed, so
        // the caller has to keep the two together.
        return adapter.get();
    }
    // A null component also ends here, because dynamic_cast of a null pointer gives null.
    return nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
