/*
 * Carries out the render state's GL calls on whatever context is current on the calling thread.
 * BuildProgram translates both sources with JUCE, adjusts their version lines, then compiles and
 * links them, and reports a failed build through the log rather than the returned pointer. The
 * other methods each forward to a single GL function.
 */
#include "jucevelmaralib/src/graphics/opengl/GLApi.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

namespace {

// Adapts JUCE's program class to the interface. JUCE sets uniforms on the program in use, so this
// program must be bound before a setter is called. It also keeps a reference to the context, which
// therefore has to outlive it.
class JuceShaderProgram : public IShaderProgram {
public:
    explicit JuceShaderProgram(const juce::OpenGLContext& context) : mProgram(context) {}

    juce::OpenGLShaderProgram& Program() { return mProgram; }
    unsigned GetId() const override { return mProgram.getProgramID(); }
    void SetUniform(const char* name, float value) override { mProgram.setUniform(name, value); }
    void SetUniform(const char* name, int value) override
    {
        mProgram.setUniform(name, static_cast<GLint>(value));
    }
    void SetUniform(const char* name, const float* values, int count) override
    {
        mProgram.setUniform(name, values, count);
    }
    void SetUniform(const char* name, float x, float y, float z, float w) override
    {
        mProgram.setUniform(name, x, y, z, w);
    }

private:
    juce::OpenGLShaderProgram mProgram;
};

// JUCE's translation for GLSL 1.50 and later names a core version, without the fixed-function
// inputs (gl_Vertex, gl_Color, ...) the shaders read: ask for the compatibility profile instead.
juce::String WithCompatibilityProfile(const juce::String& translated)
{
    if (!translated.startsWith("#version "))
        return translated;
    const juce::String versionLine = translated.upToFirstOccurrenceOf("\n", false, false);
    // GLSL ES has no compatibility profile, and a line that already names the profile needs no
    // change.
    if (versionLine.contains(" es") || versionLine.contains("compatibility"))
        return translated;
    // "#version 150" followed by a line break becomes "#version 150 compatibility" with the same
    // break: the first part is cut before the break, the second starts with it.
    return versionLine + " compatibility" + translated.fromFirstOccurrenceOf("\n", true, false);
}

}  // namespace

std::unique_ptr<IShaderProgram> JuceGLApi::BuildProgram(const std::string& vertex,
                                                        const std::string& fragment, std::string& log)
{
    const juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    if (context == nullptr) {
        log = "no current OpenGL context";
        return nullptr;
    }
    auto program = std::make_unique<JuceShaderProgram>(*context);
    juce::OpenGLShaderProgram& gl = program->Program();
    // The chain stops at the first step that fails, so the last error read below belongs to that
    // step.
    const bool built =
        gl.addVertexShader(WithCompatibilityProfile(
            juce::OpenGLHelpers::translateVertexShaderToV3(juce::String::fromUTF8(vertex.c_str())))) &&
        gl.addFragmentShader(WithCompatibilityProfile(
            juce::OpenGLHelpers::translateFragmentShaderToV3(juce::String::fromUTF8(fragment.c_str())))) &&
        gl.link();
    log = built ? std::string() : gl.getLastError().toStdString();
    // Returned after a failed build as well; null means only that no context was current. Callers
    // have to look at the log.
    return program;
}

void JuceGLApi::UseProgram(unsigned id)
{
    juce::gl::glUseProgram(id);
}

unsigned JuceGLApi::GetError()
{
    // Takes one error off GL's queue, so several queued errors need several calls.
    return juce::gl::glGetError();
}

void JuceGLApi::EnableScissor()
{
    juce::gl::glEnable(juce::gl::GL_SCISSOR_TEST);
}

void JuceGLApi::Scissor(juce::Rectangle<int> rect)
{
    // GL counts y upwards from the bottom edge and the rectangle is passed on unchanged, so the
    // caller must already have converted it. The same holds for Viewport.
    juce::gl::glScissor(rect.getX(), rect.getY(), rect.getWidth(), rect.getHeight());
}

void JuceGLApi::Viewport(juce::Rectangle<int> rect)
{
    juce::gl::glViewport(rect.getX(), rect.getY(), rect.getWidth(), rect.getHeight());
}

}  // namespace Velmara::JuceVelmaraLib
