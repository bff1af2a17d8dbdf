/*
 * Builds a piano keyboard from a folder of key pictures and turns presses and drags of the mouse
 * into velocities on the keys' parameters. The constructor scans the folder into mPictures;
 * OnLayoutRefresh creates the keys from that table into mKeys, and LayoutOwnedChildren scales them
 * to the component's height. Mouse events arrive through the listener interface, and mGestures
 * remembers, under the note where a press began, the note it sounds now, so that a drag can
 * release one key and press the next. mKeys holds plain pointers to owned children, so it must be
 * cleared whenever these are deleted.
 */
#include "jucevelmaralib/src/widgets/Keyboard/Keyboard.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardKey.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kKeyboardSource = "Velmara::JuceVelmaraLib::Keyboard::Keyboard";

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as an empty string is found at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string WithoutTrailingSlash(std::string path)
{
    // The size check keeps the root folder "/" intact.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The folder's files (not its sub-folders) by name.
std::vector<KeyPictureFile> ListPictures(const std::string& folder, const std::string& prefix)
{
    std::error_code error;
    std::vector<KeyPictureFile> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of a
    // filesystem exception; the check after the loop then reports it as CException.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory())
            continue;
        const std::filesystem::path& path = entry.path();
        files.push_back({path.stem().string(), prefix + "/" + path.filename().string(), path.string()});
    }
    if (error)
        throw CException("Keyboard picture folder cannot be read : " + folder, kKeyboardSource, __LINE__);
    // The directory iterator's order is unspecified, so sorting makes the result the same on every
    // system.
    std::sort(files.begin(), files.end(),
              [](const KeyPictureFile& a, const KeyPictureFile& b) { return a.fullPath < b.fullPath; });
    return files;
}

}  // namespace

Keyboard::Keyboard(const std::string& name, const Settings& settings)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener"), mSettings(settings)
{
    // Reads only200pImages and the range from mSettings, so the member must be initialised first.
    // The keys themselves are not created before OnLayoutRefresh.
    ScanFolder(settings.imagePath);
}

Keyboard::~Keyboard()
{
    // The keys still exist here, since the base class is destroyed after this body, so they can
    // drop their pointer to this listener.
    StopListening();
}

std::unique_ptr<SmartComponent> Keyboard::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const ConstantTable& constants = creation.shared.numericConstants;
    Settings settings;
    // Assigns just the base part; the fields that Settings adds keep their defaults until they are
    // read below.
    static_cast<PictureKeyboardSettings&>(settings) = ReadPictureKeyboardSettings(creation);
    settings.adjustSpacing =
        XMLUtils::GetBoundedIntAttribute(&node, style, "adjust-spacing", 0, INT_MAX, constants) > 0;
    settings.minimalSpacing =
        XMLUtils::GetBoundedIntAttribute(&node, style, "minimal-spacing", 0, INT_MAX, constants);
    settings.dragMargin =
        static_cast<int>(GetStyledNumberAttribute(&node, "drag-margin", style, constants).value_or(10.0));
    settings.only200pImages = GetStyledBoolAttribute(&node, style, "only-200p-images", true, constants);
    return std::make_unique<Keyboard>(creation.title, settings);
}

void Keyboard::ScanFolder(const std::string& imagePath)
{
    // The folder for the current image size is the one searched and listed, whatever the picture
    // names will look like.
    const std::string substituted =
        ReplaceAll(imagePath, "__SIZE__", VelmaraImageManager::GetInstance()->GetCurrentImageSize());
    Resources& resources = *Resources::GetInstance();
    resources.EnsureInitialised();
    std::string found;
    if (!resources.FindFile(substituted, found))
        throw CException("Keyboard picture folder not found : " + substituted, kKeyboardSource, __LINE__);
    const std::string scanFolder = WithoutTrailingSlash(found + substituted);
    // The pictures' names either point into the folder just scanned or keep the unreplaced
    // "__SIZE__" placeholder. In both cases the files listed are the same.
    const std::string prefix = mSettings.only200pImages ? scanFolder
                                                        : WithoutTrailingSlash(found + imagePath);
    mPictures = ScanKeyPictures(ListPictures(scanFolder, prefix), mSettings.range);
}

void Keyboard::StopListening()
{
    for (const auto& [note, place] : mKeys)
        for (KeyboardKey* key : {place.key, place.bottom})
            if (key != nullptr)
                key->RemoveListener(this);
}

