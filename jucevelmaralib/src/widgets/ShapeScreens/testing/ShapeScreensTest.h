#pragma once

// Test support of the shape screens: a builder whose parameters come from a model, with the shape
// screen elements registered; each build by a new builder.

#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class ShapeScreensTest : public ModelBuilderTest {
protected:
    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterShapeScreenComponents(builder.GetFactory());
    }
    // "multiple_params" children for the ids first .. first + count - 1, each added to the model at
    // `value`.
    std::string Params(int first, int count, float value = 0.0f)
    {
        std::string params;
        for (int id = first; id < first + count; ++id) {
            if (!model.parameters.contains(id))
                model.Add(id, 0, value);
            params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" +
                      std::to_string(id) + R"("/>)";
        }
        return params;
    }
};

// A "multiple_params" child with a title.
inline std::string TitledParam(const char* title, int id)
{
    return std::string(R"(<multiple_params title=")") + title + R"(" param=")" + std::to_string(id) +
           R"("/>)";
}

// The lowest y of the path and the x where it is reached.
inline juce::Point<float> TopOfPath(const juce::Path& path)
{
    juce::Point<float> top{0.0f, 1e9f};
    for (juce::Path::Iterator it(path); it.next();)
        if (it.y1 < top.y)
            top = {it.x1, it.y1};
    return top;
}

}  // namespace Velmara::JuceVelmaraLib::Testing
