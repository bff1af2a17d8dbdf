// The render state of an OpenGL view: programs, clip and viewport stacks, capture, errors.

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"

#include <juce_opengl/juce_opengl.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// The file's lines joined with "\n"; empty when it cannot be read.
std::string ReadShaderSource(const std::string& path)
{
    std::ifstream file(path);
    std::string joined;
    std::string line;
    while (std::getline(file, line)) {
        // std::getline removes only the line feed, so CRLF text can keep its carriage returns:
        // "a\r\nb" comes out as "a\nb\n", with a final newline even if the file has none.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        joined += line;
        joined += '\n';
    }
    return joined;
}

const char* GLErrorName(unsigned code)
{
    switch (code) {
        case 1280:
            return "GL_INVALID_ENUM";
        case 1281:
            return "GL_INVALID_VALUE";
        case 1282:
            return "GL_INVALID_OPERATION";
        case 1285:
            return "GL_OUT_OF_MEMORY";
        default:
            return "Unknown error";
    }
}

// Rounds outwards, so partly covered pixels are included: x from 3 to 8 at scale 1.5 is 4.5 to 12
// and becomes 4 to 12, width 8.
juce::Rectangle<int> ScaledToPixels(juce::Rectangle<int> rect, float scale)
{
    return (rect.toFloat() * scale).getSmallestIntegerContainer();
}

}  // namespace

OpenGLGraphicalUtility::OpenGLGraphicalUtility(std::unique_ptr<IGLApi> api) : mApi(std::move(api)) {}

OpenGLGraphicalUtility::~OpenGLGraphicalUtility() = default;

// Builds a program on its first selection and takes it from mPrograms afterwards; the default name
// skips both and selects id 0.
void OpenGLGraphicalUtility::UseShaderProgram(const std::string& name)
{
    // The remembered name alone decides this, so a program bound in GL without this method would
    // go unnoticed.
    if (name == mCurrentProgram)
        return;
    unsigned id = 0;
    if (name != kDefaultProgram) {
        auto found = mPrograms.find(name);
        if (found == mPrograms.end()) {
            std::string log;
            auto program = mApi->BuildProgram(ReadShaderSource(GetShaderPath(name, "vertex.glsl")),
                                              ReadShaderSource(GetShaderPath(name, "fragment.glsl")), log);
            if (!log.empty()) {
                // Line breaks become spaces so that a build log of several lines prints as one.
                std::replace(log.begin(), log.end(), '\n', ' ');
                std::cout << log << std::endl;
            }
            // The result is stored even after a failed build, so a broken shader is read, built
            // and logged once, not at every selection.
            found = mPrograms.insert_or_assign(name, std::move(program)).first;
        }
        // A null program falls back to id 0, yet mCurrentProgram still takes the requested name.
        id = found->second != nullptr ? found->second->GetId() : 0;
    }
    mApi->UseProgram(id);
    mCurrentProgram = name;
}

// When the lookup fails the path stays relative to the working directory, and ReadShaderSource
// turns a file missing there into an empty source.
std::string OpenGLGraphicalUtility::GetShaderPath(const std::string& programName, const std::string& fileName)
{
    const std::string relative = "shaders/" + programName + "/" + fileName;
    Resources& resources = *Resources::GetInstance();
    resources.EnsureInitialised();
    std::string folder;
    if (!resources.FindFile(relative, folder, false, true))
        folder.clear();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + relative;
}

// The program stays owned by mPrograms, so the pointer dies with ReleasePrograms. It is also null
// when building the current name gave no program.
IShaderProgram* OpenGLGraphicalUtility::GetCurrentProgram() const
{
    if (mCurrentProgram.empty() || mCurrentProgram == kDefaultProgram)
        return nullptr;
    const auto found = mPrograms.find(mCurrentProgram);
    return found != mPrograms.end() ? found->second.get() : nullptr;
}

void OpenGLGraphicalUtility::ReleasePrograms()
{
    mPrograms.clear();
    // Without this, selecting the same name again would return early in UseShaderProgram and not
    // rebuild it.
    mCurrentProgram.clear();
}

