/*
 * Turns rebuild requests into one deferred rebuild and paints the panel shown while the GUI is not
 * ready. RequestRebuild copies the listed files, emits the signal and arms the timer; the timer
 * calls Rebuild, which notes the old bounds, tears the tree down, has RebuildView make a new one
 * and puts the noted state back. The builder and the view component are borrowed pointers that may
 * be null, so they are tested before use.
 */
#include "jucevelmaralib/src/RootView/BaseView.h"

#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

BaseView::BaseView(const std::string& name, std::unique_ptr<IRestartableTimer> timer)
    : SmartComponent(name), mRebuildTimer(timer ? std::move(timer) : std::make_unique<JuceRestartableTimer>())
{
    LOG_NOTICE("gui", "CTOR BaseView");
    ReadXmlFileList();
}

BaseView::~BaseView()
{
    // The view component is not owned and can outlive this view, so its pointer back is cleared.
    // OpenGL is detached first, while that pointer is still set.
    if (mViewComponent) {
        mViewComponent->DetachOpenGL();
        mViewComponent->mView = nullptr;
    }
    LOG_NOTICE("gui", "DTOR BaseView");
    mRebuildTimer->Stop();
}

void BaseView::ReadXmlFileList()
{
    mXmlFileCopies = DeclarativeUI::ReadXmlFileList(XmlFileListPath());
}

void BaseView::RefreshXmlFiles() const
{
    DeclarativeUI::RefreshXmlFiles(mXmlFileCopies);
}

void BaseView::RequestRebuild()
{
    RefreshXmlFiles();
    if (mViewComponent)
        mViewComponent->EmitGuiWillRebuild();
    mRebuildTimer->Start(kRebuildDelayMs, [this] { Rebuild(); });
}

void BaseView::Rebuild()
{
    mRebuildTimer->Stop();
    const juce::ScopedValueSetter<bool> rebuilding(mRebuilding, true);
    // What must survive is read before the teardown, since the old tree and its debug window are
    // gone afterwards.
    SmartComponent* root = mBuilder ? mBuilder->GetRoot() : nullptr;
    const bool hadTree = root != nullptr;
    juce::DocumentWindow* debugWindow = mBuilder ? mBuilder->GetDebugWindow() : nullptr;
    const bool hadDebugWindow = debugWindow != nullptr;
    const juce::Rectangle<int> debugBounds = debugWindow ? debugWindow->getBounds() : juce::Rectangle<int>();
    juce::Rectangle<int> bounds;
    if (root) {
        bounds = root->getBounds();
        // The window's close action detaches its listener and deletes it with its selection.
        if (debugWindow)
            debugWindow->closeButtonPressed();
        mBuilder->SetDebugListener(nullptr);
        DeleteBuiltTree(*root);
    }
    RebuildView();
    // A first build keeps the size it took itself. The builder is tested again because RebuildView
    // may have changed it.
    if (!hadTree || !mBuilder)
        return;
    if (hadDebugWindow)
        ReopenDebugWindow(debugBounds);
    // Set after RebuildView, so the old bounds win over a size the new tree took while it was
    // built.
    if (SmartComponent* rebuilt = mBuilder->GetRoot())
        rebuilt->setBounds(bounds);
    if (isShowing())
        grabKeyboardFocus();
}

void BaseView::ReopenDebugWindow(juce::Rectangle<int> bounds)
{
    mBuilder->ShowDebugWindow();
    if (juce::DocumentWindow* window = mBuilder->GetDebugWindow())
        window->setBounds(bounds);
}

void BaseView::DrawOverlay(juce::Graphics& g)
{
    SmartComponent::DrawOverlay(g);
    if (mGuiReady)
        return;
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    g.fillAll(juce::Colour(0x80000000));
    // In a 400 x 200 view the panel is 200 x 100 at (100, 50), its title the top 25 pixels.
    const juce::Rectangle<float> panel(w / 4, h / 4, w / 2, h / 2);
    g.setColour(juce::Colour(0xff000000));
    g.fillRect(panel);
    g.setColour(juce::Colours::white);
    g.drawRect(panel, 1.0f);
    g.drawText("Unexpected error on gui loading", juce::Rectangle<float>(w / 4, h / 4, w / 2, h / 8),
               juce::Justification::centred, false);
    const std::string error = ShownError();
    g.drawFittedText(
        juce::String::fromUTF8(error.c_str()),
        juce::Rectangle<float>(w / 4, h / 4 + h / 8, w / 2, h / 2 - h / 8).toNearestInt().reduced(4),
        juce::Justification::centredTop, 20, 1.0f);
}

std::string BaseView::ShownError() const
{
    if (!mLoadError.empty())
        return mLoadError;
    return mBuilder ? mBuilder->GetLastError() : "Unkwown error";
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
