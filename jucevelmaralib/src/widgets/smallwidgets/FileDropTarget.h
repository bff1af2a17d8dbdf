#pragma once

#include "jucevelmaralib/src/widgets/smallwidgets/FileDropRules.h"

#include "jucevelmaralib/src/SmartComponent/MouseGroups.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// Takes files and folders dragged from the system (element "filedroptarget": "accept-file",
// "accept-folder", "accept-multiple", "wildcard" or "regex", "fg-color-drag", "drag-text",
// "use-bg-color", "use-opengl-overlay"). While an acceptable drag hovers, the foreground (or
// background) takes the drag colour and the text the drag text, or an overlay shows; a drop sends
// "FileDropped" and "FileDroppedCoords" per item, then "FileDroppedVoid" and
// "MultipleFilesDropped" (the paths joined with ";").
class FileDropTarget : public DeclarativeUI::SmartComponentOver, public juce::FileDragAndDropTarget {
public:
    explicit FileDropTarget(const std::string& name);
    ~FileDropTarget() override;
    // Throws CException for a bad "wildcard" or "regex", or both given.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const FileDropRules& GetRules() const { return mRules; }
    // The overlay shown during a drag; null unless "use-opengl-overlay".
    DeclarativeUI::SmartComponent* GetOverlay() const { return mOverlay; }

    void UpdateAfterChildrenLoading() override;
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray& files, int x, int y) override;
    void fileDragExit(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    FilledDrawable& HighlightLayer(ADrawable& drawable) const;
    void ShowLook(juce::Colour colour, const std::string& text);

    FileDropRules mRules;
    bool mUseBgColor = false;
    bool mUseOpenGLOverlay = false;
    juce::Colour mDragColour{0x00000000};
    std::string mDragText;
    juce::Colour mSavedColour;
    std::string mSavedText;
    DeclarativeUI::SmartComponent* mOverlay = nullptr;
    boost::signals2::signal<void(const std::string&)> mFileDropped;
    boost::signals2::signal<void(const std::string&, int, int)> mFileDroppedCoords;
    boost::signals2::signal<void()> mFileDroppedVoid;
    boost::signals2::signal<void(const std::string&)> mMultipleFilesDropped;
};

}  // namespace Velmara::JuceVelmaraLib
