// A device GUI built while the window's OpenGL context lives (a switch to a unit of another model)
// gets the context's resources, as the GUI built before the context did: every OpenGL-rendered
// component of it has its frame buffer. The GUI released on the render thread touches no component
// off the message thread (no JUCE assertion).

#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::OpenGLRenderedSmartComponent;
using ::testing::IsEmpty;

// The OpenGL-rendered components of the tree.
void CollectOpenGLRendered(juce::Component& component, std::vector<OpenGLRenderedSmartComponent*>& found)
{
    if (auto* rendered = dynamic_cast<OpenGLRenderedSmartComponent*>(&component))
        found.push_back(rendered);
    for (juce::Component* child : component.getChildren())
        CollectOpenGLRendered(*child, found);
}

// The titles of the OpenGL-rendered components of the device GUI without a frame buffer.
std::vector<std::string> WithoutFrameBuffer(Testing::ApplicationHarness& harness)
{
    std::vector<OpenGLRenderedSmartComponent*> rendered;
    CollectOpenGLRendered(harness.Get(TessaroView::kDeviceView), rendered);
    std::vector<std::string> missing;
    if (rendered.empty())
        missing.push_back("(none rendered through OpenGL)");
    for (OpenGLRenderedSmartComponent* component : rendered)
        if (component->GetCachedTexture() == nullptr || component->getCachedComponentImage() == nullptr)
            missing.push_back(component->getName().toStdString());
    return missing;
}

bool HasOpenGLContext(Testing::ApplicationHarness& harness)
{
    const JuceVelmaraLib::IOpenGLRenderContext* context =
        harness.Get(TessaroView::kDeviceView).GetRenderContext();
    return context != nullptr && context->HasOpenGLContext();
}

class DeviceGuiOpenGL : public ::testing::TestWithParam<Testing::HarnessUnit> {
protected:
    Testing::ApplicationHarness harness{{Testing::kUnitOfEachModel[0], GetParam()}};
};

TEST_P(DeviceGuiOpenGL, AGuiBuiltAfterTheContextGetsItsResources)
{
    harness.ForceOpenGL();
    ASSERT_TRUE(harness.Start("--disable-auto-update --serial " + Testing::kUnitOfEachModel[0].serial))
        << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return HasOpenGLContext(harness); })) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return WithoutFrameBuffer(harness).empty(); }))
        << ::testing::PrintToString(WithoutFrameBuffer(harness));

    harness.Choose("Device Selection", harness.UnitListEntryOf(GetParam().model));
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.Controller().GetCurrentIdentifier().serial == GetParam().serial &&
               harness.DeviceViewShows() && harness.ValueOf("IsInit") == 1.0f;
    })) << harness.LogText();
    EXPECT_TRUE(HasOpenGLContext(harness));
    EXPECT_TRUE(harness.PumpUntil([&] { return WithoutFrameBuffer(harness).empty(); }))
        << ::testing::PrintToString(WithoutFrameBuffer(harness));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
    EXPECT_THAT(harness.JuceAssertions(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OtherModels, DeviceGuiOpenGL,
                         ::testing::Values(Testing::kUnitOfEachModel[1], Testing::kUnitOfEachModel[3]),
                         Testing::ModelOf);

}  // namespace
}  // namespace Velmara::Tessaro
