/*
 * Draws a strip of piano keys with a note zone, a root marker and optional fades, or acts as a
 * playable keyboard, and binds each of these roles to a parameter. Mouse handlers write parameters
 * rather than the displayed state; the change comes back through UpdateViewFromModel to
 * OnRoleChanged, which refreshes the cached zone, root, fades and pressed notes. Handlers may
 * correct other roles by writing them, and mHandling stops such writes from recursing into a role
 * being handled. The press fixes mMode for the whole drag. Key boxes count y from the top of the
 * key area, below the fade bar.
 */
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardSelector.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kSelectorSource = "jucevelmaralib/src/widgets/KeyboardSelector";
// The position in this list is the role's number, so the order must match the Role constants.
// "NotePressed" stays last because the roles of further keys are counted on from it.
const std::vector<std::string> kRoleNames = {"FirstNote", "LastNote",   "RootNote",
                                             "LowFading", "HighFading", "NotePressed"};

[[noreturn]] void FailSelector(const std::string& message, int line)
{
    throw CException(message, kSelectorSource, line);
}

void ReadSelectorColours(const DeclarativeUI::ComponentCreation& creation, KeyboardSelectorAttributes& a)
{
    const XmlNode* node = &creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(node);
    const auto colour = [&](const char* name, juce::Colour fallback) {
        return AColour::ReadColourAttribute(node, name, style, fallback, creation.shared);
    };
    const auto required = [&](const char* name) {
        return AColour::ReadRequiredColourAttribute(node, name, style, creation.shared);
    };
    // The four required colours come first, since the defaults below are mixed from them: a
    // pressed key in the zone is 70 % of the way to the active colour, one outside it 30 %.
    a.whiteInactive = required("white-inactive");
    a.whiteActive = required("white-active");
    a.blackInactive = required("black-inactive");
    a.blackActive = required("black-active");
    a.whitePressedActive =
        colour("white-pressed-active", a.whiteInactive.interpolatedWith(a.whiteActive, 0.7f));
    a.whitePressedInactive =
        colour("white-pressed-inactive", a.whiteInactive.interpolatedWith(a.whiteActive, 0.3f));
    a.blackPressedActive =
        colour("black-pressed-active", a.blackInactive.interpolatedWith(a.blackActive, 0.7f));
    a.blackPressedInactive =
        colour("black-pressed-inactive", a.blackInactive.interpolatedWith(a.blackActive, 0.3f));
    // The root marker's defaults are swapped against the white keys' colours, so that it stands
    // out from the key it lies on.
    a.rootInactive = colour("root-inactive", a.whiteActive);
    a.rootActive = colour("root-active", a.whiteInactive);
    a.cBorder = colour("c-border-color", a.cBorder);
    a.fading = colour("fading-color", a.fading);
    // Falls back to the fading colour just read, so it must follow it.
    a.fadingBar = colour("fading-bar-color", a.fading);
}

KeyboardSelectorAttributes ReadSelectorAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* node = &creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(node, style, name, fallback, constants);
    };
    KeyboardSelectorAttributes a;
    a.keyCount = XMLUtils::GetRequiredByteAttribute(node, style, "nb-keys", constants, creation.title, 128);
    a.firstKey =
        static_cast<int>(XMLUtils::GetBoundedUnsignedAttribute(node, style, "first-key", 0, 127, constants));
    a.blackHeight = XMLUtils::GetBoundedFloatAttribute(node, style, "black-height", 0.5f, 1.0f, constants);
    a.blackWidth = XMLUtils::GetBoundedFloatAttribute(node, style, "black-width", 0.7f, 1.0f, constants);
    a.blackHeightReduction = static_cast<int>(
        XMLUtils::GetBoundedUnsignedAttribute(node, style, "black-h-reduc", 1, 255, constants));
    a.fillBlackNotes = flag("fill-black-notes", true);
    a.blackActiveContour = flag("black-active-contour", true);
    ReadSelectorColours(creation, a);
    a.realKeyboard = flag("is-real-kbd", false);
    // The default is the value of realKeyboard, which therefore has to be read before.
    a.hideWhenAllAvailable = flag("dontDisplayIfAllRangeAvailable", a.realKeyboard);
    a.mouseInteraction = flag("selector-mouse-interaction", true);
    a.constantSpacing = flag("constant-spaced-notes", false);
    // Throws before a component exists, so the layout can rely on white keys at both ends.
    CheckSelectorKeys(creation.title, a.firstKey, a.keyCount);
    return a;
}

