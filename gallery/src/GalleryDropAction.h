#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::Gallery {

// A drop target for presets dragged out of a preset list (element "gallery-drop-action", the
// common attributes; its text is what it shows), as a product's target whose work must wait for the
// end of the drag: while a drag is over it, it leaves the list an action (taken back when the drag
// leaves), which the list runs once after the release. The drop shows "Waiting for the release";
// the action shows "Dropped <preset>" and sends the preset's file through "DropActionRan".
class GalleryDropAction : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                          public juce::DragAndDropTarget {
public:
    static constexpr const char* kWaiting = "Waiting for the release";

    explicit GalleryDropAction(const std::string& name);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared) override;
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    boost::signals2::signal<void(const std::string&)> mDropActionRan;
};

}  // namespace Velmara::Gallery
