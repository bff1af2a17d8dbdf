#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTrace.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {

std::vector<float> DecodeFeedback(const std::uint8_t* data, std::size_t size, FeedbackDataType type)
{
    std::vector<float> values;
    if (data == nullptr)
        return values;
    if (type == FeedbackDataType::Byte) {
        for (std::size_t i = 0; i < size; ++i)
            values.push_back(static_cast<float>(data[i]) * 0.003921569f);
        return values;
    }
    values.resize(size / sizeof(float));
    if (!values.empty())
        std::memcpy(values.data(), data, values.size() * sizeof(float));
    return values;
}

void FeedbackTrace::Clear()
{
    mCount = 0;
    mPoints.clear();
    mFlatValue = -1.0f;
}

// Moves the window's start right by `excess` samples along the first segments.
void FeedbackTrace::Trim(float excess)
{
    while (!mPoints.empty() && excess > 0.0f) {
        FeedbackPoint& first = mPoints.front();
        if (excess <= first.length) {
            first.length -= excess;
            return;
        }
        excess -= first.length;
        if (mPoints.size() == 1) {
            first.length = 0.0f;
            return;
        }
        FeedbackPoint& next = mPoints[1];
        if (next.length > excess) {
            first.value = next.value - (next.length - excess) * (next.value - first.value) / next.length;
            first.length = 0.0f;
            next.length -= excess;
            return;
        }
        mPoints.pop_front();
    }
}

bool FeedbackTrace::Append(const std::vector<float>& values)
{
    if (values.empty())
        return true;
    mCount += static_cast<unsigned>(values.size());
    if (mCount > mHistory) {
        const auto excess = static_cast<float>(mCount - mHistory);
        mCount = mHistory;
        Trim(excess);
    }
    float slope = FLT_MAX;
    if (mPoints.size() >= 2)
        slope = (mPoints.back().value - mPoints[mPoints.size() - 2].value) / mPoints.back().length;
    else if (mPoints.empty()) {
        mPoints.push_back({0.0f, values.front()});
        slope = 0.0f;
    }
    float anchor = mPoints.back().value;
    float run = 1.0f;
    for (const float value : values) {
        const float step = (value - anchor) / run;
        FeedbackPoint& last = mPoints.back();
        if (mPoints.size() > 1 && last.length < 8.0f &&
            std::abs(slope - step) <= 0.08f * std::abs(slope) + 0.001f) {
            last.length += 1.0f;
            last.value = value;
            run += 1.0f;
        } else {
            mPoints.push_back({1.0f, value});
            slope = step;
            anchor = value;
            run = 1.0f;
        }
    }
    const float previous = mFlatValue;
    mFlatValue = mCount == mHistory && IsFlat() ? mPoints.back().value : -1.0f;
    return !(mFlatValue != -1.0f && mFlatValue == previous);
}

bool FeedbackTrace::IsFlat() const
{
    if (mPoints.empty() || mPoints.size() > mHistory / 8 + 2)
        return false;
    for (const FeedbackPoint& point : mPoints)
        if (std::abs(point.value - mPoints.front().value) > 0.001f)
            return false;
    return true;
}

std::vector<FeedbackTrace::Point> FeedbackTrace::Layout(float width, float height, float thickness,
                                                        bool bipolar) const
{
    std::vector<Point> points;
    if (mPoints.empty())
        return points;
    const auto history = static_cast<float>(mHistory);
    const auto y = [&](float v) {
        return bipolar ? thickness + (height - 2.0f * thickness) * v
                       : thickness + (height - 2.0f * thickness) * (v - 0.5f) * 2.0f;
    };
    const float dx = width / history;
    Point next{std::floor((history - static_cast<float>(mCount)) * width / history),
               y(mPoints.front().value)};
    for (const FeedbackPoint& point : mPoints) {
        if (points.size() == 1024)
            break;
        points.push_back(next);
        next = {next.x + dx * point.length, y(point.value)};
    }
    return points;
}

float GridLineFactor(unsigned i, unsigned n)
{
    if (n < 12)
        return 1.0f;
    if (n == 12)
        return i % 3 == 0 ? 1.0f : 0.35f;
    if (n == 16)
        return i % 4 == 0 ? 1.0f : 0.35f;
    if (n == 32 && i % 8 != 0 && i % 4 == 0)
        return 0.675f;
    return i % 8 == 0 ? 1.0f : 0.35f;
}

}  // namespace Velmara::JuceVelmaraLib
