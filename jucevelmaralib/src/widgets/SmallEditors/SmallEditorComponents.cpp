#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CableJacks.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ColorPicker.h"
#include "jucevelmaralib/src/widgets/SmallEditors/CopyIcon.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlot.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DraggableSlotContainer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EffectPedals.h"
#include "jucevelmaralib/src/widgets/SmallEditors/GLAnimatedImage.h"
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetComboboxBrowser.h"
#include "jucevelmaralib/src/widgets/SmallEditors/ModuleManager.h"
#include "jucevelmaralib/src/widgets/SmallEditors/OpenGLSlider.h"
#include "jucevelmaralib/src/widgets/SmallEditors/Stomps.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSmallEditorComponents(DeclarativeUI::ComponentFactory& factory)
{
    // Slots, images, colours, copy icons and the OpenGL knob.
    factory.Register("draggable_slot_container", DraggableSlotContainer::Create);
    factory.Register("draggable_slot", DraggableSlot::Create);
    factory.Register("glanimatedimage", GLAnimatedImage::Create);
    factory.Register("colorpicker", ColorPicker::Create);
    factory.Register("copyicon", CopyIcon::Create);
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
}

}  // namespace Velmara::JuceVelmaraLib
