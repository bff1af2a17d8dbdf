/*
 * Passes an operation's messages, progress and cancel checks straight on to the controller, so the
 * operation needs to know just IOperationStatus.
 */
#pragma once

#include "jucevelmaralib/src/sounddesign/OperationStatus.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The controller's status message, progress and cancel request as an operation sees them.
class ControllerStatus : public IOperationStatus {
public:
    explicit ControllerStatus(SoundDesignerModeController& controller) : mController(controller) {}

    void SetMessage(const std::string& message, int kind) override
    {
        // The interface carries the kind as a plain int, so callers must pass a value that
        // MessageKind has.
        mController.SetMessage(message, static_cast<MessageKind>(kind));
    }
    void SetProgress(double progress) override { mController.SetProgress(progress); }
    void AddProgress(double step) override { mController.AddProgress(step); }
    bool IsCancelRequested() const override { return mController.IsCancelRequested(); }

private:
    // Not owned: the controller must outlive this object.
    SoundDesignerModeController& mController;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
