/*
 * Places one component against a side of another, driven by configuration and by component events.
 * Create resolves the XML element into a target and an ordered list of conditions, throwing on
 * faults, and the constructor then listens to the components those conditions name. Their
 * callbacks and the "reposition" slot lead to Reposition, which tries the conditions in order
 * until Apply reports one as settled. A flag stops placement from re-entering itself, and the
 * deletion of a watched component ends placement for good.
 */
#include "jucevelmaralib/src/actions/RelativePositionner/RelativePositionner.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::SmartComponent;
using Condition = RelativePositionCondition;

SmartComponent* FindConditionComponent(const std::string& name, const std::string& title,
                                       DeclarativeUI::SShared& shared)
{
    SmartComponent* component = shared.FindComponent(name);
    if (!component)
        VELMARA_THROW("Component " + name + " not found for Positionner " + title);
    return component;
}

int ParseConditionDirection(const std::string& text, const std::string& title)
{
    // Indexed by the Direction value, so the order must follow the enum: "left" is entry 2, kLeft.
    // The comparison is case-sensitive.
    static constexpr const char* kNames[] = {"top", "bottom", "left", "right"};
    for (int direction = Condition::kTop; direction <= Condition::kRight; ++direction)
        if (text == kNames[direction])
            return direction;
    VELMARA_THROW("Direction " + text + " unknown for Positionner " + title);
}

bool ReadConditionFlag(const XmlNode& node, const char* name, bool fallback)
{
    const XmlAttribute* attribute = node.first_attribute(name);
    return attribute ? xml_tools::GetAttributeBool(NameOf(node), attribute) : fallback;
}

// Halves round upwards, for negative values too: 2.5 gives 3 and -2.5 gives -2.
float RoundShift(float value)
{
    return std::floor(value + 0.5f);
}

}  // namespace

Condition GetInfo(XmlNode& node, const std::string& title, DeclarativeUI::SShared& shared)
{
    Condition condition;
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(shared, name, &node, nullptr, "");
    };
    if (const std::string reference = text("reference_comp"); !reference.empty())
        condition.reference = FindConditionComponent(reference, title, shared);
    if (const std::string enabling = text("if_comp"); !enabling.empty())
        condition.condition = FindConditionComponent(enabling, title, shared);
    if (const XmlAttribute* direction = node.first_attribute("direction"))
        condition.direction = ParseConditionDirection(shared.ResolveConstants(ValueOf(*direction)), title);
    // strtod reports nothing here: text without a leading number reads as 0.
    if (const XmlAttribute* offset = node.first_attribute("offset"))
        condition.offset = static_cast<float>(std::strtod(std::string(ValueOf(*offset)).c_str(), nullptr));
    condition.adaptSize = ReadConditionFlag(node, "adapt_size", false);
    condition.adaptVisibility = ReadConditionFlag(node, "adapt_visibility", true);
    // Presence alone counts, so even direction="top", the default, needs a reference. "if_comp" is
    // not in the list: a condition with only that is accepted, and Apply passes over it.
    for (const char* placement : {"direction", "offset", "adapt_size", "adapt_visibility"})
        if (node.first_attribute(placement) && !condition.reference)
            VELMARA_THROW("reference_comp is mandatory for repositionner " + title);
    return condition;
}

std::unique_ptr<RelativePositionner> RelativePositionner::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    SmartComponent* target = FindConditionComponent(
        XMLUtils::GetRequiredStringAttribute(shared, "comp", &creation.node, nullptr, ""), creation.title,
        shared);
    std::vector<Condition> conditions;
    for (XmlNode* child = creation.node.first_node("condition"); child;
         child = child->next_sibling("condition"))
        conditions.push_back(GetInfo(*child, creation.title, shared));
    // The element's own placement attributes are read only when it has no "condition" child.
    if (conditions.empty())
        conditions.push_back(GetInfo(creation.node, creation.title, shared));
    return std::make_unique<RelativePositionner>(creation.title, target, std::move(conditions));
}

RelativePositionner::RelativePositionner(const std::string& title, SmartComponent* target,
                                         std::vector<Condition> conditions)
    : ISmartComponentListener(title), mTarget(target), mConditions(std::move(conditions))
{
    RegisterSlot<void()>("reposition", [this] { Reposition(); });
    // The target is not watched for its own sake, so a move made elsewhere lasts until the next
    // event of a watched component.
    for (const Condition& condition : mConditions)
        for (SmartComponent* watched : {condition.reference, condition.condition})
            if (watched)
                watched->AddListener(this);
}

void RelativePositionner::Reposition()
{
    // A nested call is dropped, not queued; the outer one goes on with the condition it is
    // applying.
    if (mPlacing)
        return;
    mPlacing = true;
    for (const Condition& condition : mConditions)
        if (Apply(condition))
            break;
    mPlacing = false;
}

// True means that the search ends here, not that the target moved; false lets the next condition
// try.
bool RelativePositionner::Apply(const Condition& condition)
{
    // A condition without a reference has nothing to place against.
    if (mDisabled || !mTarget || !condition.reference)
        return false;
    if (condition.condition && !condition.condition->isVisible())
        return false;
    // Must come before the test below, which relies on the visibility just set.
    if (condition.adaptVisibility)
        mTarget->setVisible(condition.reference->isVisible());
    // A hidden target keeps its bounds, yet the condition counts as settled, so a later one cannot
    // take over.
    if (!mTarget->isVisible())
        return true;
    const juce::Rectangle<int> reference = condition.reference->getBounds();
    juce::Rectangle<int> bounds = mTarget->getBounds();
    const int width = bounds.getWidth();
    const int height = bounds.getHeight();
    // A positive offset moves right or down on all four sides, so for top and left it pushes the
    // target into the reference. Width 20 and offset 0.26 give 5; left of x 100 that is 100 - 20 +
    // 5 = 85.
    const auto shift = [&](int length) {
        return static_cast<int>(RoundShift(static_cast<float>(length) * condition.offset));
    };
    switch (condition.direction) {
        case Condition::kTop:
        case Condition::kBottom:
            bounds.setY(condition.direction == Condition::kTop ? reference.getY() - height + shift(height)
                                                               : reference.getBottom() + shift(height));
            if (condition.adaptSize)
                bounds.setHorizontalRange(reference.getHorizontalRange());
            break;
        default:
            bounds.setX(condition.direction == Condition::kLeft ? reference.getX() - width + shift(width)
                                                                : reference.getRight() + shift(width));
            if (condition.adaptSize)
                bounds.setVerticalRange(reference.getVerticalRange());
            break;
    }
    mTarget->setBounds(bounds);
    return true;
}

// The conditions hold raw pointers, so all are dropped whichever component went. The slot stays
// registered but finds an empty list.
void RelativePositionner::ComponentDeleted(SmartComponent*)
{
    mDisabled = true;
    mConditions.clear();
}

}  // namespace Velmara::JuceVelmaraLib
