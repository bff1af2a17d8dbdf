#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class IMouseBoundsScrollComp;
class TimeRuler;

// The action of a "mouseboundsscroll" element: while a point of the "dragged-comp" editor is
// dragged within half its size of an edge of the "time-ruler"'s window, scrolls the ruler that
// way every 33 ms (never past the content's ends) and drags the point again, so that it stays
// under the pointer. The editor's mouse up stops it; after the editor or the ruler is deleted it
// does nothing. Message thread only.
class MouseBoundsScroll : public DeclarativeUI::ISmartComponentListener {
public:
    static constexpr int kPeriodMs = 33;

    // A null ruler or editor, or an editor that is no IMouseBoundsScrollComp, throws CException.
    MouseBoundsScroll(const std::string& title, TimeRuler* ruler, DeclarativeUI::SmartComponent* editor);

    // CException for an absent or mistyped editor or ruler.
    static std::unique_ptr<MouseBoundsScroll> Create(const DeclarativeUI::ActionCreation& creation);

    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    bool IsScrolling() const { return mTimer->IsRunning(); }

private:
    int ComputeStep() const;
    void Step();
    void DragPointAgain();

    TimeRuler* mRuler;                       // not owned; null once deleted
    IMouseBoundsScrollComp* mScrolled;       // not owned; null once deleted
    DeclarativeUI::SmartComponent* mEditor;  // not owned; null once deleted
    int mStep = 0;
    bool mInStep = false;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
