#pragma once

// Test support of the shape screens: a builder whose parameters come from a model, with the shape
// screens registered, each build by a new builder; mouse events at a point; slot calls.

#include "jucevelmaralib/src/widgets/ShapeScreens/ShapeScreenComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class ShapeScreenFixture : public ModelBuilderTest {
protected:
    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterShapeScreenComponents(builder.GetFactory());
    }
    // Positional parameters: one child per id, -1 as NO_PARAM.
    static std::string Params(std::initializer_list<int> ids)
    {
        std::string text;
        for (const int id : ids)
            text += R"(<multiple_params param=")" +
                    (id == -1 ? std::string("NO_PARAM") : std::to_string(id)) + R"("/>)";
        return text;
    }
    template <typename Sig, typename... Args>
    static void CallSlot(DeclarativeUI::Slots& target, const std::string& name, Args... args)
    {
        DeclarativeUI::SignalSlotEntry entry;
        ASSERT_TRUE(target.GetSlot(entry, name)) << name;
        boost::any_cast<std::function<Sig>>(entry.value)(args...);
    }
    static juce::MouseEvent MouseAt(juce::Component& component, int x, int y)
    {
        return Testing::MouseAt(component, static_cast<float>(x), static_cast<float>(y));
    }
    // Presses at (x0, y0), moves through the points and releases at the last one.
    static void DragThrough(juce::Component& component, int x0, int y0,
                            std::initializer_list<juce::Point<int>> moves)
    {
        component.mouseDown(MouseAt(component, x0, y0));
        juce::Point<int> last(x0, y0);
        for (const juce::Point<int> move : moves) {
            component.mouseDrag(MouseAt(component, move.x, move.y));
            last = move;
        }
        component.mouseUp(MouseAt(component, last.x, last.y));
    }
};

}  // namespace Velmara::JuceVelmaraLib::Testing
