/*
 * Builds the three kinds of status bar from their XML nodes and registers their creators with the
 * component factory. Each creator goes through MakeBar, which chooses between a plain bar and one
 * bound to parameters, then applies the attributes of its own kind. Both forms come back as the
 * plain bar type, so the same setters serve either.
 */
#include "jucevelmaralib/src/windows/StatusBarComponents.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/windows/StatusBarControlled.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cstdio>
#include <limits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::ComponentCreation;

namespace {

std::string PrintfFloat(double value)
{
    // The largest float prints as 39 digits plus a point and six decimals, 46 characters, which
    // fits; a longer text is cut by snprintf.
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// The bar named by the node: plain without parameters, else bound to them.
template <typename T>
std::unique_ptr<T> MakeBar(const ComponentCreation& c)
{
    DeclarativeUI::ParametersAttributes params;
    DeclarativeUI::ReadParametersAttributes(c.node, params, c.title, c.shared);
    std::vector<int> ids = params.paramIds;
    // The list of ids takes precedence, and the single id counts only when the list is empty. The
    // order matters to the bound bar: progress first, then the optional status.
    if (ids.empty() && params.paramId != -1)
        ids.push_back(params.paramId);
    // A plain bar returns before time-to-hide and close-on-hide are read, so neither attribute
    // affects it.
    if (ids.empty())
        return std::make_unique<T>(c.title);
    const ConstantTable& numbers = c.shared.numericConstants;
    const int timeToHide =
        XMLUtils::GetBoundedIntAttribute(&c.node, nullptr, "time-to-hide", 1000, INT_MAX, numbers);
    const bool closeOnHide = GetStyledBoolAttribute(&c.node, nullptr, "close-on-hide", false, numbers);
    auto bar =
        std::make_unique<StatusBarControlled<T>>(c.title, c.shared.controllerGenerator, ids, timeToHide);
    bar->SetCloseOnHide(closeOnHide);
    return bar;
}

std::unique_ptr<DeclarativeUI::SmartComponent> CreateProgressBar(const ComponentCreation& c)
{
    auto bar = MakeBar<ProgressBar>(c);
    const XmlNode* style = c.shared.GetPredefinedStyleNode(&c.node);
    const ConstantTable& numbers = c.shared.numericConstants;
    bar->SetFullHide(GetStyledBoolAttribute(&c.node, style, "full-hide", false, numbers));
    bar->SetConcatenatePercentAndStatus(
        GetStyledBoolAttribute(&c.node, style, "concatenate-percent-and-status", false, numbers));
    return bar;
}

std::unique_ptr<DeclarativeUI::SmartComponent> CreateCircularStatusBar(const ComponentCreation& c)
{
    const XmlNode* style = c.shared.GetPredefinedStyleNode(&c.node);
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Both sizes are read before the bar is made, so a missing or too large one throws before
    // anything is bound to the parameters.
    const float radius = XMLUtils::ReadRequiredFloat(&c.node, style, c.shared, "radius", c.title, kLargest);
    const float thickness =
        XMLUtils::ReadRequiredFloat(&c.node, style, c.shared, "thickness", c.title, kLargest);
    auto bar = MakeBar<CircularStatusBar>(c);
    bar->SetRadius(radius);
    bar->SetThickness(thickness);
    return bar;
}

}  // namespace

float XMLUtils::ReadRequiredFloat(const XmlNode* node, const XmlNode* style, BasicShared& shared,
                                  const std::string& attribute, const std::string& componentName,
                                  float maximum)
{
    const auto value = GetStyledNumberAttribute(node, attribute, style, shared.numericConstants);
    // Called without a node, this has nothing to find and serves to throw the usual error for a
    // missing attribute. The code below relies on that, as it reads the optional without another
    // test.
    if (!value)
        XMLUtils::GetAttributeRequired("jucevelmaralib/src/Utils/XMLUtils", 430, nullptr, attribute,
                                       componentName);
    // The comparison is made in double, before the cast: with the largest float as maximum, 1e39
    // is refused here instead of overflowing the conversion. The maximum itself passes, and there
    // is no lower limit.
    if (*value > maximum)
        throw CException(componentName + ": attribute " + attribute + " too big: " + PrintfFloat(*value) +
                             " (max " + PrintfFloat(maximum) + ")",
                         "jucevelmaralib/src/Utils/XMLUtils", 435);
    return static_cast<float>(*value);
}

void RegisterStatusBarComponents(DeclarativeUI::ComponentFactory& factory)
{
    // This kind has no attributes beyond those MakeBar reads, so it needs no creator function of
    // its own.
    factory.Register("statusbar", [](const ComponentCreation& c) { return MakeBar<StatusBar>(c); });
    factory.Register("progressbar", CreateProgressBar);
    factory.Register("circularstatusbar", CreateCircularStatusBar);
}

}  // namespace Velmara::JuceVelmaraLib
