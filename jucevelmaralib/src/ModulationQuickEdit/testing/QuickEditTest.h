#pragma once

// Test support of the quick editors: a builder over a parameter model that knows the quick editors
// the sliders and the zoomable view, a widget clock, and GUI XML for an editor's parameter declarations and
// knobs.

#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class QuickEditTest : public ModelBuilderTest {
protected:
    ~QuickEditTest() override { DestroyComponents(); }
    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterQuickEditComponents(builder.GetFactory());
        RegisterSliderComponents(builder.GetFactory());
        RegisterListsComponents(builder.GetFactory());
    }

    // "multiple_params" declarations, adding each parameter to the model at `value`.
    std::string Params(const std::vector<std::pair<std::string, int>>& params, float value = 0.0f,
                       int items = 0)
    {
        std::string text;
        for (const auto& [name, id] : params) {
            if (!model.parameters.contains(id))
                model.Add(id, items, value);
            text += R"(<multiple_params title=")" + name + R"(" param=")" + std::to_string(id) + R"("/>)";
        }
        return text;
    }
    // Knob children named "<title> <role> <i>" for i = 1 .. count, bound to a spare parameter until
    // the editor binds them.
    std::string Knobs(const std::string& title, const std::string& role, int count)
    {
        model.Add(kSpareParam, 0, 0.5f);
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += R"(<softknob title=")" + title + " " + role + " " + std::to_string(i) + R"(" param=")" +
                    std::to_string(kSpareParam) + R"(" x="0" y="0" w="10" h="10"/>)";
        return text;
    }

    static constexpr int kSpareParam = 9999;
    DeclarativeUI::Testing::ManualWidgetClock clock;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
