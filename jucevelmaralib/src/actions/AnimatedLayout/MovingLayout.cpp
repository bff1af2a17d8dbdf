/*
 * Stacks a layout's items along its axis and moves them there over time, holding back container
 * shrinks and tabbed hides meanwhile. StackItems computes each place and leaves it to a subclass's
 * placer, which may queue a glide with StartMove. The timer calls Tick, which advances all moves
 * with the same clock reading and calls Finish once all have ended. Duration and step count are
 * shared by all moves, and ReadTiming must set them before the first glide for configured values
 * to count.
 */
#include "jucevelmaralib/src/actions/AnimatedLayout/MovingLayout.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/BasicShared.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// The leading decimal digits of an attribute; none when absent.
std::optional<int> LeadingInt(XmlNode& node, const char* name)
{
    const XmlAttribute* attribute = node.first_attribute(name);
    if (attribute == nullptr)
        return std::nullopt;
    // Text without leading digits gives 0, which ReadTiming refuses just like a written 0.
    return std::atoi(attribute->value());
}

int Towards(int start, int end, double fraction)
{
    // Truncation drops the fraction, and the clamp stops a late tick from overshooting: from 60 to
    // 30, a fraction of 0.5 gives 45, while 1.2 would give 24 and is held at 30.
    const int value = static_cast<int>(std::trunc(start + (end - start) * fraction));
    return end >= start ? std::min(value, end) : std::max(value, end);
}

}  // namespace

MovingLayout::MovingLayout(const std::string& title, Attributes attributes)
    : Layout(title, std::move(attributes))
{
    mTimer.SetCallback([this] { Tick(); });
}

MovingLayout::~MovingLayout()
{
    // The callback holds a bare this pointer, so no tick may come once the members are being
    // destroyed.
    mTimer.stopTimer();
}

void MovingLayout::ReadTiming(XmlNode& node, const std::string& tag)
{
    for (XmlNode* child = node.first_node("smartcomponent"); child != nullptr;
         child = child->next_sibling("smartcomponent")) {
        const XmlAttribute* title = child->first_attribute("title");
        const auto timeMs = LeadingInt(*child, "time-ms");
        const auto steps = LeadingInt(*child, "nb-step");
        if (title == nullptr || !timeMs || !steps)
            continue;
        // The range is checked before the title is matched, so a bad value throws even when the
        // title names no item. It also keeps the divisions in Tick and Step away from zero.
        if (*timeMs < 1 || *steps < 1)
            VELMARA_THROW(tag + " " + GetListenerName() + R"(: "time-ms" and "nb-step" must be at least 1)");
        for (const Item& item : GetItems())
            if (item.component->GetName() == title->value()) {
                mTimeMs = *timeMs;
                mStepCount = *steps;
            }
    }
}

void MovingLayout::SetContainerSize(int width, int height)
{
    SmartComponent* container = Container();
    if (container == nullptr)
        return;
    // Shrinking in either direction defers both dimensions until a move ends, so items still
    // gliding aren't cut off. Growth, and any size while loading, applies at once.
    if (!IsLoading() && (width < container->getWidth() || height < container->getHeight())) {
        mPendingWidth = width;
        mPendingHeight = height;
        return;
    }
    container->setSize(width, height);
}

bool MovingLayout::CanChangeVisibility(SmartComponent* component, bool visible)
{
    if (!ListensToComponents())
        return true;
    if (HasTabbedGroup()) {
        // Read before the base class handles the request. Only the hide of a visible component is
        // refused here; the base class's own answer is ignored for tabbed groups, and Finish
        // applies the hide later.
        const bool hold = !visible && component->isVisible();
        Layout::CanChangeVisibility(component, visible);
        return !hold;
    }
    return Layout::CanChangeVisibility(component, visible);
}

// The container's record of its children: every item at the running offset, which only the shown
// items named "toolbarfile" advance.
void MovingLayout::StorePlaces()
{
    int offset = 0;
    for (const Item& item : GetItems()) {
        SmartComponent* child = item.component;
        const auto bounds = child->getBounds();
        Container()->SetOwnedChildRelativeBounds(
            child, IsHorizontal() ? bounds.withX(offset) : bounds.withY(offset));
        if (IsShown(child) && child->GetName() == "toolbarfile")
            offset += Length(child);
    }
}

