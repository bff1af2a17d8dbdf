#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <juce_opengl/juce_opengl.h>

#include <string>

namespace Velmara::JuceVelmaraLib {

// A component that an animation can blur along one axis: the first SetBlur asks for a snapshot
// of the component with its children, which the next buffered-image refresh takes (the children
// are hidden meanwhile and the component ignores the mouse); each frame then draws the snapshot
// through the blur program of the last direction. ResetBlur shows the children again. Without a
// live OpenGL context in its view it paints the same blurred snapshot in software (ShaderBlur)
// over its own drawing. The blur state is written on the message thread and read by the render
// thread under the message-manager lock the view's renderer holds.
class BlurableComponent : public DeclarativeUI::SmartComponent {
public:
    enum Mode { kNone = 0, kHorizontal = 1, kVertical = 2 };

    explicit BlurableComponent(const std::string& name);
    ~BlurableComponent() override;

    // The animations' calls; a null component is ignored.
    static void SetBlur(BlurableComponent* blurable, float amount, bool horizontal);
    static void ResetBlur(BlurableComponent* blurable);
    // Blur length: amount x 4 % of the width (horizontal) or of the height (vertical).
    void SetBlur(float amount, bool horizontal);
    void ResetBlur();
    // The slots a GUI file connects: "BlurHorizontally" and "BlurVertically" blur by one amount
    // (4 % of the length) and take the snapshot at once; "ResetBlur" ends the blur.
    bool RegisterSlotOnDemand(const std::string& name) override;

    // Takes the pending snapshot and hides the children, then refreshes as every component does.
    void RefreshBufferedImage() override;
    // Its own drawing, then, while blurred and not drawn through OpenGL, the blurred snapshot.
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
    // With children: whether any of them needs OpenGL; without: its own flag.
    bool NeedsOpenGL() const override;
    void OnOpenGLContextClosing() override;

    int GetMode() const { return mMode; }
    float GetBlurSize() const { return mBlurSize; }
    // Whether the last SetBlur or ResetBlur changed the mode or the length.
    bool HasChanged() const { return mChanged; }
    bool IsSnapshotPending() const { return mSnapshotPending; }
    const juce::Image& GetSnapshot() const { return mSnapshot; }
    // The snapshot as the blur program of the mode draws it; the null image while not blurred.
    juce::Image GetBlurredSnapshot() const;

private:
    bool IsBlurShown() const { return !mSnapshotPending && mMode != kNone && mSnapshot.isValid(); }
    void SetAllOwnedChildrenVisible(bool visible);
    // Render thread: frees the texture when its context is current.
    void ReleaseTexture();

    bool mChanged = false;
    bool mSnapshotLoaded = false;
    bool mSavedIntercepts = true;
    bool mSavedChildrenIntercept = true;
    juce::OpenGLTexture mSnapshotTexture;
    juce::Image mSnapshot;
    float mBlurSize = 0.0f;
    int mMode = kNone;
    bool mSnapshotPending = false;
};

}  // namespace Velmara::JuceVelmaraLib
