/*
 * Lays out a row of key buttons copied from two templates and ties them to a list of consecutive
 * parameters in both directions. Create reads the list and picks the class, ReadExtraAttributes
 * must then supply the first note, offset and stretch, and UpdateAfterChildrenLoading builds the
 * keys from them. Mouse events on a key come back through the listener methods and end in
 * WriteKey, while a parameter change comes in through UpdateViewFromModel and ends in ShowKey.
 * Both directions share mStartNoteOffset: the position in the list is the key index plus the
 * offset.
 */
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboardWithImages.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// First 10 and count 3 give 10, 11, 12. A negative first id gives an empty list, which leaves the
// keys drawn but bound to no parameter.
std::vector<int> ConsecutiveIds(int first, int count)
{
    std::vector<int> ids;
    if (first < 0)
        return ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

}  // namespace

SoftKeyboard::SoftKeyboard(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, int keyCount)
    : SmartComponent(name),
      ISmartComponentListener(name),
      IViewControlled(generator, paramIds, this),
      mKeyCount(keyCount)
{}

SoftKeyboard::~SoftKeyboard() = default;

std::unique_ptr<SmartComponent> SoftKeyboard::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const int keyCount = XMLUtils::GetRequiredBoundedAttribute(&creation.node, style, "nb-keys", INT_MAX,
                                                               constants, creation.title);
    // May differ from the number of keys. With 25 keys and 36 handled from parameter 10 the list
    // is 10 to 45, which gives the offset room to move; with fewer handled than keys the last keys
    // have nothing to write.
    const int handled = XMLUtils::GetBoundedIntAttribute(&creation.node, style, "nb-keys-handled", keyCount,
                                                         INT_MAX, constants);
    const std::vector<int> ids = ConsecutiveIds(parameters.paramId, handled);
    // The attribute counts whether it stands on the element or in its style.
    if (FindStyledAttribute(style, &creation.node, "white-pressed") == nullptr)
        return std::make_unique<SoftKeyboard>(creation.title, parameters.builder, ids, keyCount);
    LOG_WARNING("gui", "Using old XML description for <soft-keyboard/>, you might consider moving to the new "
                       "description with templates.");
    return std::make_unique<SoftKeyboardWithImages>(creation.title, parameters.builder, ids, keyCount);
}

// Has to run before the keys are built, since the layout reads the first note and the stretch
// flag.
void SoftKeyboard::ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                                       DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mFirstMidiNote =
        XMLUtils::GetRequiredBoundedAttribute(&node, style, "first-midi-note", INT_MAX, constants, GetName());
    XMLUtils::GetBoundedIntAttribute(&node, style, "first-active-midi-note", mFirstMidiNote, INT_MAX,
                                     constants);
    mStartNoteOffset =
        XMLUtils::GetBoundedIntAttribute(&node, style, "start-note-offset", 0, INT_MAX, constants);
    mStretch = GetStyledBoolAttribute(&node, style, "stretch", true, constants);
}

// With the title "K" this looks for the child "K White Key Template". A missing child or one of
// another type fails the build, so callers use the result unchecked.
IButton* SoftKeyboard::FindTemplate(const std::string& suffix)
{
    return GetRequiredChildAs<IButton>(GetName() + " " + suffix);
}

void SoftKeyboard::UpdateAfterChildrenLoading()
{
    // Both refer to the buttons of the previous container, by pointer and by index, so they go
    // before that container is replaced and its buttons are destroyed.
    mKeys.clear();
    mPressedKeys.clear();
    // Built at the keyboard's size, the container keeps it: a resize scales it as a whole.
    mContainer = std::make_unique<SmartComponent>(GetName() + "_KeysContainer");
    mContainer->setBounds(0, 0, getWidth(), getHeight());
    addAndMakeVisible(*mContainer);
    if (mWhiteTemplate == nullptr)
        mWhiteTemplate = FindTemplate("White Key Template");
    if (mBlackTemplate == nullptr)
        mBlackTemplate = FindTemplate("Black Key Template");
    const SoftKeyRow row{
        getWidth(), mWhiteTemplate->getWidth(), mBlackTemplate->getWidth(), mFirstMidiNote, mKeyCount,
        mStretch};
    const std::vector<SoftKeyPlace> places = LayOutSoftKeys(row);
    for (std::size_t l = 0; l < places.size(); ++l)
        CreateKey(*mContainer, static_cast<int>(l), places[l].black, places[l].x, places[l].widened);
    // Raised after the whole row exists, because a white key added after a black one would
    // otherwise cover it.
    for (const Key& key : mKeys)
        if (key.black)
            key.button->toFront(false);
    mWhiteTemplate->setVisible(false);
    mBlackTemplate->setVisible(false);
}

