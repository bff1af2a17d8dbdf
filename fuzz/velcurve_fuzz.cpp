// Fuzz target of the ".vel" velocity curve reader: any bytes are read as a curve or refused. A read
// curve holds at most 32 points, each within 0..1, and reads back from its own writing to six
// decimals; a refused one holds no point.
#include "jucevelmaralib/src/widgets/legacy/VelocityCurveFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Velmara::JuceVelmaraLib;
    constexpr std::size_t kMaxPoints = 32;
    const VelocityCurveRead read =
        ParseVelocityCurve(std::string(reinterpret_cast<const char*>(data), size), kMaxPoints);
    if (read.status != VelocityReadStatus::Read) {
        if (!read.points.empty())
            std::abort();
        return 0;
    }
    if (read.points.size() > kMaxPoints)
        std::abort();
    for (const VelocityPoint& point : read.points)
        if (!(point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f))
            std::abort();
    const VelocityCurveRead again = ParseVelocityCurve(WriteVelocityCurve(read.points), kMaxPoints);
    if (again.status != VelocityReadStatus::Read || again.points.size() != read.points.size())
        std::abort();
    for (std::size_t i = 0; i < read.points.size(); ++i)
        if (std::fabs(again.points[i].x - read.points[i].x) > 1e-6f ||
            std::fabs(again.points[i].y - read.points[i].y) > 1e-6f)
            std::abort();
    return 0;
}
