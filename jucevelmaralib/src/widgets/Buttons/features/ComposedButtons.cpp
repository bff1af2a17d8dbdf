/*
 * Turns the "type" of a button element into the matching ButtonComposer instantiation, each
 * pairing one tag with one feature, and leaves construction and binding to MakeBoundButton.
 */
#include "jucevelmaralib/src/widgets/Buttons/features/ComposedButtons.h"

#include "jucevelmaralib/src/widgets/Buttons/BoundButton.h"
#include "jucevelmaralib/src/widgets/Buttons/features/ButtonComposer.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithIcon.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithMouseOverGroup.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithParamIncrement.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithToggleSwitch.h"

namespace Velmara::JuceVelmaraLib {

struct IncrementButton {};
struct ToggleSwitch {};
struct IconButton {};
struct MouseGroupButton {};

namespace {

// The result is held as its IButton base; the virtual destructor lets that pointer delete the
// whole composer, feature included.
template <typename Composer>
std::unique_ptr<IButton> Make(const DeclarativeUI::ComponentCreation& creation)
{
    return MakeBoundButton<Composer>(creation);
}

}  // namespace

std::unique_ptr<IButton> CreateComposedButton(const std::string& type,
                                              const DeclarativeUI::ComponentCreation& creation)
{
    if (type == "mousegroup")
        return Make<ButtonComposer<MouseGroupButton, WithMouseOverGroup>>(creation);
    if (type == "toggle-switch")
        return Make<ButtonComposer<ToggleSwitch, WithToggleSwitch>>(creation);
    if (type == "icon")
        return Make<ButtonComposer<IconButton, WithIcon>>(creation);
    if (type == "increment")
        return Make<ButtonComposer<IncrementButton, WithParamIncrement>>(creation);
    // A differently cased name such as "Icon" also ends here, and null lets the caller tell an
    // unknown type from a built button.
    return nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
