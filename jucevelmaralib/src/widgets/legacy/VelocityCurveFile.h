#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One point of a velocity curve: input and output, both 0..1, y counted from the bottom.
struct VelocityPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const VelocityPoint&) const = default;
};

enum class VelocityReadStatus {
    Read,
    NotOpened,          // no file, an empty one, or no "rootnode"
    MissingCoordinate,  // a point without "x" or "y": the load stops without a message
    NotParsed,          // not XML, a number that is not one, or more points than allowed
};

struct VelocityCurveRead {
    VelocityReadStatus status = VelocityReadStatus::Read;
    std::vector<VelocityPoint> points;  // clamped to 0..1; empty unless read
    std::string error;                  // for NotParsed
};

// A ".vel" document: "rootnode" holding one "velocity-curve-point" with "x" and "y" per point.
// The whole text is read before anything is answered; more than `maxPoints` points or a value
// that is not a finite number is NotParsed.
VelocityCurveRead ParseVelocityCurve(std::string content, std::size_t maxPoints);
VelocityCurveRead ReadVelocityCurveFile(const std::string& path, std::size_t maxPoints);

// The document of the points, the values printed with "%f".
std::string WriteVelocityCurve(const std::vector<VelocityPoint>& points);

}  // namespace Velmara::JuceVelmaraLib
