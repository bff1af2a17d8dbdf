#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// The gallery's undo history: step 0 is the page as it opened, each closed transaction a further
// step; undoing a step runs its actions' undos, last first, redoing runs their redos in order. A
// step closed after an undo drops the steps that were redoable. GUI thread only.
class GalleryUndoSystem : public JuceVelmaraLib::IPresetUndoRecorder, private JuceVelmaraLib::UndoHistory {
public:
    GalleryUndoSystem();

    void AddListener(Listener* listener) override { mListeners.insert(listener); }
    void RemoveListener(Listener* listener) override { mListeners.erase(listener); }
    JuceVelmaraLib::UndoHistory& GetHistory() override { return *this; }
    bool IsBusy() const override { return mBusy; }
    bool IsInTransaction() const override { return mOpen.has_value(); }
    void BeginTransaction(const std::string& name, bool reverse) override;
    // Outside a transaction the action is a step of its own.
    void AddAction(std::function<void()> redo, std::function<void()> undo, const std::string& name) override;
    void EndTransaction() override { EndTransaction(false); }
    void EndTransaction(bool keepWhenUnchanged) override;
    // Back to step 0 alone, for a page that replaces the one whose steps these were.
    void Clear();

private:
    struct Action {
        std::function<void()> redo;
        std::function<void()> undo;
    };
    struct Step {
        std::string name;
        std::vector<Action> actions;
    };

    int GetCurrentIndex() const override { return mCurrent; }
    int GetLastIndex() const override { return static_cast<int>(mSteps.size()) - 1; }
    std::string GetActionName(int index) const override;
    bool CanUndo() const override { return mCurrent > 0; }
    bool CanRedo() const override { return mCurrent < GetLastIndex(); }
    void Undo() override;
    void Redo() override;
    void GoTo(int index) override;

    void Append(Step step);
    void Run(bool undo);
    void Tell();

    std::vector<Step> mSteps;
    int mCurrent = 0;
    std::optional<Step> mOpen;
    bool mBusy = false;
    std::set<Listener*> mListeners;
};

}  // namespace Velmara::Gallery
