#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The simulation settings one cable manager shares with all its cables.
struct CablePhysics {
    double gravity = 500.0;
    double airDamping = 0.04;
    double springStrength = 15.0;
    double deltaTime = 0.01;
    double mass = 0.01;
    bool fingerActive = true;  // the pointer pushes the cables; off, it fades them
    double fingerX = -40.0;    // the pointer, in the manager's coordinates
    double fingerY = -40.0;
    double fingerStrength = 50.0;  // push strength, and the fading distance
    double fingerSize = 20.0;      // push radius factor
};

struct CablePoint {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double ax = 0.0;  // force of the last pass
    double ay = 0.0;
    double pointMass = 0.0;
    double inverseMass = 0.0;  // 0 for a mass of 1e-25 or less
    bool movable = true;       // false for the two ends
};

// A hanging cable: a chain of point masses joined by springs to their neighbours, pulled by
// gravity, slowed by the air and pushed away by the pointer. The ends stay where they are laid.
class CableSimulation {
public:
    static constexpr int kPointCount = 40;
    static constexpr int kMaxStepsPerAdvance = 100;

    explicit CableSimulation(const CablePhysics& physics);

    // Lays the points at rest on the straight segment between the two ends.
    void Reset(double x0, double y0, double x1, double y1);
    // Moves the last point to (x, y), the inner ones by their share of the whole pixels moved.
    void MoveEnd(double x, double y);
    // The integration steps due at nowMs: one per 10 ms since the previous call (the first call
    // counts from 0), at least 1 and at most 100; remembers nowMs.
    int TakeDueSteps(std::int64_t nowMs);
    // Integrates `count` steps. A position that is no longer finite lays the cable back on its ends.
    void Run(int count);
    // The new opacity while the pointer is off: down by 0.1 (to 0.2) once the pointer has stayed
    // near the cable (closer than the finger strength, more than 20 pixels from both ends) for more
    // than 300 ms, else up by 0.1 (to 0.8); nothing while suppressed or while the pointer pushes.
    std::optional<float> FadedAlpha(float alpha, std::int64_t nowMs);

    const std::vector<CablePoint>& GetPoints() const { return mPoints; }
    bool suppressFade = false;

private:
    void ForcePass();
    void ApplyForce(std::size_t i);
    void PushFromFinger(std::size_t i, double& fx, double& fy) const;
    void Integrate();
    bool IsFinite() const;
    bool IsPointerNear() const;

    const CablePhysics& mPhysics;
    std::vector<CablePoint> mPoints;
    std::int64_t mLastStepMs = 0;
    std::int64_t mLastFarMs = 0;
};

// The movement measure of a cable against the pixels it was last drawn at: the sum over the points
// of trunc(sqrt(|dx| + |dy|)) of the rounded positions; true as soon as it passes 10. Points not
// yet drawn count as moved.
bool CableMovedEnough(const std::vector<CablePoint>& points, const std::vector<std::pair<int, int>>& drawn);

// The pixel a simulated position is drawn at: rounded, limited to the int range (0 for a NaN).
int CablePixel(double position);

// One stroke of the cable's tube: the colour ramp index, the width, and whether the stroke is the
// half-transparent outline.
struct CableStroke {
    int rampIndex = 0;
    float width = 0.0f;
    bool outline = false;
};
// The strokes of a tube of that thickness, outermost first; none for a thickness of 0 or less.
// Thicknesses of 2 and less draw the outline alone.
std::vector<CableStroke> CableStrokes(int thickness);

}  // namespace Velmara::JuceVelmaraLib
