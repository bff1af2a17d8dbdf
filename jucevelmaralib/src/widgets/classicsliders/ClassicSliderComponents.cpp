/*
 * Connects the classic slider element names to the widgets that implement them. Registration gives
 * the factory one creator per name, and when the builder meets such an element the creator
 * forwards its node, title, MIDI assignment manager and build context to the widget's own static
 * Create.
 */
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/DoubleSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/HoverableSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/Joystick.h"
#include "jucevelmaralib/src/widgets/classicsliders/JoystickPath.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// The factory's creator of a widget whose own creator takes the element, its title, the builder's
// MIDI assignment manager and the build context.
template <typename Widget>
DeclarativeUI::ComponentFactory::Creator CreatorOf()
{
    // The explicit return type converts the unique_ptr of the concrete widget to one of the
    // SmartComponent base, so each instantiation fits the same Creator type.
    return [](const DeclarativeUI::ComponentCreation& creation)
               -> std::unique_ptr<DeclarativeUI::SmartComponent> {
        return Widget::Create(&creation.node, creation.title, creation.builder.GetMidiAssignmentManager(),
                              &creation.shared);
    };
}

}  // namespace

void RegisterClassicSliderComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("knob", CreatorOf<Slider>());
    factory.Register("hoverable_knob", CreatorOf<HoverableSlider>());
    // Both double names share one creator, so any difference between them has to come from what
    // Create is passed, such as the element node.
    factory.Register("double_fader", CreatorOf<DoubleSlider>());
    factory.Register("double_knob", CreatorOf<DoubleSlider>());
    factory.Register("joystick", CreatorOf<Joystick>());
    factory.Register("joystick-path", CreatorOf<JoystickPath>());
}

}  // namespace Velmara::JuceVelmaraLib
