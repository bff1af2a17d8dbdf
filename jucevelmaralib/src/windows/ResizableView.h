#pragma once

namespace Velmara::JuceVelmaraLib {

// What the layout and resizing widgets ask of the GUI's root view; the root view implements it
// (a build whose root is no such view has no view).
class IResizableView {
public:
    virtual ~IResizableView() = default;
    virtual float GetViewScaleFactor() const = 0;
    virtual int GetViewWidth() const = 0;
    // The height last asked of the view, which may exceed the height it has.
    virtual int GetRequestedHeight() const = 0;
    virtual void SetViewSize(int width, int height) = 0;
    // True while the view is in the middle of resizing itself.
    virtual bool IsResizing() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
