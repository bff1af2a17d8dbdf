/*
 * Builds the on-screen keys from a folder of pictures and turns mouse presses and drags on them
 * into parameter writes. The constructor scans the folder into mPositions; the keys exist from
 * OnLayoutRefresh on, held by mContainer and reached through the raw pointers in mKeys. Keys are
 * laid out in picture pixels, and one transform on the container scales them together to the
 * widget's width. Mouse callbacks send a velocity to a key's parameter, while ComponentChanged
 * carries a key's toggle state into its own picture and its right neighbour's. mGestures links the
 * key that took the press to the note sounding now.
 */
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboard.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboardKey.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kEightSource =
    "Velmara::JuceVelmaraLib::EightPositionsKeyboard::EightPositionsKeyboard";

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // An empty search text matches at every offset, so without this return the loop below would go
    // on inserting text without end.
    if (from.empty())
        return text;
    // The search resumes behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The sub-folders of the folder by name, each with its files; stored paths name the size folder
// "__SIZE__" so that they follow a later size.
std::vector<KeyPositionFolder> ListKeyFolders(const std::filesystem::path& folder, const std::string& size)
{
    std::vector<KeyPositionFolder> folders;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_directory())
            continue;
        KeyPositionFolder& key = folders.emplace_back();
        key.name = entry.path().filename().string();
        for (const auto& file : std::filesystem::directory_iterator(entry.path(), error))
            if (!file.is_directory())
                key.files.push_back({file.path().stem().string(),
                                     Replaced(file.path().string(), size, "__SIZE__"), file.path().string()});
        // Directory iteration has no defined order; sorting makes the file list the same on every
        // run and platform.
        std::sort(key.files.begin(), key.files.end(),
                  [](const KeyPictureFile& a, const KeyPictureFile& b) { return a.fullPath < b.fullPath; });
    }
    std::sort(folders.begin(), folders.end(),
              [](const KeyPositionFolder& a, const KeyPositionFolder& b) { return a.name < b.name; });
    return folders;
}

}  // namespace

// Reads the picture folder but creates no keys yet. An exception from ScanFolder leaves the
// constructor, so no keyboard without pictures comes into being.
EightPositionsKeyboard::EightPositionsKeyboard(const std::string& name, const Settings& settings)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mSettings(settings),
      mContainer(std::make_unique<SmartComponent>(name + "_Transformed"))
{
    ScanFolder();
}

EightPositionsKeyboard::~EightPositionsKeyboard()
{
    // Runs in the destructor body because mKeys and the container holding the keys are still alive
    // here; the members are destroyed afterwards.
    StopListening();
}

std::unique_ptr<SmartComponent> EightPositionsKeyboard::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    Settings settings;
    // Fills just the shared base part of the settings; blackKeyHeight stays unset unless the
    // attribute below is present, and an unset height leaves the ratio to be measured from a
    // picture.
    static_cast<PictureKeyboardSettings&>(settings) = ReadPictureKeyboardSettings(creation);
    if (const auto height =
            GetStyledNumberAttribute(&node, "black-key-height", style, creation.shared.numericConstants))
        settings.blackKeyHeight = static_cast<int>(*height);
    return std::make_unique<EightPositionsKeyboard>(creation.title, settings);
}

// The image size current at construction picks the folder to scan. The keys later put the size
// current at that time into the stored paths.
void EightPositionsKeyboard::ScanFolder()
{
    const std::string size = VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    const std::string info = Replaced(mSettings.imagePath, "__SIZE__", size) + "/info.txt";
    Resources& resources = *Resources::GetInstance();
    resources.EnsureInitialised();
    std::string found;
    if (!resources.FindFile(info, found))
        throw CException("EightPositionsKeyboard picture folder has no info.txt : " + info, kEightSource,
                         __LINE__);
    // FindFile hands back the part of the path in front of the name it was given, so the two are
    // joined before the file name is cut off.
    const std::filesystem::path folder = std::filesystem::path(found + info).parent_path();
    mPositions = ScanKeyPositions(ListKeyFolders(folder, size), mSettings.range);
}

// Needs live keys, as it follows the raw pointers in mKeys; call it before the keys are deleted.
// Notes without a lower part hold a null there.
void EightPositionsKeyboard::StopListening()
{
    for (const auto& [note, keys] : mKeys)
        for (EightPositionsKeyboardKey* key : {keys.upper, keys.lower})
            if (key != nullptr)
                key->RemoveListener(this);
}

