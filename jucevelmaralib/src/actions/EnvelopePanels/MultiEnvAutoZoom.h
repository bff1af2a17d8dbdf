#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The action of a "multienvautozoom" element over envelope editors ("comp" children by "name"):
// slot "LastPtPositionAsked" sends "SendLastPtPosition" (double) with the largest last point
// position of the editors, 0 when there are none or all are below. Message thread only.
class MultiEnvAutoZoom : public ActionRegistries, public DeclarativeUI::ISmartComponentListener {
public:
    explicit MultiEnvAutoZoom(const std::string& title);

    // CException for another child element, a missing name, an absent component or one that owns
    // no draggable points.
    static std::unique_ptr<MultiEnvAutoZoom> Create(const DeclarativeUI::ActionCreation& creation);

    void AddEditor(DraggablePoint::Owner& editor) { mEditors.push_back(&editor); }
    double LastPointPosition() const;

private:
    std::vector<DraggablePoint::Owner*> mEditors;  // not owned
    boost::signals2::signal<void(double)> mSendLastPosition;
};

}  // namespace Velmara::JuceVelmaraLib
