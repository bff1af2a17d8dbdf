/*
 * Builds an Animation from an action's XML node. Create looks up the target component, has
 * ReadAnimationSettings gather the attributes into one Settings value, and then checks the type,
 * since "on" and "off" depend on the component as well as on the text. The settings are moved into
 * the new object at the end, so they are final only once the checks have passed.
 */
#include "jucevelmaralib/src/actions/Animation/Animation.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

// Needs settings.type to be filled in already, because the default direction of the fade comes
// from it.
void ReadAlpha(const XmlNode& node, const DeclarativeUI::SShared& shared, Animation::Settings& settings)
{
    const auto& constants = shared.numericConstants;
    const bool fading = GetStyledBoolAttribute(&node, nullptr, "alpha-fading", false, constants);
    const bool show = settings.type == "show";
    // With fading on, "show" defaults to 0 up to 1 and the other types to 1 down to 0. With fading
    // off, both defaults are -1. The two alpha attributes are read in either case, so
    // "alpha-fading" only moves the fallbacks.
    const float begin = fading ? (show ? 0.0f : 1.0f) : -1.0f;
    const float end = fading ? (show ? 1.0f : 0.0f) : -1.0f;
    constexpr float kLargest = std::numeric_limits<float>::max();
    settings.alphaBegin =
        XMLUtils::GetBoundedFloatAttribute(&node, nullptr, "alpha-begin", begin, kLargest, constants);
    settings.alphaEnd =
        XMLUtils::GetBoundedFloatAttribute(&node, nullptr, "alpha-end", end, kLargest, constants);
    settings.easing =
        ParseEasingType(XMLUtils::GetAttributeString(shared, "easing", &node, nullptr, "Linear"));
}

void ReadFlags(const XmlNode& node, const DeclarativeUI::SShared& shared, Animation::Settings& settings)
{
    // These fallbacks repeat the member initialisers of Settings and overwrite them, so a changed
    // default has to be changed in both places.
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(&node, nullptr, name, fallback, shared.numericConstants);
    };
    settings.reversed = flag("reverse", false);
    settings.resetStepAtEnd = flag("reset-step-at-end", true);
    settings.preloadImages = flag("preload-images", true);
    settings.drawAsImage = flag("draw-as-image", false);
    settings.trigOnSignal = flag("trig-on-signal", false);
    settings.trigEvenOnFirstTime = flag("trig-even-on-first-time", false);
    settings.loop = flag("loop", false);
    settings.realTime = flag("real-time", false);
}

Animation::Settings ReadAnimationSettings(const DeclarativeUI::ActionCreation& creation)
{
    const XmlNode& node = creation.node;
    const auto& shared = creation.shared;
    Animation::Settings settings;
    settings.timing.durationMs = XMLUtils::GetRequiredBoundedAttribute(
        &node, nullptr, "time-ms", INT_MAX, shared.numericConstants, creation.title);
    settings.timing.frameCount = XMLUtils::GetRequiredBoundedAttribute(
        &node, nullptr, "nb-step", INT_MAX, shared.numericConstants, creation.title);
    settings.type = XMLUtils::GetRequiredStringAttribute(shared, "type", &node, nullptr, creation.title);
    settings.imgPath = XMLUtils::GetAttributeString(shared, "img-path", &node, nullptr, "");
    // Without a path the extension keeps the default from Settings. With one, a missing dot is
    // added: "jpg" becomes ".jpg", ".jpg" stays as it is, and an empty text becomes a lone ".".
    if (!settings.imgPath.empty()) {
        settings.imgExt = XMLUtils::GetAttributeString(shared, "img-ext", &node, nullptr, ".png");
        if (settings.imgExt.empty() || settings.imgExt[0] != '.')
            settings.imgExt = "." + settings.imgExt;
    }
    ReadFlags(node, shared, settings);
    ReadAlpha(node, shared, settings);
    return settings;
}

}  // namespace

std::unique_ptr<Animation> Animation::Create(const DeclarativeUI::ActionCreation& creation)
{
    const std::string name = XMLUtils::GetRequiredStringAttribute(creation.shared, "component",
                                                                  &creation.node, nullptr, creation.title);
    DeclarativeUI::SmartComponent* component = creation.shared.GetRequiredComponent(name, creation.title);
    Settings settings = ReadAnimationSettings(creation);
    // A reference into settings, so it must not be read after the move below.
    const std::string& type = settings.type;
    // An unknown type skips this test and is caught by the next one, whatever the component is.
    if ((type == "on" || type == "off") && !dynamic_cast<Button*>(component))
        VELMARA_THROW(creation.title + " should be a button to have access to type on or off");
    if (type != "on" && type != "off" && type != "show" && type != "hide")
        VELMARA_THROW("Type not known for animation " + creation.title + ". Enabled are show or hide");
    return std::make_unique<Animation>(creation.title, *component, std::move(settings));
}

}  // namespace Velmara::JuceVelmaraLib
