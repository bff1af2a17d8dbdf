/*
 * Converts velocity curves between points and XML text. Reading goes from file content through the
 * parser to ReadPoints, and each failure on the way ends as a status with no points, never as part
 * of a curve. Writing produces the same element names that reading looks for.
 */
#include "jucevelmaralib/src/widgets/legacy/VelocityCurveFile.h"

#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kPoint = "velocity-curve-point";

float ParseCoordinate(const xml_tools::Attribute& attribute)
{
    // std::stof throws when there is no number, and ParseVelocityCurve turns that into NotParsed.
    // It does accept "nan" and "inf", hence the next check.
    const float value = std::stof(std::string(xml_tools::ValueOf(attribute)));
    if (!std::isfinite(value))
        throw std::invalid_argument("not a finite number");
    return std::clamp(value, 0.0f, 1.0f);
}

VelocityCurveRead ReadPoints(const xml_tools::Node& root, std::size_t maxPoints)
{
    VelocityCurveRead read;
    for (const xml_tools::Node* node = root.first_node(kPoint); node; node = node->next_sibling(kPoint)) {
        const xml_tools::Attribute* x = node->first_attribute("x");
        const xml_tools::Attribute* y = node->first_attribute("y");
        // One incomplete point rejects the whole curve, including the points already read.
        if (!x || !y)
            return {VelocityReadStatus::MissingCoordinate, {}, {}};
        read.points.push_back({ParseCoordinate(*x), ParseCoordinate(*y)});
    }
    // Checked after the loop, so a missing or unreadable coordinate is reported ahead of the
    // excess of points.
    if (read.points.size() > maxPoints)
        return {VelocityReadStatus::NotParsed, {}, "Velocity curve editor - Trying to load too many points"};
    return read;
}

}  // namespace

VelocityCurveRead ParseVelocityCurve(std::string content, std::size_t maxPoints)
{
    if (content.empty())
        return {VelocityReadStatus::NotOpened, {}, {}};
    // Covers the parser as well as the coordinates, whose exceptions leave ReadPoints.
    try {
        xml_tools::Document document;
        xml_tools::ParseContent(document, content, "velocity curve", false);
        const xml_tools::Node* root = document.first_node("rootnode");
        if (!root)
            return {VelocityReadStatus::NotOpened, {}, {}};
        return ReadPoints(*root, maxPoints);
    } catch (const std::exception& e) {
        return {VelocityReadStatus::NotParsed, {}, e.what()};
    }
}

VelocityCurveRead ReadVelocityCurveFile(const std::string& path, std::size_t maxPoints)
{
    return ParseVelocityCurve(xml_tools::ReadFileContent(path), maxPoints);
}

std::string WriteVelocityCurve(const std::vector<VelocityPoint>& points)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rootnode>\n";
    char line[96];
    for (const VelocityPoint& point : points) {
        // Six decimals per coordinate. For values within 0..1 a line takes 52 characters, well
        // inside the buffer.
        std::snprintf(line, sizeof line, "  <%s x=\"%f\" y=\"%f\"/>\n", kPoint, static_cast<double>(point.x),
                      static_cast<double>(point.y));
        text += line;
    }
    return text + "</rootnode>\n";
}

}  // namespace Velmara::JuceVelmaraLib
