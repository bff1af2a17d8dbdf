#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>
#include <string>

namespace juce {
class OpenGLContext;
}

namespace Velmara::JuceVelmaraLib {

// A linked shader program: its GL id and its uniforms by name.
class IShaderProgram {
public:
    virtual ~IShaderProgram() = default;
    virtual unsigned GetId() const = 0;
    virtual void SetUniform(const char* name, float value) = 0;
    virtual void SetUniform(const char* name, int value) = 0;
    virtual void SetUniform(const char* name, const float* values, int count) = 0;
    // A vec4.
    virtual void SetUniform(const char* name, float x, float y, float z, float w) = 0;
};

// The OpenGL calls of the render state, so that its logic runs without a GL context in tests.
class IGLApi {
public:
    virtual ~IGLApi() = default;
    // Compiles and links the two sources for the current context; log receives the errors.
    virtual std::unique_ptr<IShaderProgram> BuildProgram(const std::string& vertex,
                                                         const std::string& fragment, std::string& log) = 0;
    virtual void UseProgram(unsigned id) = 0;
    // 0 when no error is queued.
    virtual unsigned GetError() = 0;
    virtual void EnableScissor() = 0;
    virtual void Scissor(juce::Rectangle<int> rect) = 0;
    virtual void Viewport(juce::Rectangle<int> rect) = 0;
};

// The real calls, through JUCE's OpenGL module and the context current on the calling thread.
class JuceGLApi : public IGLApi {
public:
    std::unique_ptr<IShaderProgram> BuildProgram(const std::string& vertex, const std::string& fragment,
                                                 std::string& log) override;
    void UseProgram(unsigned id) override;
    unsigned GetError() override;
    void EnableScissor() override;
    void Scissor(juce::Rectangle<int> rect) override;
    void Viewport(juce::Rectangle<int> rect) override;
};

}  // namespace Velmara::JuceVelmaraLib