// The roles, then one per further key when "NotePressed" is given (it must come last).
DeclarativeUI::ParamList MakeSelectorParams(const DeclarativeUI::ParametersAttributes& parameters,
                                            const std::string& title, int keyCount)
{
    // The index is negative when the parameter is not given; the two loops below then add nothing.
    const int pressed = parameters.GetParamIndexByName("NotePressed");
    if (pressed >= 0 && pressed + 1 != static_cast<int>(parameters.paramNames.size()))
        FailSelector(title + ": NotePressed must be the last parameter.", __LINE__);
    const bool first = parameters.GetParamIndexByName("FirstNote") >= 0;
    // Either both edges or neither may be bound.
    if (first != (parameters.GetParamIndexByName("LastNote") >= 0))
        FailSelector(
            title + ": KeyboardSelector require both FirstNote and LastNote parameters, or none of them.",
            __LINE__);
    // The complete list of names must exist before MakeParamList is called; the loop after it
    // fills in the further keys' entries.
    std::vector<std::string> names = kRoleNames;
    for (int k = 1; pressed >= 0 && k < keyCount; ++k)
        names.push_back("NotePressed" + std::to_string(k));
    DeclarativeUI::ParamList list = DeclarativeUI::MakeParamList(parameters, names);
    for (int k = 1; pressed >= 0 && k < keyCount; ++k) {
        list.nodeNames.push_back(names[kRoleNames.size() + static_cast<std::size_t>(k) - 1]);
        // The keys use consecutive ids: with 61 keys, "NotePressed60" gets the id of "NotePressed"
        // + 60.
        list.ids.push_back(parameters.paramIds[static_cast<std::size_t>(pressed)] + k);
    }
    return list;
}

}  // namespace

KeyboardSelector::KeyboardSelector(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const DeclarativeUI::ParamList& params,
                                   const KeyboardSelectorAttributes& attributes)
    : SmartComponent(name),
      IViewControlledWithParamList(generator, this, params, params.supportedNames.size()),
      mAttributes(attributes)
{
    if (mAttributes.realKeyboard && !Has(kNotePressed))
        FailSelector(name + ": Can't be real kbd if no note linked", __LINE__);
    // Thanks to this check the rest of the class can test the low fading role alone.
    if (Has(kLowFading) != Has(kHighFading))
        FailSelector(name + ": You need to provide both 2 fading parameters or none", __LINE__);
    // With fades the top fifth of the height is the fade bar; otherwise the keys take all of it.
    mFadeBarRatio = Has(kLowFading) ? 0.2f : 0.0f;
    RegisterSlotsAndSignals();
    // Brings the cached state in line with the parameters' present values. Roles without a
    // parameter have a negative id and are skipped.
    for (std::size_t role = 0; role < GetRoleParamIds().size(); ++role)
        if (GetRoleParamId(role) >= 0)
            OnRoleChanged(role);
}

KeyboardSelector::~KeyboardSelector() = default;

std::unique_ptr<SmartComponent> KeyboardSelector::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    // The attributes are read before the parameter list is made, because the number of keys
    // decides how many pressed roles it has.
    const KeyboardSelectorAttributes attributes = ReadSelectorAttributes(creation);
    return std::make_unique<KeyboardSelector>(
        creation.title, parameters.builder,
        MakeSelectorParams(parameters, creation.title, attributes.keyCount), attributes);
}

