#include "jucevelmaralib/src/widgets/Pads/CablePhysics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr double kTiny = 1e-25;
constexpr double kEndClearanceSquared = 400.0;  // the pointer fades nothing within 20 px of an end
constexpr std::int64_t kLingerMs = 300;

// Values too small to matter become 0, so that a settled cable never computes in denormals.
double Flushed(double value)
{
    return std::abs(value) < std::numeric_limits<double>::min() ? 0.0 : value;
}

double SquaredDistance(double x0, double y0, double x1, double y1)
{
    return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}

}  // namespace

CableSimulation::CableSimulation(const CablePhysics& physics) : mPhysics(physics), mPoints(kPointCount)
{
    Reset(0.0, 0.0, 0.0, 0.0);
}

void CableSimulation::Reset(double x0, double y0, double x1, double y1)
{
    const double inverseMass = mPhysics.mass <= kTiny ? 0.0 : 1.0 / mPhysics.mass;
    for (int i = 0; i < kPointCount; ++i) {
        const double share = static_cast<double>(i) / (kPointCount - 1);
        mPoints[static_cast<std::size_t>(i)] = CablePoint{
            x0 + (x1 - x0) * share, y0 + (y1 - y0) * share, 0, 0, 0, 0, mPhysics.mass, inverseMass, true};
    }
    mPoints.front().movable = false;
    mPoints.back().movable = false;
}

void CableSimulation::MoveEnd(double x, double y)
{
    const double dx = std::trunc(x - mPoints.back().x);
    const double dy = std::trunc(y - mPoints.back().y);
    for (int i = 1; i < kPointCount - 1; ++i) {
        mPoints[static_cast<std::size_t>(i)].x += i * dx / (kPointCount - 1);
        mPoints[static_cast<std::size_t>(i)].y += i * dy / (kPointCount - 1);
    }
    mPoints.back().x = x;
    mPoints.back().y = y;
}

int CableSimulation::TakeDueSteps(std::int64_t nowMs)
{
    const std::int64_t elapsed = nowMs - mLastStepMs;
    mLastStepMs = nowMs;
    return static_cast<int>(std::clamp<std::int64_t>(elapsed / 10, 1, kMaxStepsPerAdvance));
}

void CableSimulation::Run(int count)
{
    for (int step = 0; step < count; ++step) {
        ForcePass();
        ForcePass();
        Integrate();
    }
    if (!IsFinite())
        Reset(mPoints.front().x, mPoints.front().y, mPoints.back().x, mPoints.back().y);
}

void CableSimulation::ForcePass()
{
    for (std::size_t i = 0; i < mPoints.size(); ++i)
        ApplyForce(i);
}

void CableSimulation::ApplyForce(std::size_t i)
{
    CablePoint& p = mPoints[i];
    p.ax = p.ay = 0.0;
    if (!p.movable)
        return;
    const CablePoint& prev = mPoints[i - 1];
    const CablePoint& next = mPoints[i + 1];
    const double k = mPhysics.springStrength;
    double fx = k * (prev.x - p.x) + k * (next.x - p.x) - mPhysics.airDamping * p.vx;
    double fy = k * (prev.y - p.y) + k * (next.y - p.y) - mPhysics.airDamping * p.vy +
                mPhysics.gravity * p.pointMass;
    if (mPhysics.fingerActive)
        PushFromFinger(i, fx, fy);
    p.ax = fx;
    p.ay = fy;
    p.vx = Flushed(p.vx + p.inverseMass * fx * mPhysics.deltaTime);
    p.vy = Flushed(p.vy + p.inverseMass * fy * mPhysics.deltaTime);
}

// Full strength at the pointer, nothing from a reach that grows with the local stretch of the cable.
void CableSimulation::PushFromFinger(std::size_t i, double& fx, double& fy) const
{
    const CablePoint& p = mPoints[i];
    const CablePoint& prev = mPoints[i - 1];
    const CablePoint& next = mPoints[i + 1];
    const double reach = std::sqrt(std::abs(prev.y - next.y) + std::abs(prev.x - next.x)) *
                         mPhysics.fingerSize;
    const double squared = SquaredDistance(mPhysics.fingerX, mPhysics.fingerY, p.x, p.y);
    if (!(reach * reach > squared && squared > kTiny))
        return;
    const double distance = std::sqrt(squared);
    const double strength = mPhysics.fingerStrength - mPhysics.fingerStrength / reach * distance;
    fx += (p.x - mPhysics.fingerX) * strength / distance;
    fy += (p.y - mPhysics.fingerY) * strength / distance;
}

void CableSimulation::Integrate()
{
    for (CablePoint& p : mPoints) {
        p.x = Flushed(p.x + mPhysics.deltaTime * p.vx);
        p.y = Flushed(p.y + mPhysics.deltaTime * p.vy);
    }
}

bool CableSimulation::IsFinite() const
{
    return std::all_of(mPoints.begin(), mPoints.end(), [](const CablePoint& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy);
    });
}

std::optional<float> CableSimulation::FadedAlpha(float alpha, std::int64_t nowMs)
{
    if (mPhysics.fingerActive || suppressFade)
        return std::nullopt;
    if (!IsPointerNear()) {
        mLastFarMs = nowMs;
        return std::min(alpha + 0.1f, 0.8f);
    }
    if (nowMs - mLastFarMs <= kLingerMs)
        return std::nullopt;
    return std::max(alpha - 0.1f, 0.2f);
}

bool CableSimulation::IsPointerNear() const
{
    const auto fx = static_cast<float>(mPhysics.fingerX);
    const auto fy = static_cast<float>(mPhysics.fingerY);
    float nearest = 2147483648.0f;
    for (const CablePoint& p : mPoints)
        nearest = std::min(nearest, std::hypot(fx - static_cast<float>(p.x), fy - static_cast<float>(p.y)));
    const auto clear = [&](const CablePoint& end) {
        return SquaredDistance(mPhysics.fingerX, mPhysics.fingerY, end.x, end.y) > kEndClearanceSquared;
    };
    return nearest < mPhysics.fingerStrength && clear(mPoints.front()) && clear(mPoints.back());
}

bool CableMovedEnough(const std::vector<CablePoint>& points, const std::vector<std::pair<int, int>>& drawn)
{
    if (drawn.size() != points.size())
        return true;
    int sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = std::abs(static_cast<double>(CablePixel(points[i].x)) - drawn[i].first);
        const double dy = std::abs(static_cast<double>(CablePixel(points[i].y)) - drawn[i].second);
        sum += static_cast<int>(std::sqrt(dx + dy));
        if (sum > 10)
            return true;
    }
    return false;
}

int CablePixel(double position)
{
    const double pixel = std::trunc(position + 0.5);
    if (std::isnan(pixel))
        return 0;
    return static_cast<int>(std::clamp(pixel, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Each stroke is one pixel narrower and lighter than the one around it.
std::vector<CableStroke> CableStrokes(int thickness)
{
    std::vector<CableStroke> strokes;
    for (int i = 0; i < thickness * 0.5; ++i) {
        const int index = thickness > 2 ? std::min(i * 512 / (thickness - 2), 255) : 0;
        strokes.push_back(
            {index, static_cast<float>(thickness) * 0.6666667f - static_cast<float>(i), i == 0});
    }
    return strokes;
}

}  // namespace Velmara::JuceVelmaraLib
