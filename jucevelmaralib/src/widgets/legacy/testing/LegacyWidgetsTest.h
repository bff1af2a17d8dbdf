#pragma once

// Test support of the older widgets: the envelope editors' builder that can name the older
// product and set the compatibility mode, with every editor element registered.

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"
#include "jucevelmaralib/src/widgets/legacy/LegacyWidgetComponents.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class LegacyBuilder : public EnvelopeBuilder {
public:
    LegacyBuilder(DeclarativeUI::SmartComponent* root, ParameterModel& model, IPresetManager* presets,
                  std::string product)
        : EnvelopeBuilder(root, model, presets), mProduct(std::move(product))
    {}
    std::string GetProductName() const override { return mProduct; }

private:
    std::string mProduct;
};

class LegacyWidgetsTest : public EnvelopeEditorsTest {
protected:
    // Builds with the product name and the builder's option flags.
    ::testing::AssertionResult BuildLegacy(
        const std::string& components,
        const std::string& product = DeclarativeUI::UIBuilder::kCompatibilityProductName,
        std::uint32_t flags = DeclarativeUI::UIBuilder::kCompatibilityMode)
    {
        ReplaceBuilder([&](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<LegacyBuilder>(newRoot, model, &presets, product);
            RegisterEnvelopeEditorComponents(fresh->GetFactory());
            RegisterLegacyComponents(fresh->GetFactory());
            fresh->SetOptionFlags(flags);
            return fresh;
        });
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
};

// The "param" children of a velocity curve editor: 128 feedback ids from `first`, the count id and
// `pairParams` curve ids after it.
inline std::string VelocityParams(int first, int pairParams)
{
    std::string params;
    for (int id = first; id <= first + 128 + pairParams; ++id)
        params += R"(<multiple_params title="p)" + std::to_string(id) + R"(" param=")" + std::to_string(id) +
                  R"("/>)";
    return params;
}

}  // namespace Velmara::JuceVelmaraLib::Testing