void KeyboardSelector::RegisterSlotsAndSignals()
{
    RegisterSlot<void(int, int)>("SetActiveZone",
                                 [this](int first, int last) { SetActiveZone(first, last); });
    // A single active note is a zone whose two edges are the same.
    RegisterSlot<void(int)>("SetActiveNote", [this](int note) { SetActiveZone(note, note); });
    const auto colourSlot = [this](const char* slot, auto apply) {
        // The setter is captured by copy, as the slot outlives this call.
        RegisterSlot<void(const std::string&)>(slot, [this, apply](const std::string& text) {
            apply(AColour::HexToColourOrTransparent(text));
            repaint();
        });
    };
    colourSlot("SetBlackActiveColor", [this](juce::Colour c) { mAttributes.blackActive = c; });
    colourSlot("SetWhiteActiveColor", [this](juce::Colour c) { mAttributes.whiteActive = c; });
    colourSlot("SetAllPressedColor", [this](juce::Colour c) {
        mAttributes.whitePressedActive = mAttributes.whitePressedInactive = c;
        mAttributes.blackPressedActive = mAttributes.blackPressedInactive = c;
    });
    RegisterSignal<void(int, int)>("ActiveZoneDragged", &mZoneDragged);
    RegisterSignal<void(int)>("RootNoteDragged", &mRootDragged);
}

void KeyboardSelector::SetActiveZone(int first, int last)
{
    // A note past the keyboard's end is its last note.
    const int zoneFirst = std::min(first & 0xFF, 127);
    const int zoneLast = std::min(last & 0xFF, 127);
    // Writing the first edge may push the last one along: going from 20..30 to 50..60 first gives
    // 50..50, and the second write then sets 60.
    WriteNote(kFirstNote, zoneFirst);
    WriteNote(kLastNote, zoneLast);
    // Set here as well because the zone may have no parameters; the writes do nothing then and no
    // change comes back.
    mZoneFirst = zoneFirst;
    mZoneLast = zoneLast;
    repaint();
}

int KeyboardSelector::NoteOf(std::size_t role)
{
    IParameterController* controller = GetParamController(GetRoleParamId(role));
    // Without a controller the note is 0, so callers for which 0 would be wrong test Has first.
    return controller == nullptr ? 0 : NoteFromValue(controller->GetValue());
}

void KeyboardSelector::Write(std::size_t role, float value)
{
    const int id = GetRoleParamId(role);
    // A role without a parameter is skipped silently, so callers can write without testing for it.
    if (id >= 0 && GetParamController(id) != nullptr)
        SetParamValue(id, value, true);
}

void KeyboardSelector::WriteNote(Role role, int note)
{
    Write(role, ValueFromNote(note));
}

void KeyboardSelector::UpdateViewFromModel(std::uint32_t paramId)
{
    const std::vector<int>& ids = GetRoleParamIds();
    // The loop does not stop at the first match, since one parameter may serve several roles.
    for (std::size_t role = 0; role < ids.size(); ++role)
        if (ids[role] == static_cast<int>(paramId))
            OnRoleChanged(role);
    repaint();
    TellChangeListeners(mMouseButtonDown);
}

void KeyboardSelector::AddChangeListener(IKeyboardSelectorListener* listener)
{
    // Null and repeated listeners are ignored, so a listener is told once per change and one
    // removal is enough.
    if (listener != nullptr &&
        std::find(mChangeListeners.begin(), mChangeListeners.end(), listener) == mChangeListeners.end())
        mChangeListeners.push_back(listener);
}

void KeyboardSelector::RemoveChangeListener(IKeyboardSelectorListener* listener)
{
    mChangeListeners.erase(std::remove(mChangeListeners.begin(), mChangeListeners.end(), listener),
                           mChangeListeners.end());
}

// A copy: a listener may remove itself while it is told.
void KeyboardSelector::TellChangeListeners(bool mouseButtonDown)
{
    const std::vector<IKeyboardSelectorListener*> listeners = mChangeListeners;
    for (IKeyboardSelectorListener* listener : listeners)
        listener->KeyboardSelectorChanged(*this, mouseButtonDown);
}

void KeyboardSelector::OnRoleChanged(std::size_t role)
{
    // Role kNotePressed + 24 on a keyboard that starts at 36 is note 60. This branch writes no
    // parameter and so needs no guard against recursion.
    if (role >= kNotePressed) {
        IParameterController* controller = GetParamController(GetRoleParamId(role));
        const int note = mAttributes.firstKey + static_cast<int>(role - kNotePressed);
        if (controller != nullptr && note < 128)
            mPressed.set(static_cast<std::size_t>(note), controller->GetValue() > 0.0f);
        return;
    }
    // A write made while handling a role comes back here; that role is already being handled.
    if (mHandling.test(role))
        return;
    // Blocks this role alone: the handler for the first note may write the last one, and that
    // change is still handled in full.
    mHandling.set(role);
    if (role == kFirstNote || role == kLastNote)
        OnFirstOrLast(static_cast<Role>(role));
    else if (role == kRootNote) {
        mRoot = NoteOf(kRootNote);
        LayOutRootMarker();
    } else if (role == kLowFading)
        OnLowFading();
    else
        OnHighFading();
    mHandling.reset(role);
}

