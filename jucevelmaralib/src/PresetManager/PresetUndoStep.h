#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// One named step of the product's undo history: opened on the recorder when there is one that is
// not busy (performing an undo or redo), closed on every way out.
class PresetUndoStep {
public:
    PresetUndoStep(IPresetUndoRecorder* recorder, const std::string& name)
        : mRecorder(recorder != nullptr && !recorder->IsBusy() ? recorder : nullptr)
    {
        if (mRecorder != nullptr)
            mRecorder->BeginTransaction(name, false);
    }
    ~PresetUndoStep()
    {
        if (mRecorder != nullptr)
            mRecorder->EndTransaction();
    }
    PresetUndoStep(const PresetUndoStep&) = delete;
    PresetUndoStep& operator=(const PresetUndoStep&) = delete;

    bool IsOpen() const { return mRecorder != nullptr; }

private:
    IPresetUndoRecorder* mRecorder;
};

}  // namespace Velmara::JuceVelmaraLib
