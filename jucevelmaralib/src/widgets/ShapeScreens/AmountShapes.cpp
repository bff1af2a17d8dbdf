/*
 * Computes the shape curves as pure functions of an amount p and a position x, both meant to lie
 * in 0 .. 1, and parses the list that orders the shapes. The two value functions pick a formula by
 * shape number and share the helpers above them; mirrored shapes pass g = 1 - x to the same
 * helper. Unknown shape numbers give 0, a flat line.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapes.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Runs from 0 at t = 0 to 1 at t = 1; k = 10 gives about 0.007 at t = 0.5. For k = 0 it would be 0
// / 0, so callers keep k away from 0 or test for it.
float Exponential(float k, float t)
{
    return (std::exp(k * t) - 1.0f) / (std::exp(k) - 1.0f);
}

// Rises to 1 over the fraction h at both ends.
float Trapezoid(float x, float h)
{
    const float g = 1.0f - x;
    // With h = 0 neither comparison holds for x in 0 .. 1, so nothing is divided by 0 and the
    // result is 1.
    if (x < h)
        return x / h;
    return g < h ? g / h : 1.0f;
}

// The edge is p / 2 long: t = 0 gives 0 and t = p / 2 gives 1.
float RaisedCosineEdge(float t, float p)
{
    return (std::sin((2.0f * t / p - 1.0f) * kPi + 5.0f * kPi / 2.0f) + 1.0f) / 2.0f;
}

float Sinc(float p, float x)
{
    const float f = x - 0.5f;
    // The limit of sin(s) / s, which the last line could not compute at the centre.
    if (f == 0.0f)
        return 1.0f;
    const float s = (28.274334f * p + kPi) * f;
    const float g = 1.0f - x;
    const auto edge = [](float t) { return (std::sin(10.0f * kPi * t + 3.0f * kPi / 2.0f) + 1.0f) / 2.0f; };
    const float w = x < 0.1f ? edge(x) : g < 0.1f ? edge(g) : 1.0f;
    return std::sin(s + 10.0f * kPi) * w / s;
}

float AttackRelease(float k, float x)
{
    if (x < 0.25f)
        return 4.0f * x;
    return x < 1.0f ? Exponential(k, 1.0f - (x - 0.25f) * 4.0f / 3.0f) : 0.0f;
}

}  // namespace

float GrainShapeValue(int shape, float p, float x)
{
    const float g = 1.0f - x;
    const float k = 9.99f * p + 0.01f;
    switch (shape) {
        case 0: {
            // h stays within 0.001 .. 0.999, so neither slope divides by 0.
            const float h = 0.998f * p + 0.001f;
            return x <= h ? x / h : (x - 1.0f) / (h - 1.0f);
        }
        case 1:
            return Trapezoid(x, 0.5f * p);
        case 2: {
            const float h = 0.5f * p;
            return x < h ? RaisedCosineEdge(x, p) : g < h ? RaisedCosineEdge(g, p) : 1.0f;
        }
        case 3: {
            const float s = 0.24975f * p + 0.00025f;
            const float f = x - 0.5f;
            return std::exp(-f * f / (2.0f * s * s));
        }
        case 4:
            return Sinc(p, x);
        case 5:
            return Exponential(k, x);
        case 6:
            return Exponential(k, g);
        case 7:
            return AttackRelease(k, x);
        case 8:
            return AttackRelease(k, g);
        default:
            return 0.0f;
    }
}

float TranceGateShapeValue(int shape, float p, float x, int column, float drawnWidth)
{
    const float g = 1.0f - x;
    const float c = 7.0f - 14.0f * p;
    switch (shape) {
        case 0: {
            const float h = 0.99f * p + 0.001f;
            return x < h ? x / h : (x - 1.0f) / (0.99f * p - 0.999f);
        }
        case 1:
            // At p = 0.5 the bend c is 0 and the curve is a straight line.
            return c == 0.0f ? g : Exponential(c, g);
        case 2:
            return c == 0.0f ? x : Exponential(c, x);
        case 3:
            return Trapezoid(x, 0.4f * (1.0f - p) + 0.1f);
        case 4:
            return static_cast<float>(column) < (0.75f * p + 0.1f) * drawnWidth ? 1.0f : 0.0f;
        default:
            return 0.0f;
    }
}

std::optional<std::vector<int>> ParseShapeOrder(std::string_view text, std::size_t maximum)
{
    std::vector<int> order;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        // Without a further comma the end is the text's size, and the next start lies beyond it
        // and ends the loop. After a trailing comma start equals the size, so "1,2," yields an
        // empty item and is rejected.
        const std::size_t end = std::min(text.find(',', start), text.size());
        std::string_view item = text.substr(start, end - start);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        int value = 0;
        const auto [next, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // Refuses items with anything left over, such as "1x", and numbers too large for int.
        if (error != std::errc() || next != item.data() + item.size())
            return std::nullopt;
        order.push_back(value);
        start = end + 1;
    }
    if (order.empty() || order.size() > maximum)
        return std::nullopt;
    return order;
}

}  // namespace Velmara::JuceVelmaraLib
