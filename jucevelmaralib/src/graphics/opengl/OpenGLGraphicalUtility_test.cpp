/*
 * Checks the render state without a real GL context: a fake GL interface writes its calls, the
 * sources it is given and its pending errors to a journal that the tests read or fill. Program
 * selection, clip stacks and error logging are compared with that journal, while the capture test
 * looks at the image itself. The shader tests also use the real resource lookup, so they need the
 * shader files to be found.
 */
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/testing/FakeGLApi.h"

#include "basictools/testing/LogCapture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::FakeGLApi;
using Rect = juce::Rectangle<int>;

// The journal is declared before the state, so it exists when the fake is built on it and outlives
// the state.
class RenderState : public ::testing::Test {
protected:
    FakeGLApi::Journal gl;
    OpenGLGraphicalUtility state{std::make_unique<FakeGLApi>(gl)};
};

TEST_F(RenderState, SelectingTheSameProgramTwiceUsesItOnce)
{
    state.UseShaderProgram("common/Texture");
    state.UseShaderProgram("common/Texture");
    // The second selection stops at the name comparison, so neither a build nor a GL call follows.
    EXPECT_EQ(gl.calls, std::vector<std::string>{"use 1"});
    ASSERT_EQ(gl.builtSources.size(), 1u);
    EXPECT_NE(gl.builtSources[0].find("texture0"), std::string::npos) << "the shipped sources are read";
    ASSERT_NE(state.GetCurrentProgram(), nullptr);
    EXPECT_EQ(state.GetCurrentProgram()->GetId(), 1u);
}

TEST_F(RenderState, TheDefaultProgramIsTheFixedPipelineAndReadsNoFile)
{
    state.UseShaderProgram("common/Texture");
    state.UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    EXPECT_EQ(gl.calls, (std::vector<std::string>{"use 1", "use 0"}));
    // Still the one build of the texture program: the default name reaches neither the files nor
    // BuildProgram.
    EXPECT_EQ(gl.builtSources.size(), 1u);
    EXPECT_EQ(state.GetCurrentProgram(), nullptr);
}

TEST_F(RenderState, AProgramThatFailsToBuildIsLoggedOnceAndKept)
{
    gl.buildLog = "0:1(1): error: syntax error\nmore";
    ::testing::internal::CaptureStdout();
    state.UseShaderProgram("common/Missing");
    // Going through the default is needed: selecting the missing program twice in a row would stop
    // at the name comparison and not show that the failed build is kept.
    state.UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    state.UseShaderProgram("common/Missing");
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "0:1(1): error: syntax error more\n");
    EXPECT_EQ(gl.builtSources, std::vector<std::string>{"|"}) << "missing files read as empty sources, once";
    EXPECT_EQ(gl.calls, (std::vector<std::string>{"use 1", "use 0", "use 1"}));
}

TEST_F(RenderState, ShaderPathsLeadToTheResourcesShadersFolder)
{
    const std::string path = OpenGLGraphicalUtility::GetShaderPath("common/ConvoBlurX", "fragment.glsl");
    EXPECT_TRUE(path.ends_with("/shaders/common/ConvoBlurX/fragment.glsl")) << path;
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    // A file that is not found gives the bare relative path, with no folder in front.
    EXPECT_EQ(OpenGLGraphicalUtility::GetShaderPath("common/Nothing", "vertex.glsl"),
              "shaders/common/Nothing/vertex.glsl");
}

TEST_F(RenderState, ClipsAreScaledAndIntersectedWhileViewportsAreNot)
{
    state.SetRenderScale(1.5f);
    state.PushClip({0, 0, 100, 50});
    EXPECT_EQ(state.GetCurrentClip(), Rect(0, 0, 150, 75));
    state.PushClip({10, 10, 100, 100});
    EXPECT_EQ(state.GetCurrentViewport(), Rect(15, 15, 150, 150));
    // The second push scales to x and y from 15 to 165. The first clip ends at 150 and 75, which
    // leaves 150 - 15 = 135 by 75 - 15 = 60.
    EXPECT_EQ(state.GetCurrentClip(), Rect(15, 15, 135, 60));
    state.ApplyClip();
    EXPECT_EQ(gl.calls,
              (std::vector<std::string>{"scissor on", "scissor 15,15,135,60", "viewport 15,15,150,150"}));
    state.PopClip();
    EXPECT_EQ(state.GetCurrentClip(), Rect(0, 0, 150, 75));
    state.PopClip();
    EXPECT_FALSE(state.GetCurrentClip().has_value());
}

TEST_F(RenderState, ClipsGrowToWholePixels)
{
    state.SetRenderScale(1.25f);
    state.PushClip({1, 1, 3, 3});
    // 1.25 .. 5 covers the pixels 1 to 4.
    EXPECT_EQ(state.GetCurrentClip(), Rect(1, 1, 4, 4));
}

TEST_F(RenderState, ApplyingEmptyStacksChangesNothing)
{
    state.ApplyClip();
    EXPECT_TRUE(gl.calls.empty());
}

TEST_F(RenderState, GLErrorsAreDrainedIntoTheLogByName)
{
    Velmara::Testing::LogCapture log({"gui"});
    // The second code has no name in the table, so it covers the fallback text as well as the
    // draining of more than one error.
    gl.errors = {1280, 1286};
    EXPECT_EQ(state.CheckGLError(OpenGLGraphicalUtility::kSourcePath, OpenGLGraphicalUtility::kSourceLine),
              0);
    const auto lines = log.LinesWith("[OpenGL Error]");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("[OpenGL Error] 1280: GL_INVALID_ENUM at "
                            "jucevelmaralib/src/graphics/OpenGLGraphicalUtility: 423"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("1286: Unknown error"), std::string::npos) << lines[1];
    EXPECT_TRUE(gl.errors.empty());
}

TEST_F(RenderState, TheCaptureImageFollowsTheTargetSize)
{
    // Declared before the component so that JUCE is still running when the component is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    juce::Component target;
    EXPECT_FALSE(state.NeedsNewCaptureImage()) << "no target";
    state.SetTargetComponent(&target);
    EXPECT_FALSE(state.NeedsNewCaptureImage()) << "empty target";
    target.setSize(100, 40);
    state.SetRenderScale(2.0f);
    EXPECT_TRUE(state.NeedsNewCaptureImage());

    // An image is needed at this point, but capture is off, which takes precedence.
    state.PrepareCaptureImage();
    EXPECT_FALSE(state.GetCaptureImage().isValid()) << "capture off";
    state.SetCaptureEnabled(true);
    state.PrepareCaptureImage();
    EXPECT_EQ(state.GetCaptureImage().getBounds(), Rect(0, 0, 200, 80));
    EXPECT_FALSE(state.NeedsNewCaptureImage());
    target.setSize(100, 20);
    // 100 x 20 at scale 2 needs 200 x 40 pixels, which fit in the 200 x 80 image; the 100 x 50
    // below needs 100 rows and does not.
    EXPECT_FALSE(state.NeedsNewCaptureImage()) << "a smaller target keeps the image";
    target.setSize(100, 50);
    EXPECT_TRUE(state.NeedsNewCaptureImage());
    state.SetCaptureEnabled(false);
    state.PrepareCaptureImage();
    EXPECT_FALSE(state.GetCaptureImage().isValid());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
