#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"

#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"

namespace Velmara::JuceVelmaraLib {

void RegisterQuickEditComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("source-editor-with-slots", &SourceEditorWithSlots::Create);
    factory.Register("source-editor-with-matrix", &SourceEditorWithMatrix::Create);
}

}  // namespace Velmara::JuceVelmaraLib