// The container takes ownership of the key; the returned pointer is a plain reference that lasts
// until DeleteOwnedChildren.
EightPositionsKeyboardKey* EightPositionsKeyboard::MakeKey(const std::string& name, int note, int paramId)
{
    auto key = std::make_unique<EightPositionsKeyboardKey>(name, note, mSettings.generator, paramId);
    mContainer->addChildComponent(*key);
    return static_cast<EightPositionsKeyboardKey*>(mContainer->AddOwnedChild(std::move(key)));
}

void EightPositionsKeyboard::UpdateAfterChildrenLoading()
{
    // A black-key-height of 60 on a keyboard 100 high gives 0.6 and turns off the measuring at the
    // first black press. With no height yet the division is skipped and measuring stays possible.
    if (mSettings.blackKeyHeight && getHeight() > 0) {
        mBlackRatio = static_cast<float>(*mSettings.blackKeyHeight) / static_cast<float>(getHeight());
        mRatioKnown = true;
    }
}

// Every call deletes the keys and creates them again.
void EightPositionsKeyboard::OnLayoutRefresh()
{
    // The order matters: listeners are removed while the keys still exist, then the keys are
    // deleted, then the maps are cleared so that no dangling pointer or half-finished gesture
    // survives.
    StopListening();
    mContainer->DeleteOwnedChildren();
    mKeys.clear();
    mGestures.clear();
    // Creation comes before placing because PlaceKeys needs the final number of keys and the total
    // width that CreateKeys works out.
    CreateKeys();
    addAndMakeVisible(*mContainer);
    PlaceKeys();
    // Each key moved to the front covers those moved before it, so the last one in the list ends
    // on top. A part that was not created is passed over; false keeps the keyboard focus where it
    // is.
    for (const auto& [note, lower] : SplitKeyStacking(mSettings.range.first, mSettings.range.count))
        if (EightPositionsKeyboardKey* key = lower ? GetLowerKey(note) : GetUpperKey(note))
            key->toFront(false);
    LayoutOwnedChildren();
    SetLayoutMode(DeclarativeUI::LayoutMode::proportional);
}

// The map runs through the notes in ascending order and the parameter id rises by one per note, so
// with 40 as first id the notes 60, 61 and 62 get 40, 41 and 42. Both parts of a white key share
// one id.
void EightPositionsKeyboard::CreateKeys()
{
    mTotalWidth = 0;
    int paramId = mSettings.firstParamId;
    for (const auto& [note, positions] : mPositions) {
        const std::string name = GetName() + "_" + std::to_string(note);
        Keys& keys = mKeys[note];
        if (!IsBlackNote(note) && !positions.lower[0].empty())
            keys.lower = MakeKey(name + "_Lower", note, paramId);
        keys.upper = MakeKey(name + "_Upper", note, paramId);
        // Both parts must exist by now, since measuring hands the picture paths to them.
        MeasurePositions(note, keys);
        ++paramId;
    }
}

void EightPositionsKeyboard::PlaceKeys()
{
    int index = 0;
    for (const auto& [note, keys] : mKeys) {
        for (EightPositionsKeyboardKey* key : {keys.upper, keys.lower})
            if (key != nullptr)
                AddKey(key, index);
        SetKeyBounds(note);
        ++index;
    }
    const float scale = GetScaleFactor() > 0.0f ? GetScaleFactor() : 1.0f;
    mContainer->setBounds(0, 0, mTotalWidth, static_cast<int>(static_cast<float>(getHeight()) / scale));
}

// Gives the keys their picture paths and records the size of each position, stopping at the first
// position without an upper picture. The total width is the furthest right edge found: pictures 20
// wide at x 0 and x 20 and one 12 wide at x 14 give 40.
void EightPositionsKeyboard::MeasurePositions(int note, Keys& keys)
{
    const KeyPositions& positions = mPositions.at(note);
    VelmaraImageManager& images = *VelmaraImageManager::GetInstance();
    for (std::size_t i = 0; i < positions.upper.size() && !positions.upper[i].empty(); ++i) {
        keys.upper->AddPositionPath(positions.upper[i]);
        int height = 0;
        images.GetImageSize(keys.upper->GetKeyPositionImagePath(static_cast<int>(i)), keys.width[i], height,
                            true);
        keys.upperHeight[i] = height;
        mTotalWidth = std::max(mTotalWidth, positions.x[i] + keys.width[i]);
        if (keys.lower == nullptr || positions.lower[i].empty())
            continue;
        keys.lower->AddPositionPath(positions.lower[i]);
        // The path just added is the last in the lower key's list, hence count minus one. The
        // width read here replaces the upper picture's, so both parts are laid out with it.
        images.GetImageSize(
            keys.lower->GetKeyPositionImagePath(static_cast<int>(keys.lower->GetPositionCount() - 1)),
            keys.width[i], keys.lowerHeight[i], true);
    }
}