// Keys must be created in index order: a key's place in mKeys is its index everywhere else.
void SoftKeyboard::CreateKey(SmartComponent& container, int index, bool black, int x, bool widened)
{
    auto key = std::make_unique<IButton>(GetName() + "_Key" + std::to_string(index));
    container.addAndMakeVisible(*key);
    // Comes before setBounds, which reuses the y, width and height taken from the template and
    // replaces the x.
    key->CopyLookFrom(black ? *mBlackTemplate : *mWhiteTemplate);
    key->SetMonostable(true);
    key->AddListener(this);
    // A widened key takes one pixel more, for example 41 instead of 40, to absorb the rounding of
    // the spacing.
    key->setBounds(x, key->getY(), key->getWidth() + (widened ? 1 : 0), key->getHeight());
    // The plain pointer is stored before the move below empties the unique_ptr; the container owns
    // the button from then on.
    mKeys.push_back({key.get(), black});
    container.AddOwnedChild(std::move(key));
}

void SoftKeyboard::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // A layout can come before the keys are built, and a container of zero size would mean a
    // division by zero.
    if (mContainer == nullptr || mContainer->getWidth() <= 0 || mContainer->getHeight() <= 0)
        return;
    // From 700 to 350 pixels the factor is 0.5. The keys' own bounds do not change, so hit tests
    // and press heights keep working in the built coordinates.
    mContainer->setTransform(juce::AffineTransform::scale(
        static_cast<float>(getWidth()) / static_cast<float>(mContainer->getWidth()),
        static_cast<float>(getHeight()) / static_cast<float>(mContainer->getHeight())));
}

IButton* SoftKeyboard::GetKey(int index) const
{
    if (index < 0 || index >= static_cast<int>(mKeys.size()))
        return nullptr;
    return mKeys[static_cast<std::size_t>(index)].button;
}

// An index off the keyboard is ignored, so callers can pass a list position minus the offset
// without a check.
void SoftKeyboard::ShowKey(int index, float value)
{
    if (IButton* key = GetKey(index))
        key->SetToggleState(std::clamp(value, 0.0f, 1.0f) > 0.0f);
}

void SoftKeyboard::UpdateViewFromModel(std::uint32_t paramId)
{
    IParameterController* controller = GetParamController(static_cast<int>(paramId));
    const int position = GetParamIdxFromId(static_cast<int>(paramId));
    // With a list from 10 and an offset of 12, parameter 22 is at position 12 and lights key 0;
    // parameter 10 would give key -1 and shows nothing.
    if (controller != nullptr && position >= 0)
        ShowKey(position - mStartNoteOffset, controller->GetValue());
}

void SoftKeyboard::SetStartNoteOffset(int offset)
{
    if (offset == mStartNoteOffset)
        return;
    mStartNoteOffset = offset;
    // With no key lit the parameters are not read again. One that is above 0 but had no key under
    // the old offset therefore stays dark until its next change.
    if (std::none_of(mKeys.begin(), mKeys.end(), [](const Key& key) { return key.button->GetToggleState(); }))
        return;
    for (std::size_t position = 0; position < GetParams().size(); ++position)
        if (IParameterController* controller = GetParams()[position].controller.get())
            ShowKey(static_cast<int>(position) - offset, controller->GetValue());
}

bool SoftKeyboard::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetStartNoteOffset")
        return SmartComponent::RegisterSlotOnDemand(name);
    // Registered when first asked for by name; other names go to the base class.
    RegisterSlot<void(int)>(name, [this](int offset) { SetStartNoteOffset(offset); });
    return true;
}

