#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/IKeyboard.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IButton;

// A drawn keyboard (element "soft-keyboard"): "nb-keys" key buttons from "first-midi-note" on,
// copied from the children "<title> White Key Template" and "<title> Black Key Template" and
// spread over the keyboard's width ("stretch"). Key l is bound to the parameter at l +
// "start-note-offset" of the list "param" .. "param" + "nb-keys-handled" - 1: a press writes the
// velocity of its height, a release 0, a drag moves the note from key to key; a key is lit while
// its parameter is above 0. With "white-pressed" the element builds a SoftKeyboardWithImages.
class SoftKeyboard : public DeclarativeUI::SmartComponent,
                     public DeclarativeUI::ISmartComponentListener,
                     public DeclarativeUI::IViewControlled,
                     public IKeyboard {
public:
    SoftKeyboard(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds, int keyCount);
    ~SoftKeyboard() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // "first-midi-note" (required), "first-active-midi-note", "start-note-offset", "stretch".
    void ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    // Builds the keys anew from the templates, which it then hides.
    void UpdateAfterChildrenLoading() override;
    // The keys keep their built places; the container is scaled to the keyboard's size.
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseUp(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    // y / height clamped to [1/127, 1], times 127; black keys alike.
    unsigned VelocityFromPosition(bool isBlackKey, bool ignoreBlackKeyScaling, int y, int height) override;

    // Moves the keys over the parameter list; lit keys follow their new parameters.
    void SetStartNoteOffset(int offset);
    int GetStartNoteOffset() const { return mStartNoteOffset; }
    int GetFirstMidiNote() const { return mFirstMidiNote; }
    int GetKeyCount() const { return mKeyCount; }
    // The key button of index l, or null.
    IButton* GetKey(int index) const;

private:
    struct Key {
        IButton* button = nullptr;
        bool black = false;
    };

    IButton* FindTemplate(const std::string& suffix);
    void CreateKey(DeclarativeUI::SmartComponent& container, int index, bool black, int x, bool widened);
    int IndexOf(const DeclarativeUI::SmartComponent* component) const;
    int KeyAt(juce::Point<int> point) const;
    // Writes to the parameter of key l (nothing when the list has none there).
    void WriteKey(int index, float value);
    float PressValue(int y, int height) const;
    void ShowKey(int index, float value);

    IButton* mWhiteTemplate = nullptr;
    IButton* mBlackTemplate = nullptr;
    std::unique_ptr<DeclarativeUI::SmartComponent> mContainer;
    std::vector<Key> mKeys;
    int mFirstMidiNote = 0;
    int mStartNoteOffset = 0;
    int mKeyCount = 0;
    // Key where a gesture started -> key whose parameter it holds down (-1: none).
    std::map<int, int> mPressedKeys;
    bool mStretch = true;
};

}  // namespace Velmara::JuceVelmaraLib