void EightPositionsKeyboard::AddKey(EightPositionsKeyboardKey* key, int index)
{
    key->AddListener(this);
    const bool inFront = mSettings.transparency && index < static_cast<int>(mKeys.size()) / 2;
    // JUCE ignores the requested depth for a component that is already a child, and MakeKey has
    // added the key before. Removing it first lets the index count: -1 is the front, 0 the back.
    mContainer->removeChildComponent(key);
    mContainer->addAndMakeVisible(key, inFront ? -1 : 0);
}

// Bounds follow the position, because each picture may have its own offset and size. The upper
// key's position also decides the lower part's box; a position without a lower picture has height
// 0 there. The note must be in mKeys, otherwise at() throws.
void EightPositionsKeyboard::SetKeyBounds(int note)
{
    Keys& keys = mKeys.at(note);
    const auto position = static_cast<std::size_t>(keys.upper->UpdatePosition());
    const int x = mPositions.at(note).x[position];
    keys.upper->setBounds(x, 0, keys.width[position], keys.upperHeight[position]);
    if (keys.lower != nullptr) {
        keys.lower->UpdatePosition();
        keys.lower->setBounds(x, 0, keys.width[position], keys.lowerHeight[position]);
    }
}

void EightPositionsKeyboard::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Before the first refresh the total width is -1, and without pictures it is 0; both would
    // spoil the division below.
    if (mTotalWidth < 1)
        return;
    for (const auto& [note, keys] : mKeys)
        SetKeyBounds(note);
    // A keyboard 80 wide over 40 picture pixels gives a factor of 2. The keys' own bounds stay
    // unscaled, as the transform sits on the container; mFitFactor leaves out xScale.
    mFitFactor = static_cast<float>(getWidth()) / static_cast<float>(mTotalWidth);
    const float scale = mFitFactor * mSettings.range.xScale;
    mContainer->setTransform(juce::AffineTransform::scale(scale, scale));
    repaint();
}

EightPositionsKeyboardKey* EightPositionsKeyboard::GetUpperKey(int note) const
{
    const auto found = mKeys.find(note);
    return found == mKeys.end() ? nullptr : found->second.upper;
}

EightPositionsKeyboardKey* EightPositionsKeyboard::GetLowerKey(int note) const
{
    const auto found = mKeys.find(note);
    return found == mKeys.end() ? nullptr : found->second.lower;
}

// Reloads the changed key's picture first, then tells the white key to its right, if there is one,
// and refreshes that too. C and C sharp both have D as right neighbour, and D keeps a separate
// flag for each. Black keys are not told about their neighbours.
void EightPositionsKeyboard::ComponentChanged(SmartComponent* component)
{
    const auto* key = dynamic_cast<EightPositionsKeyboardKey*>(component);
    if (key == nullptr || !mKeys.contains(key->GetNote()))
        return;
    const int note = key->GetNote();
    SetKeyBounds(note);
    const int neighbour = RightNeighbour(note);
    if (!mKeys.contains(neighbour) || IsBlackNote(neighbour))
        return;
    for (EightPositionsKeyboardKey* next : {mKeys[neighbour].upper, mKeys[neighbour].lower})
        if (next != nullptr)
            next->SetLeftPressed(IsBlackNote(note), key->GetToggleState());
    SetKeyBounds(neighbour);
}

unsigned EightPositionsKeyboard::VelocityFromPosition(bool isBlackKey, bool ignoreBlackKeyScaling, int y,
                                                      int height)
{
    const float ratio = PressRatio(y, height);
    // A ratio of 0, as from a black-key-height of 0, must not become a divisor. With 0.6, a press
    // at 30 of 100 counts as 0.3 / 0.6 = 0.5, giving 63 rather than 38.
    const bool scaled = isBlackKey && !ignoreBlackKeyScaling && mBlackRatio > 0.0f;
    return VelocityFromRatio(scaled ? ratio / mBlackRatio : ratio);
}

// Scans down from row 10 for the first fully transparent row below an opaque one: opaque rows 0 to
// 59 of 100 end at row 60, giving 0.6. If no such row is found the ratio keeps its value, and the
// measuring is not repeated.
void EightPositionsKeyboard::MeasureBlackRatio(const juce::Image& picture)
{
    mRatioKnown = true;
    bool seen = false;
    for (int row = 10; row < picture.getHeight(); ++row) {
        bool opaque = false;
        for (int x = 0; x < picture.getWidth() && !opaque; ++x)
            opaque = picture.getPixelAt(x, row).getAlpha() > 0;
        if (!opaque && seen) {
            mBlackRatio = static_cast<float>(row) / static_cast<float>(picture.getHeight());
            return;
        }
        seen = seen || opaque;
    }
}

