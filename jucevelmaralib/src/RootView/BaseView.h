#pragma once

#include "jucevelmaralib/src/RootView/RestartableTimer.h"
#include "jucevelmaralib/src/RootView/XmlFileCopies.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/BuiltView.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class UIBuilder;
class ViewComp;

// The root component the application puts into its main window: it holds the view component
// (the container of the built tree), the builder that built it, the deferred rebuild and the
// GUI files refreshed before a rebuild, and paints an error panel while the GUI cannot be shown.
// The application's view derives from it and overrides RebuildView.
class BaseView : public SmartComponent, public IRebuildableView {
public:
    // Reads "xml_files.txt". The rebuild timer is JUCE's unless one is given.
    explicit BaseView(const std::string& name = "JUCE_BASE_VIEW",
                      std::unique_ptr<IRestartableTimer> timer = {});
    ~BaseView() override;

    // The builder that built the GUI (not owned; the application's view manages it).
    void SetBuilder(UIBuilder* builder) { mBuilder = builder; }
    UIBuilder* GetBuilder() const { return mBuilder; }
    ViewComp* GetViewComponent() const { return mViewComponent; }
    bool IsGuiReady() const { return mGuiReady; }
    // True while the deferred rebuild runs: the sizes the view takes then are steps towards the
    // last one.
    bool IsRebuilding() const { return mRebuilding; }
    const std::string& GetOpenGLVersion() const { return mOpenGLVersion; }
    void SetOpenGLVersion(std::string version) { mOpenGLVersion = std::move(version); }

    void ReadXmlFileList();
    const XmlFileCopies& GetXmlFileCopies() const { return mXmlFileCopies; }
    void RefreshXmlFiles() const;
    // Refreshes the listed files, emits the view component's "GuiWillRebuild" and (re)starts the
    // 200 ms timer: requests within it lead to one rebuild, 200 ms after the last.
    void RequestRebuild() override;

    // The error panel while the GUI is not ready, with the ShownError.
    void DrawOverlay(juce::Graphics& g) override;
    // The error the view component reported last; the builder's error when none was reported, or
    // "Unkwown error" without a builder.
    std::string ShownError() const;
    // Asked by the renderer before a frame.
    virtual bool IsReadyForFrame() { return true; }
    // Has the GUI built again; the application's view overrides it (false: nothing done).
    virtual bool RebuildView() { return false; }
    // Tears the built tree down before RebuildView: deletes the root's owned children. A view
    // whose builders keep pointers into the tree destroys them here first.
    virtual void DeleteBuiltTree(SmartComponent& root) { root.DeleteOwnedChildren(); }

    static constexpr int kRebuildDelayMs = 200;

private:
    friend class ViewComp;
    // The deferred rebuild: tears the built tree down, asks for a new one, restores its bounds,
    // the debug window and the keyboard focus.
    void Rebuild();
    // The new tree's debug window where the old one was.
    void ReopenDebugWindow(juce::Rectangle<int> bounds);

    XmlFileCopies mXmlFileCopies;
    ViewComp* mViewComponent = nullptr;
    UIBuilder* mBuilder = nullptr;
    bool mGuiReady = true;
    // The error the view component reported last; empty before any.
    std::string mLoadError;
    bool mRebuilding = false;
    std::string mOpenGLVersion;
    std::unique_ptr<IRestartableTimer> mRebuildTimer;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
