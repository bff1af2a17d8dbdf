/*
 * Ties the four quick editor element names to the Create functions of their classes, so that the
 * factory can build them. The names are what a GUI description has to use, so renaming one breaks
 * the descriptions that use it.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"

#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditors.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditors.h"

namespace Velmara::JuceVelmaraLib {

void RegisterQuickEditComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("source-editor-with-slots", &SourceEditorWithSlots::Create);
    factory.Register("source-editor-with-matrix", &SourceEditorWithMatrix::Create);
    factory.Register("destination-editor-with-slots", &DestinationEditorWithSlots::Create);
    factory.Register("destination-editor-with-matrix", &DestinationEditorWithMatrix::Create);
}

}  // namespace Velmara::JuceVelmaraLib
