/*
 * Keeps a linear undo history as a vector of named steps, with mCurrent indexing the step whose
 * state is in effect. Step 0 holds no actions and stands for the starting state, so the vector is
 * never empty. Actions added during a transaction gather in mOpen and become one step when it
 * ends; outside one, each action becomes its own step. Listeners are told after each change of the
 * history or position.
 */
#include "gallery/src/GalleryUndoSystem.h"

#include <algorithm>
#include <utility>

namespace Velmara::Gallery {
namespace {
constexpr const char* kFirstStep = "Open page";
}

GalleryUndoSystem::GalleryUndoSystem() : mSteps{{kFirstStep, {}}} {}

void GalleryUndoSystem::BeginTransaction(const std::string& name, bool)
{
    mOpen = Step{name, {}};
}

void GalleryUndoSystem::AddAction(std::function<void()> redo, std::function<void()> undo,
                                  const std::string& name)
{
    Action action{std::move(redo), std::move(undo)};
    if (mOpen)
        return mOpen->actions.push_back(std::move(action));
    // The redo function is only stored, not run: the caller has already to have made the change.
    Append({name, {std::move(action)}});
}

void GalleryUndoSystem::EndTransaction(bool keepWhenUnchanged)
{
    if (!mOpen)
        return;
    Step step = std::move(*mOpen);
    mOpen.reset();
    if (!step.actions.empty() || keepWhenUnchanged)
        Append(std::move(step));
}

void GalleryUndoSystem::Clear()
{
    mSteps.resize(1);
    mCurrent = 0;
    mOpen.reset();
    Tell();
}

std::string GalleryUndoSystem::GetActionName(int index) const
{
    return index >= 0 && index <= GetLastIndex() ? mSteps[static_cast<std::size_t>(index)].name
                                                 : std::string();
}

void GalleryUndoSystem::Undo()
{
    if (!CanUndo())
        return;
    Run(true);
    --mCurrent;
    Tell();
}

void GalleryUndoSystem::Redo()
{
    if (!CanRedo())
        return;
    // Moves before running, the reverse of Undo, because Run works on the step at mCurrent.
    ++mCurrent;
    Run(false);
    Tell();
}

void GalleryUndoSystem::GoTo(int index)
{
    const int target = std::clamp(index, 0, GetLastIndex());
    while (mCurrent > target)
        Undo();
    while (mCurrent < target)
        Redo();
}

void GalleryUndoSystem::Append(Step step)
{
    // Drops the steps that could still be redone: with four steps and mCurrent 1, two remain and
    // the new one gets index 2.
    mSteps.resize(static_cast<std::size_t>(mCurrent) + 1);
    mSteps.push_back(std::move(step));
    mCurrent = GetLastIndex();
    Tell();
}

void GalleryUndoSystem::Run(bool undo)
{
    mBusy = true;
    std::vector<Action>& actions = mSteps[static_cast<std::size_t>(mCurrent)].actions;
    // Undone last to first, since a later action may build on an earlier one.
    if (undo)
        std::for_each(actions.rbegin(), actions.rend(), [](Action& action) { action.undo(); });
    else
        std::for_each(actions.begin(), actions.end(), [](Action& action) { action.redo(); });
    mBusy = false;
}

void GalleryUndoSystem::Tell()
{
    // Iterates over a copy so that a listener may register or unregister during the call.
    for (Listener* listener : std::set<Listener*>(mListeners))
        listener->OnUndoHistoryChanged();
}

}  // namespace Velmara::Gallery
