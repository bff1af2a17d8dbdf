/*
 * Turns file drags from the system into signals and shows a different look while an accepted drag
 * is over the component. The normal look is saved once the children are loaded, and drag enter and
 * exit then switch between the two. With an overlay, the drag look is a child prepared in advance
 * that is only shown and hidden; without one, the component's own colour and text are changed and
 * put back.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/FileDropTarget.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {
namespace {

std::vector<std::string> Paths(const juce::StringArray& files)
{
    std::vector<std::string> paths;
    for (const juce::String& file : files)
        paths.push_back(file.toStdString());
    return paths;
}

}  // namespace

FileDropTarget::FileDropTarget(const std::string& name) : SmartComponentOver(name)
{
    RegisterSignal("FileDropped", &mFileDropped);
    RegisterSignal("FileDroppedCoords", &mFileDroppedCoords);
    RegisterSignal("FileDroppedVoid", &mFileDroppedVoid);
    RegisterSignal("MultipleFilesDropped", &mMultipleFilesDropped);
}

FileDropTarget::~FileDropTarget() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> FileDropTarget::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto target = std::make_unique<FileDropTarget>(creation.title);
    target->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                           creation.shared);
    return target;
}

void FileDropTarget::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // Both helpers consult the node and its predefined style. Flags take the member's present
    // value as default, so with nothing set the target accepts one file and no folders.
    const auto flag = [&](const char* name, bool value) {
        return GetStyledBoolAttribute(&node, style, name, value, constants);
    };
    const auto text = [&](const char* name) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, "");
    };
    mRules.acceptFile = flag("accept-file", mRules.acceptFile);
    mRules.acceptFolder = flag("accept-folder", mRules.acceptFolder);
    mRules.acceptMultiple = flag("accept-multiple", mRules.acceptMultiple);
    mUseBgColor = flag("use-bg-color", mUseBgColor);
    mUseOpenGLOverlay = flag("use-opengl-overlay", mUseOpenGLOverlay);
    // Throws when both texts are given or the expression does not compile; Create then fails and
    // its unique_ptr releases the target.
    mRules.SetFilter(text("wildcard"), text("regex"));
    mDragColour = AColour::ReadColourAttribute(&node, "fg-color-drag", style, mDragColour, shared);
    mDragText = text("drag-text");
}

// Saving, highlighting and restoring all choose the layer here, for the component as well as the
// overlay, so they cannot end up on different layers.
FilledDrawable& FileDropTarget::HighlightLayer(ADrawable& drawable) const
{
    return mUseBgColor ? drawable.Background() : drawable.Foreground();
}

void FileDropTarget::UpdateAfterChildrenLoading()
{
    // These are the values that fileDragExit puts back, so they must be read before any drag
    // changes the look.
    mSavedColour = HighlightLayer(*this).GetColour();
    mSavedText = Text().GetText();
    if (!mUseOpenGLOverlay)
        return;
    auto overlay = std::make_unique<OpenGLRenderedSmartComponent>(GetName() + "_OpenGLOverlay");
    overlay->setBounds(getLocalBounds());
    // The copy comes first, because it would otherwise replace the drag colour and text set below.
    overlay->CopyLookFrom(*this);
    HighlightLayer(*overlay).SetColour(mDragColour);
    overlay->SetText(mDragText);
    // Unlike addAndMakeVisible, this adds the overlay without showing it. Ownership passes on in
    // the next step, and mOverlay only keeps a pointer.
    addChildComponent(*overlay);
    mOverlay = AddOwnedChild(std::move(overlay));
    mOverlay->Hide();
}

bool FileDropTarget::isInterestedInFileDrag(const juce::StringArray& files)
{
    // While another modal component blocks this one, the drag is refused before the paths are
    // looked up on disk.
    return !isCurrentlyBlockedByAnotherModalComponent() && mRules.Accepts(Paths(files));
}

void FileDropTarget::ShowLook(juce::Colour colour, const std::string& text)
{
    HighlightLayer(*this).SetColour(colour);
    SetText(text);
    repaint();
}

void FileDropTarget::fileDragEnter(const juce::StringArray&, int, int)
{
    // A null overlay means that "use-opengl-overlay" is off, so the component changes its own look
    // instead.
    if (mOverlay != nullptr)
        mOverlay->Show();
    else
        ShowLook(mDragColour, mDragText);
}

void FileDropTarget::fileDragExit(const juce::StringArray&)
{
    if (mOverlay != nullptr)
        mOverlay->Hide();
    else
        ShowLook(mSavedColour, mSavedText);
}

void FileDropTarget::filesDropped(const juce::StringArray& files, int x, int y)
{
    // JUCE may send no exit after a drop, so the normal look is restored here, before handlers run
    // that may take long or open a dialog.
    fileDragExit(files);
    const std::vector<std::string> paths = Paths(files);
    std::string joined;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Dropping a and b sends both per-file signals for a, then both for b, then the one
        // without arguments once, and finally "a;b" as one text. Handlers that count on the
        // per-file signals having run first depend on this order.
        mFileDropped(paths[i]);
        mFileDroppedCoords(paths[i], x, y);
        joined += (i == 0 ? "" : ";") + paths[i];
    }
    mFileDroppedVoid();
    mMultipleFilesDropped(joined);
}

}  // namespace Velmara::JuceVelmaraLib