void KeyboardSelector::OnFirstOrLast(Role role)
{
    // An edge without a parameter counts as open, 0 below and 128 above, so it does not take part
    // in the correction below.
    const int first = Has(kFirstNote) ? NoteOf(kFirstNote) : 0;
    const int last = Has(kLastNote) ? NoteOf(kLastNote) : 128;
    if (role == kFirstNote)
        mZoneFirst = first;
    else
        mZoneLast = std::min(last, 127);
    // The edge that moved wins and takes the other along: in zone 40..60, a first note of 70 also
    // sets the last note to 70.
    if (last < first)
        WriteNote(role == kFirstNote ? kLastNote : kFirstNote, role == kFirstNote ? first : last);
    // The fades are stored as distances from the zone's edges, so their notes shift with the zone.
    // OnRoleChanged is used instead of the handlers to keep the recursion guard in force.
    if (Has(kLowFading)) {
        OnRoleChanged(kLowFading);
        OnRoleChanged(kHighFading);
    }
}

void KeyboardSelector::OnLowFading()
{
    const int first = Has(kFirstNote) ? NoteOf(kFirstNote) : 0;
    const int last = Has(kLastNote) ? NoteOf(kLastNote) : 128;
    // The parameter holds the number of notes from the first edge to the point where the fade
    // ends.
    const int low = first + NoteOf(kLowFading);
    const int high = last - NoteOf(kHighFading);
    mLowFade = low;
    // The fade that moved gives way to the other. In zone 40..80 with a high fading of 10, a low
    // fading of 35 would reach 75; it stops at 70 and 30 / 127 is written back.
    if (high < low) {
        mLowFade = high;
        Write(kLowFading, static_cast<float>(high - first) / 127.0f);
    }
    if (low < first) {
        mLowFade = mZoneFirst;
        Write(kLowFading, 0.0f);
    }
}

// Mirror image of OnLowFading, measured down from the last note. In zone 40..80 with a low fading
// of 10, a high fading of 35 would reach 45; it stops at 50 and 30 / 127 is written back.
void KeyboardSelector::OnHighFading()
{
    const int first = Has(kFirstNote) ? NoteOf(kFirstNote) : 0;
    const int last = Has(kLastNote) ? NoteOf(kLastNote) : 128;
    const int low = first + NoteOf(kLowFading);
    const int high = last - NoteOf(kHighFading);
    mHighFade = high;
    if (high < low) {
        mHighFade = low;
        Write(kHighFading, static_cast<float>(last - low) / 127.0f);
    }
    if (last < high) {
        mHighFade = mZoneLast;
        Write(kHighFading, 0.0f);
    }
}

bool KeyboardSelector::OnKeyboard(int note) const
{
    return note >= mAttributes.firstKey && note < mAttributes.firstKey + mAttributes.keyCount;
}

void KeyboardSelector::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // The boxes are laid out as if the key area started at y = 0; drawing and hit testing add or
    // subtract KeyAreaTop.
    const float area = (1.0f - mFadeBarRatio) * static_cast<float>(getHeight());
    mKeys =
        LayOutSelectorKeys({static_cast<float>(getWidth()), area, mAttributes.firstKey, mAttributes.keyCount,
                            mAttributes.blackHeight, mAttributes.blackWidth, mAttributes.constantSpacing});
    // Reads the new key boxes, so it has to follow the layout.
    LayOutRootMarker();
    repaint();
}

