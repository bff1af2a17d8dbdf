#pragma once

#include <string>

// What a sound-design operation reports while it runs, and the cancel request it honours. The
// controller forwards these to its message, message kind and progress.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// The error of an export or import whose file cannot be opened, read or written.
inline constexpr const char* kCannotOpenFile = "Error when trying to open file";

class IOperationStatus {
public:
    // The message kinds of the status message.
    static constexpr int kError = 0;
    static constexpr int kSuccess = 1;
    static constexpr int kProgress = 2;
    static constexpr int kInformation = 3;

    virtual ~IOperationStatus() = default;
    virtual void SetMessage(const std::string& message, int kind) = 0;
    virtual void SetProgress(double progress) = 0;
    virtual void AddProgress(double step) = 0;
    virtual bool IsCancelRequested() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
