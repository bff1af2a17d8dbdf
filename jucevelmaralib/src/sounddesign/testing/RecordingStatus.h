#pragma once

// Test support: an operation status that keeps what it was told and cancels on request.

#include "jucevelmaralib/src/sounddesign/OperationStatus.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class RecordingStatus : public SoundDesignManager::IOperationStatus {
public:
    void SetMessage(const std::string& message, int kind) override
    {
        this->message = message;
        this->kind = kind;
        messages.push_back(message);
    }
    void SetProgress(double value) override { progress = value; }
    void AddProgress(double step) override
    {
        progress += step;
        if (--stepsBeforeCancel == 0)
            cancel = true;
    }
    bool IsCancelRequested() const override { return cancel; }

    std::string message;
    int kind = -1;
    std::vector<std::string> messages;
    double progress = 0.0;
    bool cancel = false;
    int stepsBeforeCancel = -1;  // the cancel request comes after this many progress steps
};

}  // namespace Velmara::JuceVelmaraLib::Testing
