/*
 * Builds the animator from its XML node. Create finds the root, reads the parameters and one
 * Sequence per smartcomponent child into a Setup, and hands that to the new animator through
 * Attach. All reading that can throw on a bad child comes before the animator is made, so a
 * refused node leaves no listener behind.
 */
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

using Animator = MultipleStepComponentAnimator;
using DeclarativeUI::SShared;

bool ReadFlag(const XmlNode& node, const char* name, bool fallback)
{
    const XmlAttribute* attribute = node.first_attribute(name);
    if (attribute == nullptr)
        return fallback;
    // The comparison is exact, so "True", "yes" or an empty value throws instead of falling back.
    const std::string value = attribute->value();
    if (value == "1" || value == "true")
        return true;
    if (value == "0" || value == "false")
        return false;
    VELMARA_THROW("Invalid argument for attribute " + std::string(name) + ": " + value);
}

Animator::StepDef ReadStep(XmlNode& node, SShared& shared)
{
    const auto number = [&](const char* name) {
        // A missing number counts as 0, so a step that leaves out initial-pos-x starts at the
        // root's left edge, and one that leaves out a width has none.
        return GetStyledNumberAttribute(&node, name, nullptr, shared.numericConstants).value_or(0.0);
    };
    Animator::StepDef step;
    step.initial = {number("initial-pos-x"), number("initial-pos-y"), number("initial-width"),
                    number("initial-height")};
    step.final = {number("final-pos-x"), number("final-pos-y"), number("final-width"),
                  number("final-height")};
    step.durationMs = number("time-ms");
    step.easing = ParseEasingType(XMLUtils::GetAttributeString(shared, "easing", &node, nullptr, "Linear"));
    // Read as a number, unlike the two flags below: any value but 0 turns it on, and words do not
    // go through ReadFlag.
    step.noStart = number("no-start") != 0.0;
    step.toFront = ReadFlag(node, "to-front", false);
    step.drawAsImage = ReadFlag(node, "draw-as-image", true);
    return step;
}

Animator::Sequence ReadSequence(XmlNode& node, SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string title =
        XMLUtils::GetRequiredStringAttribute(shared, "title", &node, style, "ms-component-animator");
    Animator::Sequence sequence;
    sequence.component = shared.FindComponent(title);
    if (sequence.component == nullptr)
        VELMARA_THROW("[MultipleStepComponentAnimator] Unknown component " + title);
    // -1 means no initial step, and onAllGUILoaded then places nothing. The cast drops fractions,
    // and ApplyStep ignores an index past the last step.
    sequence.initStep = static_cast<int>(
        GetStyledNumberAttribute(&node, "init-step", style, shared.numericConstants).value_or(-1.0));
    // A step without time-ms is passed over and gets no index, so init-step counts only the steps
    // kept. A time of 0 is kept and jumps to its end on its first tick.
    for (XmlNode* step = node.first_node("step"); step != nullptr; step = step->next_sibling("step"))
        if (step->first_attribute("time-ms") != nullptr)
            sequence.steps.push_back(ReadStep(*step, shared));
    return sequence;
}

// Of a list, the parameter named with "Disable" and the one named with "Position"; a single
// parameter is the disable one.
void AssignParameters(Animator& animator, const DeclarativeUI::ParametersAttributes& parameters,
                      Animator::Setup& setup)
{
    if (parameters.paramIds.size() <= 1) {
        setup.disableParamId = parameters.paramId;
        return;
    }
    // Names decide, not order: with 5 named "AnimDisable" and 6 named "AnimPosition", 5 disables
    // and 6 plays. A name matching neither is ignored, and of several matches the last one wins.
    for (const int id : parameters.paramIds) {
        const std::string name = animator.GetParamName(id);
        if (name.find("Disable") != std::string::npos)
            setup.disableParamId = id;
        else if (name.find("Position") != std::string::npos)
            setup.positionParamId = id;
    }
}

}  // namespace

std::unique_ptr<Animator> Animator::Create(const DeclarativeUI::ActionCreation& creation)
{
    XmlNode& node = creation.node;
    SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    Setup setup;
    const std::string rootName = XMLUtils::GetAttributeString(shared, "component", &node, style, "");
    // Without a "component" attribute the steps are measured against the shared root component.
    setup.root = rootName.empty() ? shared.rootComponent : shared.FindComponent(rootName);
    if (setup.root == nullptr)
        VELMARA_THROW("The Animator root component " + rootName + " has not been found.");
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, creation.title, shared, "param");
    setup.isOneWay = GetStyledPlainBoolAttribute(&node, style, "is-one-way", false);
    for (XmlNode* child = node.first_node("smartcomponent"); child != nullptr;
         child = child->next_sibling("smartcomponent"))
        setup.sequences.push_back(ReadSequence(*child, shared));
    auto animator =
        std::make_unique<Animator>(creation.title, shared.controllerGenerator, parameters.paramIds);
    // The parameter names are asked of the animator itself, so this waits until it exists, and it
    // must fill setup before the move below.
    AssignParameters(*animator, parameters, setup);
    animator->Attach(std::move(setup));
    return animator;
}

}  // namespace Velmara::JuceVelmaraLib
