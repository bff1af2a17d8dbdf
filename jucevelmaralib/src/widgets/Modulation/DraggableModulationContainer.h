#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IDragSource;

// The area inside which modulation sources are dragged onto destinations (element
// "draggable_modulation_container"). Its parameters "dest-names-main-system" and
// "dest-names-sub-system" (discrete, item names = parameter names of the destinations in order)
// give each drop destination below it the index of the first of its modulation displays whose
// parameter is listed (the sub-system list last); unlisted displays before it are logged. Signals
// "FocusedSrc" and "SubSystemFocusedSrc" (int, -1 for none) carry the source under the pointer,
// the second for sub-system sources when "use-subsystem" is set.
class DraggableModulationContainer : public DeclarativeUI::SmartComponent,
                                     public DeclarativeUI::IViewControlledWithParamList,
                                     public juce::DragAndDropContainer {
public:
    enum Role : std::size_t { kMainSystemNames = 0, kSubSystemNames = 1 };

    DraggableModulationContainer(const std::string& name,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const DeclarativeUI::ParamList& paramList);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // Links the drag sources below to this container and numbers the drop destinations.
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t) override {}

    // Starts a drag of the component (a source or its display), with an empty description.
    void StartSourceDrag(juce::Component& dragged);
    // Emits the focused source on the signal of the source's system.
    void EmitFocusedSource(const IDragSource& source, int value);
    bool UsesSubsystem() const { return mUseSubsystem; }

    bool shouldDropFilesWhenDraggedExternally(const juce::DragAndDropTarget::SourceDetails&,
                                              juce::StringArray&, bool&) override
    {
        return false;
    }
    bool shouldDropTextWhenDraggedExternally(const juce::DragAndDropTarget::SourceDetails&,
                                             juce::String&) override
    {
        return false;
    }
    // The dragged source's drag is over, dropped or not.
    void dragOperationEnded(const juce::DragAndDropTarget::SourceDetails& details) override;

private:
    void NumberDestinations(Role role);

    bool mUseSubsystem = false;
    boost::signals2::signal<void(int)> mFocusedSource;
    boost::signals2::signal<void(int)> mSubSystemFocusedSource;
};

}  // namespace Velmara::JuceVelmaraLib
