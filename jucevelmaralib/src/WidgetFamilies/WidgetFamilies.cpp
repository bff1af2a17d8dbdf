/*
 * Fills the two factories from one place by calling the registration function of each widget
 * family in turn. Element names go into the component factory and action names into the action
 * factory. Nothing is stored here, so the results live entirely in the objects the caller passes
 * in.
 */
#include "jucevelmaralib/src/WidgetFamilies/WidgetFamilies.h"

#include "jucevelmaralib/src/Browser/BrowserComponents.h"
#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserComponents.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreComponents.h"
#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"
#include "jucevelmaralib/src/actions/UIActions.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"
#include "jucevelmaralib/src/midi/widgets/MidiWidgetsComponents.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopeEditorComponents.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollComponents.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardComponents.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDisplayComponents.h"
#include "jucevelmaralib/src/widgets/MessageManager/MessageManagerComponents.h"
#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MultiColumnBrowserComponents.h"
#include "jucevelmaralib/src/widgets/Pads/PadComponents.h"
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWidgetsComponents.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"
#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponents.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayersManager.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxComponents.h"
#include "jucevelmaralib/src/widgets/legacy/LegacyWidgetComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/widgets/smallwidgets/SmallWidgetsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

namespace Velmara::JuceVelmaraLib {

// A family reaches the factories through this function only if it has a call below, so a new one
// needs both its include and its call. The calls return nothing that is checked, and an exception
// from one of them would leave the families after it unregistered.
void RegisterWidgetFamilies(DeclarativeUI::ComponentFactory& factory, DeclarativeUI::ActionFactory& actions,
                            const SliderTagSet& sliderTags)
{
    // Registering a name again replaces its entry, so if two families used the same name, the
    // later call would decide which one the factory keeps. Check for shared names before
    // reordering these calls.
    RegisterEffectComponents(factory);
    RegisterWindowComponents(factory);
    RegisterTooltipsComponents(factory);
    RegisterMessageManagerComponents(factory);
    RegisterButtonsComponents(factory);
    RegisterDialogsComponents(factory);
    RegisterTextBoxComponents(factory);
    RegisterVuMeterComponents(factory);
    RegisterPresetWidgetComponents(factory);
    RegisterSoundStoreComponents(factory);
    RegisterBrowserComponents(factory);
    RegisterMultiColumnBrowserComponents(factory);
    RegisterComboboxComponents(factory);
    RegisterSmallWidgetsComponents(factory);
    RegisterListsComponents(factory);
    // Actions are kept apart from elements: this call fills the action factory, while the next one
    // adds the related components to the component factory.
    RegisterUIActions(actions);
    RegisterUIActionComponents(factory);
    RegisterClassicSliderComponents(factory);
    RegisterAccessibilityComponents(factory);
    RegisterSampleMemoryComponents(factory);
    RegisterSampleWidgetsComponents(factory);
    RegisterSampleBrowserComponents(factory);
    RegisterEnvelopeEditorComponents(factory);
    RegisterLiveDisplayComponents(factory);
    RegisterShapeScreenComponents(factory);
    RegisterSmallEditorComponents(factory);
    RegisterMidiWidgetsComponents(factory);
    RegisterKeyboardComponents(factory);
    RegisterPianoRollComponents(factory);
    RegisterFreePianoRollComponents(factory);
    RegisterPadComponents(factory);
    RegisterQuickEditComponents(factory);
    RegisterModulationWidgetComponents(factory);
    RegisterTutorialComponents(factory);
    // Tutorials also contribute to both factories, so their elements and actions need separate
    // calls.
    RegisterTutorialActions(actions);
    RegisterLegacyComponents(factory);
    // Sliders alone take an extra argument. The tag set is passed on by reference, which is why a
    // caller that supplies its own must keep it alive as long as the factory.
    RegisterSliderComponents(factory, sliderTags);
}

}  // namespace Velmara::JuceVelmaraLib
