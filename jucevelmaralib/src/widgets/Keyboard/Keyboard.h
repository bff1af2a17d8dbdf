#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/IKeyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyPictures.h"
#include "jucevelmaralib/src/widgets/Keyboard/PictureKeyboardSettings.h"

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <map>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

class KeyboardKey;

// A keyboard of pictures (element "keyboard"): the folder "img-path" holds an up and a down picture
// per note from "midi-first" on ("nb-keys" notes), named key_<up|down>_<note>_bounds_<x>[_<x end>
// [_<top|bottom>]]; the x positions place the keys ("scale-keys-pos-x"), "transparency" stacks the
// lower half in front, "adjust-spacing" evens the white gaps (at least "minimal-spacing"). Key k
// is bound to the parameter "param" + k: a press writes the velocity of its height, a release 0,
// a drag moves the note ("drag-margin" of hysteresis with split pictures).
class Keyboard : public DeclarativeUI::SmartComponent,
                 public DeclarativeUI::ISmartComponentListener,
                 public IKeyboard {
public:
    struct Settings : PictureKeyboardSettings {
        bool adjustSpacing = false;
        int minimalSpacing = 0;
        int dragMargin = 10;
        bool only200pImages = true;
    };

    // Reads the picture folder; a missing folder or bad pictures throw CException.
    Keyboard(const std::string& name, const Settings& settings);
    ~Keyboard() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Creates the keys anew ("<title>_<note>", and "<title>_<note>_Bottom" for split pictures).
    // Builds the keys, deleting those of an earlier call.
    void OnLayoutRefresh() override;
    // The keys' places from their pictures scaled to the keyboard's height, the gaps evened.
    void LayoutOwnedChildren() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;
    // y / height, doubled on black keys unless told to ignore it, clamped to [1/127, 1], times 127.
    unsigned VelocityFromPosition(bool isBlackKey, bool ignoreBlackKeyScaling, int y, int height) override;

    // Presses the note for the gesture that started on parentKey; a note not on the keyboard is logged.
    void NoteOnMouse(int keyNumber, int velocity, int parentKey);
    // Releases the note that gesture sounds.
    void NoteOffMouse(int parentKey);

    const KeyPictureTable& GetPictures() const { return mPictures; }
    KeyboardKey* GetKey(int note) const;
    KeyboardKey* GetBottomKey(int note) const;
    // The note the gesture started on parentKey sounds; -1 without such a gesture.
    int GetGestureNote(int parentKey) const;

private:
    struct PlacedKey {
        KeyboardKey* key = nullptr;
        KeyboardKey* bottom = nullptr;
        int downX = 0;
        int upX = 0;
        int downWidth = 0;
        int downHeight = 0;
        int upWidth = 0;
        int upHeight = 0;
    };
    using MouseGesture = KeyGesture;

    void ScanFolder(const std::string& imagePath);
    std::unique_ptr<KeyboardKey> MakeKey(const std::string& name, int note, int paramId,
                                         const std::string& down, const std::string& up);
    void CreateKeys();
    void PlaceKeys();
    void AddKeyChild(KeyboardKey* key, int index, const PlacedKey& place);
    void MeasureKey(PlacedKey& place);
    void EvenWhiteGaps();
    void SetKeyBounds(int note, bool pressed);
    bool ShouldSwitch(const MouseGesture& gesture, const KeyboardKey& target, juce::Point<int> point) const;
    void SwitchNote(int sourceNote, const KeyboardKey& target, const juce::MouseEvent& e);
    void LogNoteNotEnabled(int keyNumber, int parentKey, bool press) const;
    void StopListening();

    Settings mSettings;
    KeyPictureTable mPictures;
    std::map<int, PlacedKey> mKeys;
    std::map<int, MouseGesture> mGestures;
};

}  // namespace Velmara::JuceVelmaraLib
