/*
 * Fills the shared element and action tables, so that page XML can name these widgets. The
 * library's widget families go in first, then one further component, then the gallery's own
 * elements, each as a name paired with the static Create that builds it. No widget is made here.
 * Actions go to a table of their own, partly through functions that live beside the actions.
 */
#include "gallery/src/GalleryWidgets.h"

#include "gallery/src/GalleryCableStacker.h"
#include "gallery/src/GalleryDropAction.h"
#include "gallery/src/GalleryFileWriter.h"
#include "gallery/src/GalleryPackPopupOpener.h"
#include "gallery/src/GalleryPresetParts.h"
#include "gallery/src/GalleryPresetResults.h"
#include "gallery/src/GalleryPresetTransfer.h"
#include "gallery/src/GallerySoundDesign.h"
#include "gallery/src/GalleryTutoEditor.h"
#include "gallery/src/GalleryTutorialFlag.h"
#include "gallery/src/GalleryTutorials.h"
#include "gallery/src/GalleryVoiceHold.h"
#include "gallery/src/KeyboardSelectorReadout.h"
#include "gallery/src/MidiLearnSwitch.h"
#include "gallery/src/ModulationEditSwitch.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/WidgetFamilies/WidgetFamilies.h"
#include "tscc/src/gui/routing/ParameterPositioningComponent.h"
#include "tscc/src/gui/sliders/TessaroSliders.h"

namespace Velmara::Gallery {

void RegisterGalleryWidgets()
{
    // The initialiser of a local static runs once, and other threads arriving meanwhile wait for
    // it. Were it to throw, the static would stay unset and the next call would run the whole list
    // again from the top.
    static const bool registered = [] {
        auto& factory = JuceVelmaraLib::DeclarativeUI::ComponentFactory::Standard();
        JuceVelmaraLib::RegisterWidgetFamilies(factory,
                                               JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard(),
                                               Tessaro::ApplicationSliderTagSet());
        factory.Register("parameter-positioning-component",
                         JuceVelmaraLib::ParameterPositioningComponent::Create);
        // The string is the tag a page writes, so renaming one here breaks the pages that use it.
        factory.Register("modulation-edit-switch", ModulationEditSwitch::Create);
        factory.Register("midi-learn-switch", MidiLearnSwitch::Create);
        factory.Register("keyboard-selector-readout", KeyboardSelectorReadout::Create);
        factory.Register("gallery-preset-results", GalleryPresetResults::Create);
        factory.Register("gallery-preset-transfer", GalleryPresetTransfer::Create);
        factory.Register("gallery-preset-parts", GalleryPresetParts::Create);
        factory.Register("gallery-file-writer", GalleryFileWriter::Create);
        factory.Register("gallery-pack-popup-opener", GalleryPackPopupOpener::Create);
        factory.Register("gallery-cable-stacker", GalleryCableStacker::Create);
        factory.Register("gallery-drop-action", GalleryDropAction::Create);
        factory.Register("gallery-sound-design", GallerySoundDesign::Create);
        factory.Register("gallery-tuto-editor", GalleryTutoEditor::Create);
        // These three take the action table, and their names are set inside the functions called,
        // not here.
        RegisterGalleryTutorialAction(JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard());
        RegisterGalleryTutorialFlag(JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard());
        RegisterGalleryVoiceHold(JuceVelmaraLib::DeclarativeUI::ActionFactory::Standard());
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

}  // namespace Velmara::Gallery
