/*
 * Ties element names to the static Create functions of the widgets, so that a factory can build a
 * widget from its XML element. It holds no state and builds no widget itself: the functions are
 * handed over here and run when elements are built. A factory has to pass through here before a
 * build that uses these names, as the test fixture does for each new builder.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/SmallWidgetsComponents.h"

#include "jucevelmaralib/src/widgets/smallwidgets/AboutPanel.h"
#include "jucevelmaralib/src/widgets/smallwidgets/AutoScrollLabel.h"
#include "jucevelmaralib/src/widgets/smallwidgets/ConfirmationButton.h"
#include "jucevelmaralib/src/widgets/smallwidgets/Cursor.h"
#include "jucevelmaralib/src/widgets/smallwidgets/DispersionPanel.h"
#include "jucevelmaralib/src/widgets/smallwidgets/EQIconVisualizer.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileDropTarget.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileNavigator.h"
#include "jucevelmaralib/src/widgets/smallwidgets/GraduationComponent.h"
#include "jucevelmaralib/src/widgets/smallwidgets/LiveClock.h"
#include "jucevelmaralib/src/widgets/smallwidgets/ModulableButton.h"
#include "jucevelmaralib/src/widgets/smallwidgets/Scales.h"
#include "jucevelmaralib/src/widgets/smallwidgets/WebBrowser.h"

#include "jucevelmaralib/src/widgets/TextLayout/TextLayout.h"

namespace Velmara::JuceVelmaraLib {

void RegisterSmallWidgetsComponents(DeclarativeUI::ComponentFactory& factory)
{
    // The strings are the element names as GUI XML spells them, so the mix of hyphens, underscores
    // and joined words must stay, or existing XML stops matching.
    factory.Register("autoscroll-label", AutoScrollLabel::Create);
    factory.Register("eq-icon-visualizer", EQIconVisualizer::Create);
    factory.Register("scales", Scales::Create);
    factory.Register("file_navigator", FileNavigator::Create);
    factory.Register("aboutpanel", AboutPanel::Create);
    factory.Register("graduation", GraduationComponent::Create);
    factory.Register("webbrowser", WebBrowser::Create);
    factory.Register("modbutton", ModulableButton::Create);
    factory.Register("liveclock", LiveClock::Create);
    factory.Register("confirmationbutton", ConfirmationButton::Create);
    factory.Register("text-layout", TextLayout::Create);
    factory.Register("dispersion_panel", DispersionPanel::Create);
    factory.Register("cursor", Cursor::Create);
    factory.Register("filedroptarget", FileDropTarget::Create);
}

}  // namespace Velmara::JuceVelmaraLib
