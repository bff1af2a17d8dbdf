#pragma once

#include "gallery/src/GalleryView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>

namespace Velmara::Tessaro {
class Preferences;
namespace Platform {
class TerminationSignalWatcher;
}
}  // namespace Velmara::Tessaro

namespace Velmara::Gallery {

// The gallery's application object and its window in one: the log configuration, the gallery's
// own preferences (size step, skin, language, the last page and "OpenGL"), the widget families, the
// page list of the resources' gallery folder, the first page shown and whether the pages are drawn
// through OpenGL (the control center's rule: not with "--no-opengl", the preference "OpenGL" at "0",
// a remote display or one without GLX). SIGTERM, SIGINT and SIGHUP end it through its message
// loop; at start it removes the fixture folders killed galleries left.
class GalleryApplication : public juce::DocumentWindow, public juce::JUCEApplication {
public:
    GalleryApplication();
    ~GalleryApplication() override;

    const juce::String getApplicationName() override { return kProgramName; }
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override { return true; }
    // The command line's "--page <title>" picks the first page; else the last one shown.
    // "--no-opengl" draws the pages in software.
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String&) override {}
    void systemRequestedQuit() override { quit(); }
    void closeButtonPressed() override { systemRequestedQuit(); }

    // Null before initialise and after shutdown.
    GalleryView* View() const { return mView.get(); }

    static constexpr const char* kProgramName = "ToolkitGallery";

private:
    // The index of the page the command line names, else of the last page shown; 0 by default.
    int FirstPage(const std::string& commandLine) const;
    void KeepLook(const PageLook& look, int page);

    std::unique_ptr<Tessaro::Platform::TerminationSignalWatcher> mSignals;
    std::unique_ptr<Tessaro::Preferences> mPreferences;
    std::unique_ptr<GalleryView> mView;
};

}  // namespace Velmara::Gallery