std::unique_ptr<KeyboardKey> Keyboard::MakeKey(const std::string& name, int note, int paramId,
                                               const std::string& down, const std::string& up)
{
    // The hover pictures equal the normal ones, so moving the mouse over a key does not change its
    // look. The key is added hidden; AddKeyChild shows it once its place is known.
    auto key = std::make_unique<KeyboardKey>(name, note, mSettings.generator, paramId);
    key->SetImageAttributeName("img-on", down);
    key->SetImageAttributeName("img-hover-on", down);
    key->SetImageAttributeName("img-off", up);
    key->SetImageAttributeName("img-hover-off", up);
    addChildComponent(*key);
    return key;
}

// Every call deletes the keys and creates them again.
void Keyboard::OnLayoutRefresh()
{
    // Must come before the children are deleted, because it goes through the raw pointers in
    // mKeys. Clearing the gestures also forgets a press in progress, whose key is gone.
    StopListening();
    DeleteOwnedChildren();
    mKeys.clear();
    mGestures.clear();
    // PlaceKeys reads the first entry of the table, so an empty table must stop here.
    if (mPictures.keys.empty())
        return;
    CreateKeys();
    PlaceKeys();
    // Each toFront puts its key above those before it, so the last entry of the stacking ends up
    // on top.
    if (mPictures.split)
        for (const auto& [note, bottom] : SplitKeyStacking(mSettings.range.first, mSettings.range.count))
            if (KeyboardKey* key = bottom ? GetBottomKey(note) : GetKey(note))
                key->toFront(false);
    LayoutOwnedChildren();
}

void Keyboard::CreateKeys()
{
    // Ids count the table's entries rather than notes: the third key gets firstParamId + 2
    // whatever its note. A bottom part shares the id of its key, so both follow the same
    // parameter.
    int paramId = mSettings.firstParamId;
    for (const auto& [note, pictures] : mPictures.keys) {
        const std::string name = GetName() + "_" + std::to_string(note);
        PlacedKey& place = mKeys[note];
        place.key = static_cast<KeyboardKey*>(
            AddOwnedChild(MakeKey(name, note, paramId, pictures.down, pictures.up)));
        if (mPictures.split && !pictures.downBottom.empty())
            place.bottom = static_cast<KeyboardKey*>(AddOwnedChild(
                MakeKey(name + "_Bottom", note, paramId, pictures.downBottom, pictures.upBottom)));
        ++paramId;
    }
}

void Keyboard::PlaceKeys()
{
    // The leftmost picture starts at 0.
    const KeyPictures& lowest = mPictures.keys.begin()->second;
    // With a lowest key at down x 12 and up x 10, its up picture lands on 0 and its down picture
    // on 2.
    const int minimumX = std::min(lowest.downX, lowest.upX);
    int index = 0;
    for (auto& [note, place] : mKeys) {
        place.downX = mPictures.keys[note].downX - minimumX;
        place.upX = mPictures.keys[note].upX - minimumX;
        for (KeyboardKey* key : {place.key, place.bottom})
            if (key != nullptr)
                AddKeyChild(key, index, place);
        ++index;
    }
}

void Keyboard::AddKeyChild(KeyboardKey* key, int index, const PlacedKey& place)
{
    key->AddListener(this);
    // JUCE takes -1 as the front and 0 as the back. Four keys with transparency end up, from front
    // to back, as 1, 0, 2, 3; without it each new key goes behind the earlier ones.
    const bool inFront = mSettings.transparency && index < static_cast<int>(mKeys.size()) / 2;
    // JUCE ignores the z-order for a component that is a child already, so the key has to be
    // removed first.
    removeChildComponent(key);
    addAndMakeVisible(key, inFront ? -1 : 0);
    const juce::Image picture = key->GetImageFromAttribute("img-off");
    const juce::Rectangle<int> bounds(place.upX, 0, picture.getWidth(), picture.getHeight());
    key->setBounds(bounds);
    SetOwnedChildRelativeBounds(key, bounds);
}

KeyboardKey* Keyboard::GetKey(int note) const
{
    const auto found = mKeys.find(note);
    return found == mKeys.end() ? nullptr : found->second.key;
}

KeyboardKey* Keyboard::GetBottomKey(int note) const
{
    const auto found = mKeys.find(note);
    return found == mKeys.end() ? nullptr : found->second.bottom;
}

