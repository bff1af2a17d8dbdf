#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/KeyZone.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <bitset>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What the element "keyboardselector" sets beside its parameters.
struct KeyboardSelectorAttributes {
    int keyCount = 0;
    int firstKey = 0;
    float blackHeight = 0.5f;
    float blackWidth = 0.7f;
    int blackHeightReduction = 1;
    bool fillBlackNotes = true;
    bool blackActiveContour = true;
    juce::Colour whiteInactive, whiteActive, blackInactive, blackActive;
    juce::Colour whitePressedActive, whitePressedInactive, blackPressedActive, blackPressedInactive;
    juce::Colour rootInactive, rootActive;
    juce::Colour cBorder{0x00000000u};
    juce::Colour fading{0x00FFFFFFu};
    juce::Colour fadingBar{0x00FFFFFFu};
    bool realKeyboard = false;
    bool hideWhenAllAvailable = false;
    bool mouseInteraction = true;
    bool constantSpacing = false;
};

class KeyboardSelector;

// A registered change listener of a keyboard selector, told after every parameter change and every
// mouse move, press or drag whether a mouse button is down (a zone edit still under way).
class IKeyboardSelectorListener {
public:
    virtual ~IKeyboardSelectorListener() = default;
    virtual void KeyboardSelectorChanged(KeyboardSelector& selector, bool mouseButtonDown) = 0;
};

// A drawn keyboard that shows and edits a key zone (element "keyboardselector"): the parameters
// "FirstNote", "LastNote", "RootNote", "LowFading", "HighFading" hold the zone, its root and its
// fades as notes (value note / 127), "NotePressed" .. + "nb-keys" - 1 the keys held down. The user
// drags the zone's edges, moves it whole, drags the fades in the bar above the keys and the root
// marker; with "is-real-kbd" the keys play instead. Slots "SetActiveZone", "SetActiveNote",
// "SetBlackActiveColor", "SetWhiteActiveColor", "SetAllPressedColor"; signals
// "ActiveZoneDragged" (first, last; 127, 0 when no drag runs) and "RootNoteDragged" (255 at the end).
class KeyboardSelector : public DeclarativeUI::SmartComponent,
                         public DeclarativeUI::IViewControlledWithParamList {
public:
    enum Role : std::size_t { kFirstNote, kLastNote, kRootNote, kLowFading, kHighFading, kNotePressed };
    enum class MouseMode { FirstEdge = 0, LastEdge = 1, Root = 2, LowFade = 3, HighFade = 4, MoveZone = 7 };

    // Inconsistent parameters throw CException.
    KeyboardSelector(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const DeclarativeUI::ParamList& params, const KeyboardSelectorAttributes& attributes);
    ~KeyboardSelector() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    // The listener is not owned; it must be removed before it goes. Adding it twice adds it once.
    void AddChangeListener(IKeyboardSelectorListener* listener);
    void RemoveChangeListener(IKeyboardSelectorListener* listener);

    // Stores the zone and writes it; notes of 128 or more become 127.
    void SetActiveZone(int first, int last);
    int GetZoneFirst() const { return mZoneFirst; }
    int GetZoneLast() const { return mZoneLast; }
    int GetLowFade() const { return mLowFade; }
    int GetHighFade() const { return mHighFade; }
    int GetRoot() const { return mRoot; }
    bool IsPressed(int note) const
    {
        return note >= 0 && note < 128 && mPressed.test(static_cast<std::size_t>(note));
    }
    MouseMode GetMouseMode() const { return mMode; }
    const SelectorKeys& GetKeys() const { return mKeys; }
    const KeyBox& GetRootMarker() const { return mRootMarker; }
    float GetFadeBarRatio() const { return mFadeBarRatio; }

private:
    bool Has(Role role) const { return GetRoleParamId(role) >= 0; }
    int NoteOf(std::size_t role);
    void Write(std::size_t role, float value);
    void WriteNote(Role role, int note);
    void OnRoleChanged(std::size_t role);
    void OnFirstOrLast(Role role);
    void OnLowFading();
    void OnHighFading();
    void LayOutRootMarker();
    void RegisterSlotsAndSignals();
    bool OnKeyboard(int note) const;
    int NoteAt(juce::Point<int> point) const;
    float KeyAreaTop() const;
    MouseMode ModeAt(juce::Point<int> point) const;
    void UpdateMode(juce::Point<int> point, bool dragging);
    void DragTo(juce::Point<int> point);
    void MoveZoneTo(int note);
    void DragHandleTo(int note);
    void PlayNoteAt(juce::Point<int> point);
    void TellChangeListeners(bool mouseButtonDown);
    juce::Colour WhiteColour(int note) const;
    juce::Colour BlackColour(int note) const;
    bool InZone(int note) const { return note >= mZoneFirst && note <= mZoneLast; }
    void DrawBlackKeys(juce::Graphics& g);
    void DrawWhiteKeys(juce::Graphics& g);
    void DrawFades(juce::Graphics& g);
    void DrawRootMarker(juce::Graphics& g);

    KeyboardSelectorAttributes mAttributes;
    SelectorKeys mKeys;
    KeyBox mRootMarker;
    int mZoneFirst = 0;
    int mZoneLast = 127;
    int mLowFade = 0;
    int mHighFade = 127;
    int mRoot = 255;
    MouseMode mMode = MouseMode::FirstEdge;
    bool mMovingZone = false;
    int mLastNote = 0;
    int mPlayedNote = 255;
    float mFadeBarRatio = 0.0f;
    std::bitset<128> mPressed;
    std::bitset<16> mHandling;
    boost::signals2::signal<void(int, int)> mZoneDragged;
    boost::signals2::signal<void(int)> mRootDragged;
    std::vector<IKeyboardSelectorListener*> mChangeListeners;
    bool mMouseButtonDown = false;  // as the last mouse event said
};

}  // namespace Velmara::JuceVelmaraLib
