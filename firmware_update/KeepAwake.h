#pragma once

namespace Velmara::FwUpdate {

// Keeps the computer from going to sleep while a firmware package is written.
class IKeepAwake {
public:
    virtual ~IKeepAwake() = default;
    virtual void Prevent() = 0;
    virtual void Allow() = 0;
};

// The stand-in on this system: no power request to make, so it only logs the two steps.
class LoggedKeepAwake : public IKeepAwake {
public:
    void Prevent() override;
    void Allow() override;
};

}  // namespace Velmara::FwUpdate