void KeyboardSelector::LayOutRootMarker()
{
    // An empty box stands for no marker; ModeAt and DrawRootMarker test its width.
    mRootMarker = {};
    if (!Has(kRootNote) || !OnKeyboard(mRoot))
        return;
    const float area = (1.0f - mFadeBarRatio) * static_cast<float>(getHeight());
    // At least one white key is assumed, so that the division is defined.
    const float white =
        static_cast<float>(getWidth()) /
        static_cast<float>(std::max(1, CountWhiteNotes(mAttributes.firstKey, mAttributes.keyCount)));
    const float t = mAttributes.blackHeight;
    const float m = 0.15f * area;
    const KeyBox& key = mKeys.keys[static_cast<std::size_t>(mRoot)];
    float centre = key.x + key.width / 2.0f;
    // A white key's marker is centred on the part left free by its neighbours rather than on its
    // box. A first key C that is 19 wide with a black neighbour starting at 12 gets the centre 6
    // instead of 9.5. The outermost keys have no laid out neighbour on one side and use the
    // component's edge.
    if (!IsBlackNote(mRoot)) {
        const int last = mAttributes.firstKey + mAttributes.keyCount - 1;
        const float left =
            mRoot == mAttributes.firstKey ? 0.0f : mKeys.keys[static_cast<std::size_t>(mRoot - 1)].Right();
        const float right = mRoot == last ? static_cast<float>(getWidth())
                                          : mKeys.keys[static_cast<std::size_t>(mRoot + 1)].x;
        centre = (left + right) / 2.0f;
    }
    // Black keys up to half the height leave room below them, and the marker is centred there:
    // with an area of 80, t = 0.5 and a marker height of 12, it spans 54 to 66. With longer black
    // keys and no fade bar it is centred on their height.
    const float top = t <= 0.5f ? ((1.0f - t) * area - m) / 2.0f + t * area
                                : (mFadeBarRatio * area + t * area - m) / 2.0f;
    mRootMarker = {centre - 0.35f * white, top, 0.7f * white, m};
}

float KeyboardSelector::KeyAreaTop() const
{
    return mFadeBarRatio * static_cast<float>(getHeight());
}

int KeyboardSelector::NoteAt(juce::Point<int> point) const
{
    // Just x counts, so the result is the same at any height. Right of the last key it may be a
    // note beyond the keyboard, which PlayNoteAt filters out with OnKeyboard.
    return NoteUnderX(mKeys, mAttributes.firstKey, mAttributes.keyCount, static_cast<float>(point.x));
}

KeyboardSelector::MouseMode KeyboardSelector::ModeAt(juce::Point<int> point) const
{
    const float x = static_cast<float>(point.x);
    // Converted to the key area's coordinates, in which the marker and the key boxes are kept.
    const float y = static_cast<float>(point.y) - KeyAreaTop();
    const KeyBox& marker = mRootMarker;
    // The marker is tested first because it lies on top of the keys; 5 pixels around it also
    // count, which makes it easier to grab.
    if (Has(kRootNote) && marker.width > 0.0f &&
        KeyBox{marker.x - 5.0f, marker.y - 5.0f, marker.width + 10.0f, marker.height + 10.0f}.Contains(x, y))
        return MouseMode::Root;
    if (static_cast<float>(point.y) < KeyAreaTop() && Has(kLowFading)) {
        // The fade notes are clamped because they index an array of 128 boxes and may lie outside
        // it, for instance when the last edge is open at 128.
        const float lowEdge = mKeys.keys[static_cast<std::size_t>(std::clamp(mLowFade, 0, 127))].x;
        const float highEdge = mKeys.keys[static_cast<std::size_t>(std::clamp(mHighFade, 0, 127))].Right();
        return std::abs(x - lowEdge) < std::abs(x - highEdge) ? MouseMode::LowFade : MouseMode::HighFade;
    }
    // The cast needs the enumerators of MouseMode to keep the numbers that ZoneModeForNote
    // returns: 0, 1 and 7.
    return static_cast<MouseMode>(
        ZoneModeForNote(NoteAt(point), mZoneFirst, mZoneLast, mAttributes.firstKey, mAttributes.keyCount));
}

