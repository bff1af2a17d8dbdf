#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The part of a widget the user draws on (a curve editor) that says whether its own mouse editing
// is on; a range selector laid over the widget turns it off while it drags one of its handles.
// On at construction.
class IDrawableComponent {
public:
    virtual ~IDrawableComponent() = default;

    void SetDrawingAllowed(bool allowed) { mDrawingAllowed = allowed; }
    bool IsDrawingAllowed() const { return mDrawingAllowed; }

private:
    bool mDrawingAllowed = true;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
