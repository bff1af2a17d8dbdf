#pragma once

// What the UI builder asks of the view that hosts the GUI it builds. The root view implements these;
// a build whose root (or its owner) is no such view gets none of the calls.

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A component of the GUI that the view takes as its OpenGL background: the components element's
// "opengl-bg" names it.
class IOpenGLBackground {
public:
    virtual ~IOpenGLBackground() = default;
};

// The view component a GUI is built into.
class IBuiltRoot {
public:
    virtual ~IBuiltRoot() = default;
    // Set while the builder applies a resolution change; the view follows the root's size once
    // the flag is cleared.
    virtual void SetResizing(bool resizing) = 0;
    // The component named by "opengl-bg" (not owned; null: none).
    virtual void SetOpenGLBackground(IOpenGLBackground* background) = 0;
};

// The view that owns the built GUI.
class IRebuildableView {
public:
    virtual ~IRebuildableView() = default;
    // Refreshes the view's copies of the GUI files and builds the GUI again a little later.
    virtual void RequestRebuild() = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
