/*
 * Gives a frame buffer a combined depth and stencil render buffer of the same size, and leaves the
 * caller's frame buffer binding as it was.
 */
#include "jucevelmaralib/src/graphics/opengl/StencilBuffer.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

bool StencilBuffer::Attach(const juce::OpenGLFrameBuffer& frameBuffer)
{
    Release();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &mRenderBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, mRenderBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, frameBuffer.getWidth(),
                          frameBuffer.getHeight());
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.getFrameBufferID());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, mRenderBuffer);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Deleting a render buffer detaches it only from the frame buffer bound at that moment, so it
    // is taken off here, before the earlier binding returns and Release deletes it.
    if (!complete)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete)
        Release();
    return complete;
}

void StencilBuffer::Release()
{
    if (mRenderBuffer != 0)
        glDeleteRenderbuffers(1, &mRenderBuffer);
    // Zero means no buffer, so a second Release deletes nothing.
    mRenderBuffer = 0;
}

}  // namespace Velmara::JuceVelmaraLib
