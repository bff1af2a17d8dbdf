// Fuzz target of the function editor's data block reader: any bytes read as a function or are
// refused. A read function holds at most 72 finite points, written back within 868 bytes, and
// reads again as the same positions.
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace Velmara::JuceVelmaraLib;

bool SamePositions(const std::vector<FunctionPoint>& a, const std::vector<FunctionPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FunctionBlockLoad load = ReadFunctionBlock(data, size);
    if (load.corrupted && !load.points.empty())
        std::abort();
    if (load.points.size() > kFunctionBlockPoints)
        std::abort();
    for (const FunctionPoint& point : load.points)
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.bend))
            std::abort();
    const std::vector<std::uint8_t> written = WriteFunctionBlock(load.points, size);
    if (written.size() > kFunctionBlockSize)
        std::abort();
    if (!load.corrupted && size >= 4 &&
        !SamePositions(ReadFunctionBlock(written.data(), written.size()).points, load.points))
        std::abort();
    return 0;
}