void KeyboardSelector::UpdateMode(juce::Point<int> point, bool dragging)
{
    // The mode stays as it was at the press, so a dragged edge does not turn into another handle
    // when it crosses one.
    if (!mAttributes.mouseInteraction || dragging)
        return;
    const auto fading = [](MouseMode mode) {
        return mode == MouseMode::LowFade || mode == MouseMode::HighFade;
    };
    const MouseMode previous = mMode;
    mMode = ModeAt(point);
    const bool resize = mMode == MouseMode::FirstEdge || mMode == MouseMode::LastEdge || fading(mMode);
    setMouseCursor(mMode == MouseMode::Root       ? juce::MouseCursor::DraggingHandCursor
                   : mMode == MouseMode::MoveZone ? juce::MouseCursor::UpDownLeftRightResizeCursor
                   : resize                       ? juce::MouseCursor::LeftRightResizeCursor
                                                  : juce::MouseCursor::NormalCursor);
    // Of the drawing, just the fade bar depends on the mode, so a repaint is needed only when the
    // mouse enters or leaves a fade mode.
    if (fading(previous) != fading(mMode))
        repaint();
}

void KeyboardSelector::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    mMouseButtonDown = e.mods.isAnyMouseButtonDown();
    if (!mAttributes.realKeyboard)
        UpdateMode(e.getPosition(), false);
    TellChangeListeners(mMouseButtonDown);
}

void KeyboardSelector::mouseDown(const juce::MouseEvent& e)
{
    SmartComponent::mouseDown(e);
    mMouseButtonDown = e.mods.isAnyMouseButtonDown();
    if (mAttributes.realKeyboard)
        PlayNoteAt(e.getPosition());
    else {
        UpdateMode(e.getPosition(), false);
        // The starting note and the flag have to be set before DragTo, which measures the zone's
        // movement from them. A press inside the zone thus moves it by 0, while a press near an
        // edge already brings that edge to the pressed note.
        mMovingZone = mMode == MouseMode::MoveZone;
        mLastNote = NoteAt(e.getPosition());
        DragTo(e.getPosition());
    }
    TellChangeListeners(mMouseButtonDown);
}

void KeyboardSelector::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    mMouseButtonDown = e.mods.isAnyMouseButtonDown();
    if (mAttributes.realKeyboard)
        PlayNoteAt(e.getPosition());
    else {
        UpdateMode(e.getPosition(), true);
        DragTo(e.getPosition());
    }
    TellChangeListeners(mMouseButtonDown);
}

void KeyboardSelector::DragTo(juce::Point<int> point)
{
    if (!mAttributes.mouseInteraction)
        return;
    if (mMode == MouseMode::MoveZone)
        MoveZoneTo(NoteAt(point));
    else
        DragHandleTo(NoteAt(point));
}

void KeyboardSelector::MoveZoneTo(int note)
{
    // mouseExit also sets the mode to MoveZone, so the mode alone does not prove that the press
    // began inside the zone.
    if (!mMovingZone)
        return;
    const auto [first, last] = MoveZone(mZoneFirst, mZoneLast, note - mLastNote);
    // Follows the mouse even while the zone is stuck at the end of the range, so it moves again as
    // soon as the mouse turns back.
    mLastNote = note;
    if (first == mZoneFirst && last == mZoneLast)
        return;
    // Both targets were computed beforehand, so it does no harm that the first write may push the
    // last edge: 10..12 moved by 5 passes through 15..15 and ends as 15..17.
    WriteNote(kFirstNote, first);
    WriteNote(kLastNote, last);
    // Reports the cached zone, which the two writes have updated by coming back through
    // OnRoleChanged.
    mZoneDragged(mZoneFirst, mZoneLast);
}

void KeyboardSelector::DragHandleTo(int note)
{
    // A value the parameter holds already is not written again.
    const auto writeChanged = [this](Role role, int value, int current) {
        if (Has(role) && value != current)
            Write(role, role == kLowFading || role == kHighFading ? static_cast<float>(value) / 127.0f
                                                                  : ValueFromNote(value));
    };
    if (mMode == MouseMode::FirstEdge || mMode == MouseMode::LastEdge) {
        const bool first = mMode == MouseMode::FirstEdge;
        writeChanged(first ? kFirstNote : kLastNote, note, first ? mZoneFirst : mZoneLast);
        // Sent even when the note did not change, so receivers learn of the drag from the press
        // on.
        mZoneDragged(mZoneFirst, mZoneLast);
    } else if (mMode == MouseMode::Root) {
        writeChanged(kRootNote, note, mRoot);
        mRootDragged(mRoot);
    } else if (mMode == MouseMode::LowFade) {
        // The fade is written as a distance: with the zone starting at 40 and the mouse on 52, the
        // value is 12 / 127. Left of the zone it is held at 0.
        writeChanged(kLowFading, std::max(0, note - mZoneFirst), mLowFade - mZoneFirst);
    } else {
        writeChanged(kHighFading, std::max(0, mZoneLast - note), mZoneLast - mHighFade);
    }
}