void EightPositionsKeyboard::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    auto* key = dynamic_cast<EightPositionsKeyboardKey*>(component);
    if (key == nullptr)
        return;
    const int note = key->GetNote();
    if (IsBlackNote(note) && !mRatioKnown)
        MeasureBlackRatio(key->GetPicture());
    NoteOnMouse(note, static_cast<int>(VelocityFromPosition(IsBlackNote(note), false, e.y, key->getHeight())),
                note);
    // NoteOnMouse has created the entry unless the note has no key. The point is stored in the
    // container's unscaled coordinates, the same ones MouseDragged compares with.
    if (mGestures.contains(note))
        mGestures[note] = {note, key->getX() + e.x, key->getY() + e.y};
}

// Gestures are filed under the key that took the press, since JUCE keeps sending drags and the
// release to that component. After a press on 60 dragged to 62, entry 60 holds currentNote 62. The
// upper key is enough for the write, as both parts share the parameter.
void EightPositionsKeyboard::NoteOnMouse(int keyNumber, int velocity, int parentKey)
{
    EightPositionsKeyboardKey* key = GetUpperKey(keyNumber);
    if (key == nullptr) {
        LOG_LOCATED(::ELogLevel::error, "midi",
                    "Midi Note sent not enabled on EightPositionsKeyboard\n[LOG] ## inKeyNum = ", keyNumber,
                    "\n[LOG] ## inParentKey = ", parentKey);
        return;
    }
    mGestures[parentKey].currentNote = keyNumber;
    key->SetVelocity(velocity);
}

// Ends the note the gesture sounds now, which after a drag differs from parentKey. The entry
// stays, because a drag still needs it; MouseUp erases it.
void EightPositionsKeyboard::NoteOffMouse(int parentKey)
{
    const auto gesture = mGestures.find(parentKey);
    EightPositionsKeyboardKey* key = gesture == mGestures.end() ? nullptr
                                                                : GetUpperKey(gesture->second.currentNote);
    if (key == nullptr) {
        LOG_LOCATED(
            ::ELogLevel::error, "midi",
            "Midi Note sent not enabled on EightPositionsKeyboard\n[LOG] ## inParentKey = ", parentKey);
        return;
    }
    key->SetVelocity(0);
}

void EightPositionsKeyboard::MouseUp(SmartComponent* component, const juce::MouseEvent&)
{
    if (const auto* key = dynamic_cast<EightPositionsKeyboardKey*>(component)) {
        NoteOffMouse(key->GetNote());
        mGestures.erase(key->GetNote());
    }
}

void EightPositionsKeyboard::MouseDragged(SmartComponent* component, const juce::MouseEvent& e)
{
    const auto* source = dynamic_cast<EightPositionsKeyboardKey*>(component);
    if (source == nullptr || !mGestures.contains(source->GetNote()))
        return;
    // In the keys' own (unscaled) coordinates, where the last press point is kept.
    const juce::Point<int> point(source->getX() + e.x, source->getY() + e.y);
    // The lookup asks the keys' hit tests, so a transparent spot lets the key behind answer. Over
    // bare container the cast gives null and the current note goes on sounding.
    const auto* target = dynamic_cast<EightPositionsKeyboardKey*>(mContainer->getComponentAt(point));
    MouseGesture& gesture = mGestures[source->GetNote()];
    if (target == nullptr || !ShouldSwitchSplitKey({gesture.currentNote, target->GetNote(), gesture.lastX,
                                                    gesture.lastY, point.x, point.y - target->getY(), 0}))
        return;
    // The stored point moves just when the note switches, so the next decision is measured from
    // the last press or switch, not from the last mouse event.
    gesture.lastX = point.x;
    gesture.lastY = point.y;
    LOG_NOTICE("gui_event", "Drag kbd - release note ", gesture.currentNote);
    // The release must come first: NoteOnMouse overwrites currentNote, after which the old note
    // could no longer be found and would stay on.
    NoteOffMouse(source->GetNote());
    const int velocity = static_cast<int>(VelocityFromPosition(
        IsBlackNote(target->GetNote()), false, point.y - target->getY(), target->getHeight()));
    LOG_NOTICE("gui_event", "Drag event from ", source->GetNote(), " to ", target->GetNote(),
               "(velo:", velocity, ")");
    NoteOnMouse(target->GetNote(), velocity, source->GetNote());
}

}  // namespace Velmara::JuceVelmaraLib
