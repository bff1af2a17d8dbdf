#pragma once

#include "jucevelmaralib/src/graphics/OpenGLRenderContext.h"
#include "jucevelmaralib/src/graphics/opengl/GLApi.h"
#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace juce {
class OpenGLContext;
class OpenGLFrameBuffer;
}  // namespace juce

namespace Velmara::JuceVelmaraLib {

using PointList = std::vector<juce::Point<float>>;
using FloatList = std::vector<float>;

// x and y followed by red, green, blue and alpha bytes (12 bytes).
struct ColouredVertex {
    float x = 0.0f;
    float y = 0.0f;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

// Start point, two control points, end point.
struct CubicSegment {
    juce::Point<float> start;
    juce::Point<float> control1;
    juce::Point<float> control2;
    juce::Point<float> end;
};

// One vertical band of a banded curve: the points [start, start + count) feed it, it covers x from
// left to right.
struct SegmentBand {
    int start = 0;
    int count = 0;
    float left = 0.0f;
    float right = 0.0f;
    int index = 0;
    bool operator==(const SegmentBand&) const = default;
};

// The shared OpenGL state of one view: the shader programs by name, the clip and viewport stacks,
// the scales and time of the frame and the pixel capture; also the drawing routines the widgets
// share. Everything runs on the view's render thread with its context current.
class OpenGLGraphicalUtility : public IOpenGLRenderContext {
public:
    static constexpr const char* kDefaultProgram = "common/Default";
    static constexpr const char* kSourcePath = "jucevelmaralib/src/graphics/OpenGLGraphicalUtility";
    static constexpr int kSourceLine = 423;

    explicit OpenGLGraphicalUtility(std::unique_ptr<IGLApi> api = std::make_unique<JuceGLApi>());
    ~OpenGLGraphicalUtility() override;

    void SetTargetComponent(juce::Component* component) { mTarget = component; }
    juce::Component* GetTargetComponent() const { return mTarget; }
    void SetContext(juce::OpenGLContext* context) { mContext = context; }
    juce::OpenGLContext* GetContext() const { return mContext; }
    const std::string& GetLabel() const { return mLabel; }
    void SetLabel(std::string label) { mLabel = std::move(label); }
    float GetTime() const { return mTime; }
    void SetTime(float seconds) { mTime = seconds; }
    float GetEffectScale() const { return mEffectScale; }
    void SetEffectScale(float scale) { mEffectScale = scale; }
    float GetDisplayScale() const { return mDisplayScale; }
    void SetDisplayScale(float scale) { mDisplayScale = scale; }
    float GetRenderScale() const { return mRenderScale; }
    void SetRenderScale(float scale) { mRenderScale = scale; }
    bool IsCaptureEnabled() const { return mCaptureEnabled; }
    void SetCaptureEnabled(bool enabled) { mCaptureEnabled = enabled; }
    const juce::Image& GetCaptureImage() const { return mCaptureImage; }
    // The lock the render thread holds while it paints components.
    RenderThreadLock& GetMessageLock() { return mMessageLock; }

    // Programs: "folder/Name" from shaders/folder/Name/{vertex,fragment}.glsl in the resources;
    // "common/Default" is the fixed-function pipeline.
    void UseShaderProgram(const std::string& name);
    static std::string GetShaderPath(const std::string& programName, const std::string& fileName);
    // The program of the current name; null for the default or before any selection.
    IShaderProgram* GetCurrentProgram() const;
    const std::string& GetCurrentProgramName() const { return mCurrentProgram; }
    // Drops every program (before the context that built them closes).
    void ReleasePrograms();

    void PushClip(juce::Rectangle<int> logical) override;
    void PopClip() override;
    // Narrows the innermost clip to the area (logical, y up), its viewport kept.
    void RestrictClip(juce::Rectangle<int> logical);
    void ApplyClip();
    std::optional<juce::Rectangle<int>> GetCurrentClip() const override;
    std::optional<juce::Rectangle<int>> GetCurrentViewport() const;

    bool NeedsNewCaptureImage() const;
    void PrepareCaptureImage();
    void ReadPixelsIntoCapture();

    // Drains the GL error queue into the "gui" log; returns 0.
    int CheckGLError(const char* sourceFile, int line) { return LogGLErrors(*mApi, sourceFile, line); }
    static int LogGLErrors(IGLApi& api, const char* sourceFile, int line);