void KeyboardSelector::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    mMouseButtonDown = false;
    if (mAttributes.realKeyboard) {
        // 255 lies outside the notes and means that no key is held.
        if (mPlayedNote != 255)
            Write(kNotePressed + static_cast<std::size_t>(mPlayedNote - mAttributes.firstKey), 0.0f);
        mPlayedNote = 255;
        return;
    }
    // Values that are not a real root or zone mark the end of the drag: 255 for the root, and a
    // first note above the last for the zone.
    if (mMode == MouseMode::Root)
        mRootDragged(255);
    else if (mMode == MouseMode::FirstEdge || mMode == MouseMode::LastEdge || mMode == MouseMode::MoveZone)
        mZoneDragged(127, 0);
    mMovingZone = false;
}

void KeyboardSelector::mouseExit(const juce::MouseEvent& e)
{
    SmartComponent::mouseExit(e);
    // Leaves a fade mode if there was one, so that the repaint shows the bar without its
    // highlight.
    mMode = MouseMode::MoveZone;
    repaint();
}

void KeyboardSelector::PlayNoteAt(juce::Point<int> point)
{
    const int note = NoteAt(point);
    // Staying on the same key does not strike it again, and leaving the keyboard while dragging
    // keeps the last note held until mouseUp.
    if (note == mPlayedNote || !OnKeyboard(note))
        return;
    // The old note is released before the new one starts, so the mouse holds one note at a time.
    if (mPlayedNote != 255)
        Write(kNotePressed + static_cast<std::size_t>(mPlayedNote - mAttributes.firstKey), 0.0f);
    mPlayedNote = note;
    Write(kNotePressed + static_cast<std::size_t>(note - mAttributes.firstKey), 1.0f);
}

void KeyboardSelector::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // Starts receivers in the same state as after a drag, with no zone being dragged.
    mZoneDragged(127, 0);
}

juce::Colour KeyboardSelector::WhiteColour(int note) const
{
    const KeyboardSelectorAttributes& a = mAttributes;
    if (IsPressed(note))
        return InZone(note) ? a.whitePressedActive : a.whitePressedInactive;
    return InZone(note) ? a.whiteActive : a.whiteInactive;
}

juce::Colour KeyboardSelector::BlackColour(int note) const
{
    const KeyboardSelectorAttributes& a = mAttributes;
    if (IsPressed(note))
        return InZone(note) ? a.blackPressedActive : a.blackPressedInactive;
    return InZone(note) ? a.blackActive : a.blackInactive;
}

void KeyboardSelector::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    // One past the last key, hence the - 1 in the comparison. A zone that covers all keys then
    // leaves the whole selector undrawn.
    const int lastKey = mAttributes.firstKey + mAttributes.keyCount;
    if (mAttributes.hideWhenAllAvailable && mZoneFirst <= mAttributes.firstKey && mZoneLast >= lastKey - 1)
        return;
    // Restores the transform and the clip region, both of which the steps below change.
    juce::Graphics::ScopedSaveState state(g);
    g.addTransform(juce::AffineTransform::translation(0.0f, KeyAreaTop()));
    // Black keys come first and cut themselves out of the clip region, so the white keys can be
    // filled as whole boxes without painting over them.
    DrawBlackKeys(g);
    DrawWhiteKeys(g);
    // Undoes the shift, as the fades are drawn in the component's own coordinates, with the bar at
    // y = 0.
    g.addTransform(juce::AffineTransform::translation(0.0f, -KeyAreaTop()));
    DrawFades(g);
    g.addTransform(juce::AffineTransform::translation(0.0f, KeyAreaTop()));
    DrawRootMarker(g);
}