int Keyboard::GetGestureNote(int parentKey) const
{
    const auto found = mGestures.find(parentKey);
    return found == mGestures.end() ? -1 : found->second.currentNote;
}

void Keyboard::MeasureKey(PlacedKey& place)
{
    // Replaces the picture offsets set by PlaceKeys with the x the base layout gave the key, so
    // both states start at the same x.
    place.downX = place.upX = place.key->getX();
    const auto scaled = [this](const juce::Image& picture, int& width, int& height) {
        // A picture of 40 x 200 on a keyboard 100 high has factor 0.5 and becomes 20 x 100. A
        // missing picture has height 0 and gets an empty size instead of a division by zero.
        const float factor = picture.getHeight() > 0
                                 ? static_cast<float>(getHeight()) / static_cast<float>(picture.getHeight())
                                 : 0.0f;
        width = static_cast<int>(static_cast<float>(picture.getWidth()) * factor);
        height = static_cast<int>(static_cast<float>(picture.getHeight()) * factor);
    };
    scaled(place.key->GetImageFromAttribute("img-on"), place.downWidth, place.downHeight);
    scaled(place.key->GetImageFromAttribute("img-off"), place.upWidth, place.upHeight);
}

void Keyboard::LayoutOwnedChildren()
{
    // The base layout has to run first, because MeasureKey takes each key's x from it. The gaps
    // are evened last, from the measured widths.
    SmartComponent::LayoutOwnedChildren();
    for (auto& [note, place] : mKeys) {
        if (place.key->getWidth() <= 0)
            continue;
        MeasureKey(place);
        SetKeyBounds(note, false);
    }
    if (mSettings.adjustSpacing)
        EvenWhiteGaps();
}

void Keyboard::EvenWhiteGaps()
{
    std::vector<LaidOutKey> row;
    for (const auto& [note, place] : mKeys)
        if (place.key->getWidth() > 0)
            row.push_back({note, place.downX, place.downWidth, place.upWidth});
    // Works on copies of the places; just the changed widths are carried back, and the x positions
    // stay.
    EqualiseWhiteGaps(row, mSettings.minimalSpacing);
    for (const LaidOutKey& laid : row) {
        PlacedKey& place = mKeys[laid.note];
        if (place.downWidth == laid.downWidth && place.upWidth == laid.upWidth)
            continue;
        place.downWidth = laid.downWidth;
        place.upWidth = laid.upWidth;
        SetKeyBounds(laid.note, false);
    }
}

void Keyboard::SetKeyBounds(int note, bool pressed)
{
    // Throws std::out_of_range for a note without a key, so callers pass notes found in mKeys.
    const PlacedKey& place = mKeys.at(note);
    const juce::Rectangle<int> bounds =
        pressed ? juce::Rectangle<int>(place.downX, 0, place.downWidth, place.downHeight)
                : juce::Rectangle<int>(place.upX, 0, place.upWidth, place.upHeight);
    for (KeyboardKey* key : {place.key, place.bottom})
        if (key != nullptr)
            key->setBounds(bounds);
}

void Keyboard::ComponentChanged(SmartComponent* component)
{
    // The up and down pictures may differ in size, so a key's bounds have to follow its toggle
    // state, also when the parameter changed it.
    if (const auto* key = dynamic_cast<KeyboardKey*>(component);
        key != nullptr && mKeys.contains(key->GetNote()))
        SetKeyBounds(key->GetNote(), key->GetToggleState());
}

unsigned Keyboard::VelocityFromPosition(bool isBlackKey, bool ignoreBlackKeyScaling, int y, int height)
{
    // On a black key 0.2 of the height counts as 0.4, so half its height already gives full
    // velocity.
    const float ratio = PressRatio(y, height);
    return VelocityFromRatio(isBlackKey && !ignoreBlackKeyScaling ? 2.0f * ratio : ratio);
}

void Keyboard::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    const auto* key = dynamic_cast<KeyboardKey*>(component);
    if (key == nullptr)
        return;
    const int note = key->GetNote();
    // The pressed note is also the gesture's key, which later drags and the release use to find
    // it.
    NoteOnMouse(note, static_cast<int>(VelocityFromPosition(IsBlackNote(note), false, e.y, key->getHeight())),
                note);
    // The press point, in keyboard coordinates, is needed for the hysteresis of split pictures.
    // The gesture is absent if NoteOnMouse found no key.
    if (!mPictures.split || !mGestures.contains(note))
        return;
    mGestures[note].lastX = key->getX() + e.x;
    mGestures[note].lastY = key->getY() + e.y;
}

