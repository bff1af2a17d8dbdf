/*
 * Glides a layout's items when its "animate" slot is called, toggling those with relative
 * positions between two places. Create checks the child nodes, then reads the shared timing and
 * the relative positions into a map keyed by item title. AnimateLayout has the base class stack
 * the items and passes each to MoveChild, which reverses a running move or picks a start and
 * target and queues a new one. The base class's timer then moves the items.
 */
#include "jucevelmaralib/src/actions/AnimatedLayout/ComponentAnimator.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr int kNearInitial = 10;

}  // namespace

std::unique_ptr<ComponentAnimator> ComponentAnimator::Create(const DeclarativeUI::ActionCreation& creation)
{
    auto animator = std::make_unique<ComponentAnimator>(
        creation.title, GetLayoutAttribute(creation, "[ComponentAnimator] Unknown node"));
    for (XmlNode* child = creation.node.first_node(); child != nullptr; child = child->next_sibling())
        if (std::string(child->name(), child->name_size()) != "smartcomponent")
            VELMARA_THROW("[ComponentAnimator] Unknown node " +
                          std::string(child->name(), child->name_size()));
    animator->ReadTiming(creation.node, "[ComponentAnimator]");
    animator->ReadRelativePositions(creation.node, creation.shared);
    return animator;
}

ComponentAnimator::ComponentAnimator(const std::string& title, Attributes attributes)
    : MovingLayout(title, std::move(attributes))
{
    // The attributes have been moved into the base class by now, so the items are read back
    // through GetItems.
    for (const Item& item : GetItems())
        item.component->SetLayoutMode(DeclarativeUI::LayoutMode::proportional);
    RegisterSlot<void()>("animate", [this] { AnimateLayout(); });
}

// An item without both timing attributes gets no entry, even if it names positions, and MoveChild
// then sends it to its stacked place. Titles that aren't items of this layout are skipped.
void ComponentAnimator::ReadRelativePositions(XmlNode& node, DeclarativeUI::SShared& shared)
{
    for (XmlNode* child = node.first_node("smartcomponent"); child != nullptr;
         child = child->next_sibling("smartcomponent")) {
        const XmlAttribute* title = child->first_attribute("title");
        if (title == nullptr || child->first_attribute("time-ms") == nullptr ||
            child->first_attribute("nb-step") == nullptr)
            continue;
        const auto number = [&](const char* name) {
            // A missing position counts as 0, the container's left or top edge.
            return static_cast<float>(
                GetStyledNumberAttribute(child, name, nullptr, shared.numericConstants).value_or(0.0));
        };
        if (ItemIndex(shared.FindComponent(title->value())) >= 0)
            mRelativePositions[title->value()] = {number("initial-pos-x"), number("initial-pos-y"),
                                                  number("final-pos-x"), number("final-pos-y")};
    }
}

int ComponentAnimator::GetLayoutHeight()
{
    return Container() != nullptr ? Container()->getHeight() : 0;
}

int ComponentAnimator::GetLayoutWidth()
{
    return Container() != nullptr ? Container()->getWidth() : 0;
}

void ComponentAnimator::AnimateLayout()
{
    // The total is the container's own length, so StackItems asks for the size it already has and
    // leaves no shrink pending.
    StackItems(IsHorizontal() ? GetLayoutWidth() : GetLayoutHeight(),
               [this](SmartComponent* child, int x, int y, int width, int height) {
                   MoveChild(child, x, y, width, height);
               });
}

// The item glides back from where it is to where that move began, as long as it had run.
bool ComponentAnimator::ReverseMove(int index)
{
    for (Move& move : Moves()) {
        if (move.itemIndex != index || move.finished)
            continue;
        std::swap(move.startX, move.endX);
        std::swap(move.startY, move.endY);
        // Mirroring the elapsed time keeps the item where it is. A 100 ms glide from 0 to 50
        // turned at 40 ms stands at 20; with ends 50 and 0 and 60 ms elapsed, it's still 50 - 30 =
        // 20.
        move.elapsedMs = GetTimeMs() - move.elapsedMs;
        RestartTimer();
        return true;
    }
    return false;
}

void ComponentAnimator::MoveChild(SmartComponent* component, int x, int y, int width, int height)
{
    const int index = ItemIndex(component);
    component->setBounds(component->getX(), component->getY(), width, height);
    // This comes before the choice of target, because an item in mid-glide may be near neither end
    // and the distance test would misjudge its direction.
    if (ReverseMove(index))
        return;
    juce::Point<int> start = component->getPosition();
    juce::Point<int> target(x, y);
    if (const auto found = mRelativePositions.find(component->GetName()); found != mRelativePositions.end()) {
        const RelativePosition& relative = found->second;
        // StackItems calls its placer only when there is a container, and this lookup relies on
        // that.
        const auto w = static_cast<float>(Container()->getWidth());
        const auto h = static_cast<float>(Container()->getHeight());
        const juce::Point<int> initial(static_cast<int>(w * relative.initialX),
                                       static_cast<int>(h * relative.initialY));
        const juce::Point<int> final(static_cast<int>(w * relative.finalX),
                                     static_cast<int>(h * relative.finalY));
        // Both axes must be within the limit. With initial x 0 and final x 50, an item at 8 starts
        // from 0 and goes to 50, while one at 25 starts from 50 and goes to 0.
        const bool nearInitial = std::abs(start.x - initial.x) <= kNearInitial &&
                                 std::abs(start.y - initial.y) <= kNearInitial;
        start = nearInitial ? initial : final;
        target = nearInitial ? final : initial;
    }
    // An item already at its target gets no move, so it doesn't keep IsMoving() true.
    if (target == component->getPosition())
        return;
    StartMove(index, start.x, start.y, target.x, target.y);
}

}  // namespace Velmara::JuceVelmaraLib
