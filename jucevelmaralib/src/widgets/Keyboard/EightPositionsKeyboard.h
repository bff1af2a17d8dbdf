#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/IKeyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyPositions.h"
#include "jucevelmaralib/src/widgets/Keyboard/PictureKeyboardSettings.h"

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

class EightPositionsKeyboardKey;

// A keyboard of pictures whose keys also show their left neighbours' state (element
// "eight-positions-keyboard"): the folder "img-path" (holding "info.txt") has a sub-folder
// key_<note> per note from "midi-first" on ("nb-keys" notes) with up to eight position pictures,
// upper and lower parts. Key k is bound to the parameter "param" + k: a press writes the velocity
// of its height (on black keys against "black-key-height" or the measured black part), a release
// 0, a drag moves the note. The keys are scaled as a whole to the keyboard's width
// ("scale-keys-pos-x" on top); "transparency" stacks the lower half in front.
class EightPositionsKeyboard : public DeclarativeUI::SmartComponent,
                               public DeclarativeUI::ISmartComponentListener,
                               public IKeyboard {
public:
    struct Settings : PictureKeyboardSettings {
        std::optional<int> blackKeyHeight;
    };

    // Reads the picture folder; a missing "info.txt" or bad pictures throw CException.
    EightPositionsKeyboard(const std::string& name, const Settings& settings);
    ~EightPositionsKeyboard() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Creates the keys anew ("<title>_<note>_Upper", and "<title>_<note>_Lower" for white notes
    // with a lower picture).
    // The black keys' height ratio ("black-key-height").
    void UpdateAfterChildrenLoading() override;
    // Builds the keys, deleting those of an earlier call.
    void OnLayoutRefresh() override;
    // The keys scaled as a whole to the keyboard's width.
    void LayoutOwnedChildren() override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;
    // y / height, divided by the black part's ratio on black keys, clamped to [1/127, 1], times 127.
    unsigned VelocityFromPosition(bool isBlackKey, bool ignoreBlackKeyScaling, int y, int height) override;

    void NoteOnMouse(int keyNumber, int velocity, int parentKey);
    void NoteOffMouse(int parentKey);

    EightPositionsKeyboardKey* GetUpperKey(int note) const;
    EightPositionsKeyboardKey* GetLowerKey(int note) const;
    const std::map<int, KeyPositions>& GetPositions() const { return mPositions; }
    float GetBlackKeyRatio() const { return mBlackRatio; }
    float GetFitFactor() const { return mFitFactor; }

private:
    struct Keys {
        EightPositionsKeyboardKey* upper = nullptr;
        EightPositionsKeyboardKey* lower = nullptr;
        std::array<int, kKeyPositionCount> width{};
        std::array<int, kKeyPositionCount> upperHeight{};
        std::array<int, kKeyPositionCount> lowerHeight{};
    };
    using MouseGesture = KeyGesture;

    void ScanFolder();
    EightPositionsKeyboardKey* MakeKey(const std::string& name, int note, int paramId);
    void CreateKeys();
    void PlaceKeys();
    void MeasurePositions(int note, Keys& keys);
    void AddKey(EightPositionsKeyboardKey* key, int index);
    void SetKeyBounds(int note);
    void MeasureBlackRatio(const juce::Image& picture);
    void StopListening();

    Settings mSettings;
    std::map<int, KeyPositions> mPositions;
    std::map<int, Keys> mKeys;
    std::map<int, MouseGesture> mGestures;
    std::unique_ptr<DeclarativeUI::SmartComponent> mContainer;
    int mTotalWidth = -1;
    float mFitFactor = 1.0f;
    float mBlackRatio = 1.0f;
    bool mRatioKnown = false;
};

}  // namespace Velmara::JuceVelmaraLib