void Keyboard::NoteOnMouse(int keyNumber, int velocity, int parentKey)
{
    KeyboardKey* key = GetKey(keyNumber);
    if (key == nullptr) {
        LogNoteNotEnabled(keyNumber, parentKey, true);
        return;
    }
    mGestures[parentKey].currentNote = keyNumber;
    key->SetVelocity(velocity);
}

void Keyboard::NoteOffMouse(int parentKey)
{
    // Without a gesture the note is -1, which no key has, so the release is logged and nothing
    // else happens.
    KeyboardKey* key = GetKey(GetGestureNote(parentKey));
    if (key == nullptr) {
        LogNoteNotEnabled(-1, parentKey, false);
        return;
    }
    key->SetVelocity(0);
    // With split pictures the gesture survives, since SwitchNote releases in the middle of a drag
    // and still needs the last point; MouseUp erases it then.
    if (!mPictures.split)
        mGestures.erase(parentKey);
}

void Keyboard::LogNoteNotEnabled(int keyNumber, int parentKey, bool press) const
{
    if (press)
        LOG_LOCATED(::ELogLevel::error, "midi",
                    "Midi Note sent not enabled on Keyboard\n[LOG] ## inKeyNum = ", keyNumber,
                    "\n[LOG] ## inParentKey = ", parentKey);
    else
        LOG_LOCATED(::ELogLevel::error, "midi",
                    "Midi Note sent not enabled on Keyboard\n[LOG] ## inParentKey = ", parentKey);
}

void Keyboard::MouseUp(SmartComponent* component, const juce::MouseEvent&)
{
    const auto* key = dynamic_cast<KeyboardKey*>(component);
    if (key == nullptr)
        return;
    NoteOffMouse(key->GetNote());
    if (mPictures.split)
        mGestures.erase(key->GetNote());
}

void Keyboard::MouseDragged(SmartComponent* component, const juce::MouseEvent& e)
{
    const auto* source = dynamic_cast<KeyboardKey*>(component);
    if (source == nullptr || !mGestures.contains(source->GetNote()))
        return;
    // The event's position is relative to the key where the press began, even when the mouse is
    // over another one, so it is converted to keyboard coordinates.
    const juce::Point<int> point(source->getX() + e.x, source->getY() + e.y);
    const auto* target = dynamic_cast<KeyboardKey*>(getComponentAt(point));
    // Over anything but a key the gesture's note keeps sounding.
    if (target == nullptr)
        return;
    MouseGesture& gesture = mGestures[source->GetNote()];
    if (!ShouldSwitch(gesture, *target, point))
        return;
    // The reference point moves on a switch and not on every drag event, so the margin is measured
    // from the last switch.
    if (mPictures.split) {
        gesture.lastX = point.x;
        gesture.lastY = point.y;
    }
    SwitchNote(source->GetNote(), *target, e);
}

bool Keyboard::ShouldSwitch(const MouseGesture& gesture, const KeyboardKey& target,
                            juce::Point<int> point) const
{
    const int current = gesture.currentNote;
    if (!mPictures.split)
        return target.GetNote() != current;
    // The margin grows with the GUI scale and is rounded up: 10 at scale 1.25 gives 13.
    const int margin =
        static_cast<int>(std::ceil(static_cast<float>(mSettings.dragMargin) * GetScaleFactor()));
    return ShouldSwitchSplitKey(
        {current, target.GetNote(), gesture.lastX, gesture.lastY, point.x, point.y - target.getY(), margin});
}

void Keyboard::SwitchNote(int sourceNote, const KeyboardKey& target, const juce::MouseEvent& e)
{
    LOG_NOTICE("gui_event", "Drag kbd - release note ", GetGestureNote(sourceNote));
    // The old note must be released first, because NoteOnMouse overwrites the gesture's current
    // note.
    NoteOffMouse(sourceNote);
    // e.y belongs to the source key, but the keys share the top y = 0, so it fits the target as
    // well. The ratio is not doubled for black keys here.
    const int velocity = static_cast<int>(VelocityFromRatio(PressRatio(e.y, target.getHeight())));
    LOG_NOTICE("gui_event", "Drag event from ", sourceNote, " to ", target.GetNote(), "(velo:", velocity,
               ")");
    NoteOnMouse(target.GetNote(), velocity, sourceNote);
}

}  // namespace Velmara::JuceVelmaraLib
