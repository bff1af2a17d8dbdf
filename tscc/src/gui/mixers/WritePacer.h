#pragma once

#include <chrono>

namespace Velmara::Tessaro {

// How the mixer code waits between two consecutive parameter writes of one operation, so that the
// device sees them apart. The default sleeps on the calling (GUI) thread; tests install a pacer
// that moves their clock instead.
class IWritePacer {
public:
    virtual ~IWritePacer() = default;
    virtual void Pause(std::chrono::milliseconds duration) = 0;
};

// The gap between two writes of a channel.
inline constexpr std::chrono::milliseconds kWriteGap{5};

// The installed pacer, or the sleeping one.
IWritePacer& WritePacer();
// Installs a pacer (not owned); null puts the sleeping one back.
void SetWritePacer(IWritePacer* pacer);

}  // namespace Velmara::Tessaro