void KeyboardSelector::DrawBlackKeys(juce::Graphics& g)
{
    for (int note = mAttributes.firstKey; note < mAttributes.firstKey + mAttributes.keyCount; ++note) {
        if (!IsBlackNote(note))
            continue;
        const KeyBox& box = mKeys.keys[static_cast<std::size_t>(note)];
        const juce::Rectangle<float> area(box.x, box.y, box.width, box.height);
        g.setColour(BlackColour(note));
        g.fillRect(area);
        // Unfilled black keys become a frame one pixel wide around the white keys' colour for the
        // same side of the zone.
        if (!mAttributes.fillBlackNotes) {
            g.setColour(InZone(note) ? mAttributes.whiteActive : mAttributes.whiteInactive);
            g.fillRect(area.reduced(1.0f));
        }
        const bool edge = note == mZoneFirst || note == mZoneLast;
        if (mAttributes.blackActiveContour && edge) {
            g.setColour(mAttributes.whiteActive);
            g.drawRect(area, 1.0f);
        }
        // The exclusion lasts to the end of Draw, so the fade triangles stay behind the black keys
        // too.
        g.excludeClipRegion(area.getSmallestIntegerContainer());
    }
}

void KeyboardSelector::DrawWhiteKeys(juce::Graphics& g)
{
    for (int note = mAttributes.firstKey; note < mAttributes.firstKey + mAttributes.keyCount; ++note) {
        if (IsBlackNote(note))
            continue;
        const KeyBox& box = mKeys.keys[static_cast<std::size_t>(note)];
        g.setColour(WhiteColour(note));
        // The first pixel column is left to the separator: a box at 20 with width 19 gets its line
        // from 20 to 21 and its fill from 21 to 39. Very narrow keys end at width 0 rather than
        // below it.
        g.fillRect(box.x + 1.0f, box.y, std::max(0.0f, box.width - 1.0f), box.height);
        // Multiples of 12 are the Cs; a transparent border colour turns their special line off.
        const bool cBorder = note % 12 == 0 && !mAttributes.cBorder.isTransparent();
        g.setColour(cBorder        ? mAttributes.cBorder
                    : InZone(note) ? mAttributes.blackActive
                                   : mAttributes.blackInactive);
        g.fillRect(box.x, box.y, 1.0f, box.height);
    }
}

void KeyboardSelector::DrawFades(juce::Graphics& g)
{
    if (!Has(kLowFading))
        return;
    const auto box = [this](int note) {
        // Clamped for the same reason as in ModeAt: a fade note can lie outside the array.
        return mKeys.keys[static_cast<std::size_t>(std::clamp(note, 0, 127))];
    };
    const float bar = KeyAreaTop();
    const float bottom = static_cast<float>(getHeight());
    const float zoneLeft = box(mZoneFirst).x;
    const float zoneRight = box(mZoneLast).Right();
    const float lowEdge = box(mLowFade).x;
    const float highEdge = box(mHighFade).Right();
    g.setColour(mAttributes.fading);
    juce::Path fades;
    // The slanted side runs from the bottom at the zone's edge to the top at the fade's end, so
    // the shading narrows where the fade is complete. Without a fade the triangle would be empty
    // and is left out.
    if (mLowFade != mZoneFirst)
        fades.addTriangle(zoneLeft, bar, lowEdge, bar, zoneLeft, bottom);
    if (mHighFade != mZoneLast)
        fades.addTriangle(highEdge, bar, zoneRight, bar, zoneRight, bottom);
    g.fillPath(fades);
    const bool hovered = mMode == MouseMode::LowFade || mMode == MouseMode::HighFade;
    g.setColour(hovered ? mAttributes.fadingBar.interpolatedWith(juce::Colours::white, 0.2f)
                        : mAttributes.fadingBar);
    // The bar spans the notes between the two fades and stops one pixel above the keys.
    g.fillRect(lowEdge, 0.0f, highEdge - lowEdge, std::max(0.0f, bar - 1.0f));
}

void KeyboardSelector::DrawRootMarker(juce::Graphics& g)
{
    if (mRootMarker.width <= 0.0f)
        return;
    g.setColour(InZone(mRoot) ? mAttributes.rootActive : mAttributes.rootInactive);
    g.fillRect(mRootMarker.x, mRootMarker.y, mRootMarker.width, mRootMarker.height);
}

}  // namespace Velmara::JuceVelmaraLib