    // IOpenGLRenderContext.
    juce::Component* GetViewComponent() const override { return mTarget; }
    bool HasOpenGLContext() const override { return mContext != nullptr; }
    bool GetNeedsOpenGL() const override { return mNeedsOpenGL; }
    void SetNeedsOpenGL(bool needs) override { mNeedsOpenGL = needs; }
    // A frame of the whole view: a change that names no area.
    void RequestRepaint() override;
    // Through the view's renderer: its frames for such areas come at most every
    // SmartComponentGLRenderer::kFrameIntervalMs.
    bool RequestOpenGLRepaint(const juce::Component& component) const override
    {
        return mOpenGLRepaint && mOpenGLRepaint(component);
    }
    // What RequestOpenGLRepaint asks of the view's renderer; empty: it cannot.
    void SetOpenGLRepaintHandler(std::function<bool(const juce::Component&)> handler)
    {
        mOpenGLRepaint = std::move(handler);
    }
    // Whether a whole frame was asked for since the last call (render thread).
    bool TakeWholeFrameRequest() { return mWholeFrameRequested.exchange(false); }
    const juce::AffineTransform& GetCurrentTransform() const override { return mTransform; }
    void SetCurrentTransform(const juce::AffineTransform& transform) override { mTransform = transform; }
    void PrepareChildState() override;
    void ApplyCurrentRects() override;
    void PushRotation(float degrees, juce::Point<float> centre) override;
    void PopRotation() override;
    void DrawOverlay(juce::Colour colour, int width, int height) override;
    juce::Image RenderSnapshot(juce::Rectangle<int> area, const std::function<void()>& pass) override;
    juce::Image RenderViewFrame(juce::Rectangle<int> area) override;
    // What the view's renderer draws in a frame (render thread, context current); empty: none.
    void SetViewRenderer(std::function<void()> drawFrame) { mViewRenderer = std::move(drawFrame); }

    // Geometry (no GL).
    static void MakeArcPoints(PointList& points, int count, float radius, float startAngle, float endAngle,
                              float centreX, float centreY);
    static int EllipseSegmentCount(float radiusX, float radiusY);
    static PointList FlattenBezier(const std::vector<CubicSegment>& segments);
    static void MakeThickPolyline(const PointList& points, FloatList& out, float thickness);
    static FloatList PointsToFloats(const PointList& points);
    static void PointsToFloats(const PointList& points, FloatList& out);
    // The outer points of DrawPathFringe; empty below 3 points.
    static PointList MakeFringePoints(const PointList& points, float distance);
    static std::vector<SegmentBand> ComputeSegmentBands(int margin, const PointList& points, int count);

    // Drawing (GL calls at once, colours 32-bit ARGB).
    static void SetColour(std::uint32_t argb);
    static void DrawArcBand(int count, float firstRadius, float secondRadius, std::uint32_t firstColour,
                            std::uint32_t secondColour, float startAngle, float endAngle, float centreX,
                            float centreY);
    static void DrawPathFringe(const PointList& points, std::uint32_t inner, std::uint32_t outer);
    static void DrawEllipseOutline(float radiusX, float radiusY, float centreX, float centreY,
                                   std::uint32_t colour, float thickness);
    static void FillEllipse(float radiusX, float radiusY, std::uint32_t colour, float centreX, float centreY);
    static void MakeQuadVertices(juce::Rectangle<float> rect, std::uint32_t colour);
    static void DrawColouredVertices(const std::vector<ColouredVertex>& vertices, unsigned mode);
    static void FillPolygonEvenOdd(const PointList& points, unsigned mode, const std::function<void()>& fill);
    // Draws `fill` where the primitives cover, once however often they overlap (a thick line's
    // joins, a narrow peak's two sides: where an even-odd fill would leave holes).
    static void FillPolygonCover(const PointList& points, unsigned mode, const std::function<void()>& fill);
    static void SetSegmentUniforms(int margin, const PointList& points, int count,
                                   juce::Rectangle<float> rect, IShaderProgram* program,
                                   const std::function<void(IShaderProgram*)>& perBand);
    // Makes the frame buffer at the size (false when that fails) and binds the frame buffer bound
    // before again: JUCE's binds the window's, which would take what a frame draws next.
    static bool InitialiseFrameBuffer(juce::OpenGLFrameBuffer& frameBuffer, juce::OpenGLContext& context,
                                      int width, int height);
    // The frame buffer's texture id; -1 without a frame buffer.
    static int RenderToFrameBufferOrtho(const std::function<void()>& render,
                                        juce::OpenGLFrameBuffer* frameBuffer, float orthoWidth,
                                        float orthoHeight);
    static void RenderToFrameBuffer(const std::function<void()>& render, juce::OpenGLFrameBuffer& frameBuffer,
                                    std::optional<juce::Colour> clearColour);
    static void DrawTexture(unsigned textureId, bool flip, float width, float height, bool clearFirst);
    // Runs the drawing over an identity projection and restores the projection after it.
    static void WithFreshProjection(const std::function<void()>& draw);
    static void DrawEdgeShade(float width, float height, float sideWidth, float topHeight);

private:
    std::unique_ptr<IGLApi> mApi;
    juce::Component* mTarget = nullptr;
    juce::OpenGLContext* mContext = nullptr;
    std::string mLabel;
    juce::AffineTransform mTransform;
    juce::Image mCaptureImage;
    void* mCapturePixels = nullptr;
    float mTime = 0.0f;
    std::deque<juce::Rectangle<int>> mClipStack;
    std::deque<juce::Rectangle<int>> mViewportStack;
    std::string mCurrentProgram;
    std::map<std::string, std::unique_ptr<IShaderProgram>> mPrograms;
    float mEffectScale = 1.0f;
    float mDisplayScale = 1.0f;
    float mRenderScale = 1.0f;
    bool mCaptureEnabled = false;
    bool mNeedsOpenGL = false;
    RenderThreadLock mMessageLock;
    std::function<void()> mViewRenderer;
    std::function<bool(const juce::Component&)> mOpenGLRepaint;
    std::atomic<bool> mWholeFrameRequested{false};
};

}  // namespace Velmara::JuceVelmaraLib