int SoftKeyboard::IndexOf(const SmartComponent* component) const
{
    for (std::size_t l = 0; l < mKeys.size(); ++l)
        if (mKeys[l].button == component)
            return static_cast<int>(l);
    return -1;
}

// The point is in the container's coordinates. The result is -1 outside the row and in the gaps
// between white keys.
int SoftKeyboard::KeyAt(juce::Point<int> point) const
{
    // Black keys lie over the white ones; their own hit test honours their shape.
    for (std::size_t l = 0; l < mKeys.size(); ++l) {
        IButton* key = mKeys[l].button;
        // hitTest expects coordinates local to the key, hence the subtraction.
        if (mKeys[l].black && key->getBounds().contains(point) &&
            key->hitTest(point.x - key->getX(), point.y - key->getY()))
            return static_cast<int>(l);
    }
    for (std::size_t l = 0; l < mKeys.size(); ++l)
        if (!mKeys[l].black && mKeys[l].button->getBounds().contains(point))
            return static_cast<int>(l);
    return -1;
}

// The velocity is at least 1, so a press cannot write the 0 that means release. Halfway down a key
// of 100 pixels, 63.5 is cut to 63 and gives 63 / 127.
float SoftKeyboard::PressValue(int y, int height) const
{
    return static_cast<float>(VelocityFromRatio(PressRatio(y, height))) / 127.0f;
}

void SoftKeyboard::WriteKey(int index, float value)
{
    const int position = index + mStartNoteOffset;
    // Key 24 with an offset of 12 needs position 36, which a list of 36 parameters does not have;
    // nothing is written then.
    if (position < 0 || position >= static_cast<int>(GetParams().size()))
        return;
    const int id = GetParamIdFromIdx(position);
    if (GetParamController(id) != nullptr)
        SetParamValue(id, value, true);
}

unsigned SoftKeyboard::VelocityFromPosition(bool, bool, int y, int height)
{
    return VelocityFromRatio(PressRatio(y, height));
}

void SoftKeyboard::MouseDown(SmartComponent* component, const juce::MouseEvent& e)
{
    const int index = IndexOf(component);
    if (index < 0)
        return;
    // The map's key stays the button where the press began, because JUCE sends the later drags and
    // the release to that same button.
    mPressedKeys[index] = index;
    WriteKey(index, PressValue(juce::roundToInt(e.mouseDownPosition.y), component->getHeight()));
}

void SoftKeyboard::MouseUp(SmartComponent* component, const juce::MouseEvent&)
{
    // An unknown component gives -1, which MouseDown does not insert, so the lookup fails and the
    // event is dropped.
    const auto pressed = mPressedKeys.find(IndexOf(component));
    if (pressed == mPressedKeys.end())
        return;
    // -1 means that a drag left the keys and has already written the 0.
    if (pressed->second != -1)
        WriteKey(pressed->second, 0.0f);
    mPressedKeys.erase(pressed);
}

void SoftKeyboard::MouseDragged(SmartComponent* component, const juce::MouseEvent& e)
{
    const auto pressed = mPressedKeys.find(IndexOf(component));
    if (pressed == mPressedKeys.end() || mContainer == nullptr)
        return;
    // The event is relative to the key where the gesture began, while KeyAt needs container
    // coordinates.
    const int under = KeyAt(e.getEventRelativeTo(mContainer.get()).getPosition());
    // The held note is released before the next is pressed, so one gesture holds at most one note.
    if (under != pressed->second && pressed->second != -1) {
        WriteKey(pressed->second, 0.0f);
        pressed->second = -1;
    }
    // Movement within the held key writes nothing: its velocity stays that of the moment it was
    // entered.
    if (under == -1 || under == pressed->second)
        return;
    pressed->second = under;
    IButton* key = GetKey(under);
    // The height is measured on the new key: y 80 on a white key of 100 pixels gives 101 / 127.
    WriteKey(under, PressValue(e.getEventRelativeTo(key).getPosition().y, key->getHeight()));
}

}  // namespace Velmara::JuceVelmaraLib
