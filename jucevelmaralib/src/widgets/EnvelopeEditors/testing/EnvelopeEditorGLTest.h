#pragma once

// Test support of the OpenGL-drawn envelope editors: an editor built from a GUI file into the
// capturing view, shown and rendered once.

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

// A pixel where a red curve should or should not lie.
struct CurveSpot {
    int x;
    int y;
    bool onCurve;
};

template <typename Editor>
class EnvelopeEditorGLTest : public GLViewTest {
protected:
    EnvelopeEditorGLTest()
    {
        renderer.GetState().SetCaptureEnabled(true);
        RegisterEnvelopeEditorComponents(builder.GetFactory());
    }
    // The renderer stops before the builder deletes the editor.
    ~EnvelopeEditorGLTest() override { renderer.Detach(); }

    // Builds the components, finds the OpenGL-drawn editor of the title, shows it and renders a
    // frame.
    ::testing::AssertionResult BuildAndRender(const std::string& components, const std::string& title)
    {
        const std::string gui = folder.WriteFile(
            "gui.xml", DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>"));
        if (!builder.BuildUI(gui))
            return ::testing::AssertionFailure() << builder.GetLastError();
        editor = dynamic_cast<Editor*>(builder.FindComponent(title));
        if (editor == nullptr || !editor->UsesOpenGL())
            return ::testing::AssertionFailure() << "no OpenGL-drawn editor";
        editor->AttachToView();
        Show();
        if (!PumpUntil([&] { return frames > 0; }) || !RenderFrame())
            return ::testing::AssertionFailure() << "no frame";
        return ::testing::AssertionSuccess();
    }

    // The editor painted in software and the rendered frame both have the red curve at the spots.
    void ExpectCurveAt(std::initializer_list<CurveSpot> spots)
    {
        juce::Image painted(juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        {
            juce::Graphics g(painted);
            editor->Draw(g);
        }
        for (const CurveSpot& s : spots) {
            EXPECT_EQ(painted.getPixelAt(s.x, s.y).getRed() > 200, s.onCurve) << s.x << ", " << s.y;
            EXPECT_EQ(CapturedAt(s.x, s.y).getRed() > 200, s.onCurve) << s.x << ", " << s.y;
        }
    }

    Velmara::Testing::TempFolder folder;
    ParameterModel model;
    TestPresetManager presets;
    EnvelopeBuilder builder{&root, model, &presets};
    Editor* editor = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