// Only the stacks change here; GL follows at the next ApplyClip. Both stacks grow together, and
// one PopClip takes back one PushClip.
void OpenGLGraphicalUtility::PushClip(juce::Rectangle<int> logical)
{
    const juce::Rectangle<int> rect = ScaledToPixels(logical, mRenderScale);
    mViewportStack.push_back(rect);
    // The clip is cut to its parent's, but the viewport stays whole: it maps the coordinates, so
    // cutting it would squash the drawing. At scale 1, (80, 10, 40, 20) inside (0, 0, 100, 50)
    // keeps its viewport and gets the clip (80, 10, 20, 20).
    mClipStack.push_back(mClipStack.empty() ? rect : rect.getIntersection(mClipStack.back()));
}

void OpenGLGraphicalUtility::PopClip()
{
    if (!mClipStack.empty())
        mClipStack.pop_back();
    if (!mViewportStack.empty())
        mViewportStack.pop_back();
}

// Replaces the top entry instead of pushing one, so the PopClip that matches the last PushClip
// undoes this too.
void OpenGLGraphicalUtility::RestrictClip(juce::Rectangle<int> logical)
{
    if (!mClipStack.empty())
        mClipStack.back() = mClipStack.back().getIntersection(ScaledToPixels(logical, mRenderScale));
}

void OpenGLGraphicalUtility::ApplyClip()
{
    // With nothing pushed, the scissor and viewport last set in GL stay in force.
    if (mClipStack.empty() || mViewportStack.empty())
        return;
    mApi->EnableScissor();
    mApi->Scissor(mClipStack.back());
    mApi->Viewport(mViewportStack.back());
}

std::optional<juce::Rectangle<int>> OpenGLGraphicalUtility::GetCurrentClip() const
{
    if (mClipStack.empty())
        return std::nullopt;
    return mClipStack.back();
}

std::optional<juce::Rectangle<int>> OpenGLGraphicalUtility::GetCurrentViewport() const
{
    if (mViewportStack.empty())
        return std::nullopt;
    return mViewportStack.back();
}

bool OpenGLGraphicalUtility::NeedsNewCaptureImage() const
{
    if (mTarget == nullptr)
        return false;
    const juce::Rectangle<int> size = ScaledToPixels(mTarget->getLocalBounds(), mRenderScale);
    if (size.isEmpty())
        return false;
    // A larger image is kept, so shrinking the target costs no allocation; one side that is too
    // short is enough to ask for a new image.
    if (!mCaptureImage.isValid() || mCaptureImage.getWidth() < size.getWidth())
        return true;
    return mCaptureImage.getHeight() < size.getHeight();
}

void OpenGLGraphicalUtility::PrepareCaptureImage()
{
    if (!mCaptureEnabled) {
        mCaptureImage = {};
        mCapturePixels = nullptr;
        return;
    }
    // A null target or an empty size also returns here, so mTarget can be used below.
    if (!NeedsNewCaptureImage())
        return;
    const juce::Rectangle<int> size = ScaledToPixels(mTarget->getLocalBounds(), mRenderScale);
    mCaptureImage =
        juce::Image(juce::Image::ARGB, size.getWidth(), size.getHeight(), true, juce::NativeImageType());
    const juce::Image::BitmapData pixels(mCaptureImage, juce::Image::BitmapData::readWrite);
    mCapturePixels = pixels.data;
}

void OpenGLGraphicalUtility::ReadPixelsIntoCapture()
{
    if (!mCaptureImage.isValid())
        return;
    mCaptureImage.clear(mCaptureImage.getBounds());
    glReadPixels(0, 0, mCaptureImage.getWidth(), mCaptureImage.getHeight(), GL_BGRA, GL_UNSIGNED_BYTE,
                 mCapturePixels);
}

int OpenGLGraphicalUtility::LogGLErrors(IGLApi& api, const char* sourceFile, int line)
{
    // GetError gives one code per call; a code left behind would be reported by a later check
    // under the wrong place.
    for (unsigned code = api.GetError(); code != 0; code = api.GetError()) {
        std::ostringstream text;
        text << "[OpenGL Error] " << code << ": " << GLErrorName(code) << " at " << sourceFile << ": "
             << line;
        LOG_WARNING("gui", text.str());
    }
    return 0;
}