void MovingLayout::StackItems(int total, const Placer& place)
{
    SmartComponent* container = Container();
    if (container == nullptr)
        return;
    const bool horizontal = IsHorizontal();
    // StorePlaces uses the container unchecked, so it has to come after the null test above.
    StorePlaces();
    if (horizontal)
        SetContainerSize(total, container->getHeight());
    else
        SetContainerSize(container->getWidth(), total);
    int offset = 0;
    for (const Item& item : GetItems()) {
        SmartComponent* child = item.component;
        const auto bounds = child->getBounds();
        // A hidden item also gets a place, but it doesn't advance the offset, so the next item is
        // given the same one. With widths 30, 30 and 40 and the second hidden, the places are 0,
        // 30 and 30.
        place(child, horizontal ? offset : bounds.getX(), horizontal ? bounds.getY() : offset,
              bounds.getWidth(), bounds.getHeight());
        if (!IsShown(child))
            continue;
        offset += Length(child);
        ReportAddition(offset, *child);
    }
}

void MovingLayout::ReportAddition(int total, const SmartComponent& added) const
{
    LOG_INFO("gui", IsHorizontal() ? "update width of layout " : "update height of layout ", total,
             " by adding component ", added.GetName());
}

void MovingLayout::StartMove(int index, int startX, int startY, int x, int y)
{
    mTimer.stopTimer();
    // An earlier unfinished move of the same item stays in the list. Moves are stepped in list
    // order, so the newest sets the position last.
    mMoves.push_back({.startX = startX, .startY = startY, .endX = x, .endY = y, .itemIndex = index});
    mTimer.startTimer(kTickMs);
}

void MovingLayout::RestartTimer()
{
    mTimer.startTimer(kTickMs);
}

void MovingLayout::Tick()
{
    if (mMoves.empty())
        return;
    const std::uint32_t now = DeclarativeUI::WidgetNowMs();
    for (Move& move : mMoves)
        Step(move, now);
    if (std::all_of(mMoves.begin(), mMoves.end(), [](const Move& move) { return move.finished; }))
        Finish();
    else if (!mTimer.isTimerRunning())
        mTimer.startTimer(mTimeMs / mStepCount);
}

void MovingLayout::Step(Move& move, std::uint32_t nowMs)
{
    if (move.finished)
        return;
    const auto& items = GetItems();
    // A move that goes nowhere, or whose index no longer fits the item list, ends without touching
    // a component.
    if ((move.startX == move.endX && move.startY == move.endY) || move.itemIndex < 0 ||
        move.itemIndex >= static_cast<int>(items.size())) {
        move.finished = true;
        return;
    }
    // Time counts from the first tick and not from StartMove, so the first step draws the item at
    // its start.
    if (!move.started) {
        move.started = true;
        move.lastTickMs = nowMs;
    }
    // Unsigned subtraction keeps the difference right when the millisecond counter wraps around.
    move.elapsedMs += static_cast<double>(nowMs - move.lastTickMs);
    move.lastTickMs = nowMs;
    const double fraction = move.elapsedMs / mTimeMs;
    SmartComponent* component = items[static_cast<std::size_t>(move.itemIndex)].component;
    component->setTopLeftPosition(Towards(move.startX, move.endX, fraction),
                                  Towards(move.startY, move.endY, fraction));
    component->repaint();
    // A move at exactly its full time is already at its end place but finishes only on the next
    // tick past it.
    if (move.elapsedMs <= mTimeMs)
        return;
    // The first move to run out applies the held size; -1 marks that nothing is pending.
    if (mPendingWidth != -1 && mPendingHeight != -1 && Container() != nullptr) {
        Container()->setSize(mPendingWidth, mPendingHeight);
        mPendingWidth = mPendingHeight = -1;
    }
    move.finished = true;
}

// Hides and shows held back during the glide take effect now.
void MovingLayout::Finish()
{
    mMoves.clear();
    mTimer.stopTimer();
    // The qualified call runs JUCE's own setVisible and bypasses any override, so the hide isn't
    // put up for decision again.
    for (const Item& item : GetItems())
        item.component->juce::Component::setVisible(IsShown(item.component));
}

}  // namespace Velmara::JuceVelmaraLib
