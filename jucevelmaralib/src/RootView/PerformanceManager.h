#pragma once

#include <cstdint>

namespace Velmara::Performance {

// What one OpenGL frame of the view took.
struct FrameStatistics {
    double renderMilliseconds = 0.0;  // the frame's rendering of the tree
    double totalSeconds = 0.0;        // since the context was attached
    std::uint64_t frameCount = 0;     // frames rendered with this context
};

// Receives the frame statistics of a view's OpenGL context, on the render thread after each frame.
class IPerformanceManager {
public:
    virtual ~IPerformanceManager() = default;
    virtual bool OnFrameStatistics(const FrameStatistics& statistics) = 0;
};

}  // namespace Velmara::Performance
