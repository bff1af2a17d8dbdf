/*
 * Fills a component factory with the creators of the small editor widgets, under the element names
 * that select them. The function keeps nothing itself and builds no component; it hands over
 * functions that build one from a creation context. Most entries pass a class's own Create
 * function, while the OpenGL knob needs an adapter. A new widget needs its header included above
 * and a registration here.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ColorPicker.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlot.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlotContainer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EffectPedals.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeMixer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/GLAnimatedImage.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Histogram.h"
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetComboboxBrowser.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ModulationCurve.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ModuleManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/OpenGLSlider.h"
#include "jucevelmaralib/src/widgets/SmallEditors/RhythmicPatternEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Ribbon.h"
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequencer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Stomps.h"
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGateSequencerEditor.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSmallEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    // Slots, images, colours, copy icons and the OpenGL knob.
    factory.Register("draggable_slot_container", DraggableSlotContainer::Create);
    // Element names follow no single pattern: hyphens, underscores and joined words occur side by
    // side, so a name has to be looked up here rather than derived from the class.
    factory.Register("draggable_slot", DraggableSlot::Create);
    factory.Register("glanimatedimage", GLAnimatedImage::Create);
    factory.Register("colorpicker", ColorPicker::Create);
    factory.Register("copyicon", CopyIcon::Create);
    // OpenGLSlider::Create takes separate arguments instead of the creation object, so the lambda
    // unpacks it and fetches the MIDI assignment manager from the builder. The node and the shared
    // data go in as addresses, so the lambda copies neither. The spelled-out return type makes it
    // yield a pointer to the base component.
    factory.Register(
        "opengl_knob",
        [](const DeclarativeUI::ComponentCreation& c) -> std::unique_ptr<DeclarativeUI::SmartComponent> {
            return OpenGLSlider::Create(&c.node, c.title, c.builder.GetMidiAssignmentManager(), &c.shared);
        });
    // The local preset browsers.
    factory.Register("localpresetcombobrowser", LocalPresetComboboxBrowser::Create);
    factory.Register("localpresetcombobrowser_controlled", LocalPresetComboboxBrowserControlled::Create);
    // The pedal board, the stomp slots, the module rack and the cable jacks.
    factory.Register("effect-pedals", EffectPedals::Create);
    factory.Register("stomps", Stomps::Create);
    factory.Register("stomp-cable", StompCable::Create);
    factory.Register("modulemanager", ModuleManager::Create);
    factory.Register("cableinput", CableInput::Create);
    factory.Register("cableoutput", CableOutput::Create);
    // The point editors, sequencers, patterns and histograms.
    factory.Register("envelopeeditor", &EnvelopeEditor::Create);
    // The leading ampersand makes no difference for a static member function; both spellings pass
    // a function pointer.
    factory.Register("envelopemixer", &EnvelopeMixer::Create);
    factory.Register("histogram", &Histogram::Create);
    factory.Register("modulation-curve", &ModulationCurve::Create);
    factory.Register("rhythmic-pattern-editor", &RhythmicPatternEditor::Create);
    factory.Register("ribbon", &Ribbon::Create);
    factory.Register("step-sequencer", &StepSequencer::Create);
    factory.Register("trance-gate-sequencer-editor", &TranceGateSequencerEditor::Create);
}

}  // namespace Velmara::JuceVelmaraLib