void OpenGLGraphicalUtility::RequestRepaint()
{
    // Set before the trigger so that the frame it causes finds the flag. Without a context the
    // request waits for the next TakeWholeFrameRequest.
    mWholeFrameRequested = true;
    if (mContext != nullptr)
        mContext->triggerRepaint();
}

void OpenGLGraphicalUtility::PrepareChildState()
{
    ApplyCurrentRects();
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 * 0.5 + 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

void OpenGLGraphicalUtility::ApplyCurrentRects()
{
    ApplyClip();
}

void OpenGLGraphicalUtility::PushRotation(float degrees, juce::Point<float> centre)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(centre.x, centre.y, 0.0f);
    // Points go through these calls in reverse order: centre to origin, turn, move back. The minus
    // sign makes positive degrees turn clockwise where y points up.
    glRotatef(-degrees, 0.0f, 0.0f, 1.0f);
    glTranslatef(-centre.x, -centre.y, 0.0f);
}

void OpenGLGraphicalUtility::PopRotation()
{
    // Selects the modelview stack again, because drawing since PushRotation may have left another
    // one active.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// Only the projection is restored afterwards. The modelview matrix in force still moves the
// rectangle, and the blending and colour stay set.
void OpenGLGraphicalUtility::DrawOverlay(juce::Colour colour, int width, int height)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glColor4f(colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(), colour.getFloatAlpha());
    glRectf(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

// Only the size of the area counts, since its origin is moved to zero. The image is null without
// an attached context, for an empty area or when the frame buffer cannot be made.
juce::Image OpenGLGraphicalUtility::RenderSnapshot(juce::Rectangle<int> area,
                                                   const std::function<void()>& pass)
{
    if (mContext == nullptr || !mContext->isAttached() || area.isEmpty())
        return {};
    juce::Image result;
    const auto render = [&](juce::OpenGLContext& context) {
        const juce::Rectangle<int> pixels = ScaledToPixels(area.withZeroOrigin(), mRenderScale);
        juce::OpenGLFrameBuffer frameBuffer;
        if (!frameBuffer.initialise(context, pixels.getWidth(), pixels.getHeight()))
            return;
        frameBuffer.makeCurrentRenderingTarget();
        PushClip(area.withZeroOrigin());
        // Must come before the clear, which GL limits to the scissor rectangle; an older one could
        // leave part of the buffer uncleared.
        ApplyClip();
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        pass();
        PopClip();
        juce::Image image(juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), true);
        {
            const juce::Image::BitmapData data(image, juce::Image::BitmapData::writeOnly);
            // GL counts rows from the bottom and the image from the top: with 80 rows, image row 0
            // comes from GL row 79.
            for (int y = 0; y < pixels.getHeight(); ++y)
                glReadPixels(0, pixels.getHeight() - 1 - y, pixels.getWidth(), 1, GL_BGRA, GL_UNSIGNED_BYTE,
                             data.getLinePointer(y));
        }
        // Released only after the reads, because glReadPixels takes its pixels from the bound
        // frame buffer.
        frameBuffer.releaseAsRenderingTarget();
        result = image;
    };
    // With the context already current here, the work runs directly; queuing it and waiting would
    // make the render thread wait for itself.
    if (juce::OpenGLContext::getCurrentContext() == mContext) {
        render(*mContext);
        return result;
    }
    // Borrow the context on its own thread while this thread keeps the tree still.
    {
        const RenderThreadLock::Lent lent(mMessageLock);
        // The final true waits for the work to finish, which the references to this call's locals
        // depend on.
        mContext->executeOnGLThread([&](juce::OpenGLContext& context) { render(context); }, true);
    }
    mContext->triggerRepaint();
    return result;
}

juce::Image OpenGLGraphicalUtility::RenderViewFrame(juce::Rectangle<int> area)
{
    return mViewRenderer ? RenderSnapshot(area, mViewRenderer) : juce::Image();
}

}  // namespace Velmara::JuceVelmaraLib
