/*
 * Drives a popup through children that are found by name. LoadMandatoryComponents collects them
 * and ends by resetting the look; from then on the setters write into those children and keep the
 * callbacks in mButtons and mCheckbox. A new message passes through UpdateLayout, which fits the
 * popup around it using mChromeHeight, the height of everything but the message. Clicks end in
 * OnButtonClicked, which asks the stored callback whether to hide. The type must be set first,
 * because setting it wipes the title, message, buttons and checkbox.
 */
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"

#include "jucevelmaralib/src/graphics/TextWrap.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LoggedCall.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Takes the place of a callback that was not given, so a stored callback is never empty and can be
// called without a check.
bool ReturnsTrue()
{
    return true;
}

struct TypeLook {
    const char* title;
    juce::juce_wchar icon;
};

// The icons are private use code points, so the glyph drawn depends on the icon child's font.
// Error, Warning and Info share one and differ only in title.
TypeLook LookOf(int type)
{
    switch (type) {
        case IMessagePopup::Save:
            return {"Save", 0xEA1C};
        case IMessagePopup::Delete:
            return {"Delete", 0xEA0A};
        case IMessagePopup::Error:
            return {"Error", 0xE90E};
        case IMessagePopup::Warning:
            return {"Warning", 0xE90E};
        default:
            return {"Info", 0xE90E};
    }
}

}  // namespace

IMessagePopup::IMessagePopup() : ISmartComponentListener("IMessagePopup_Listener")
{
    for (auto& button : mButtons)
        button.callback = ReturnsTrue;
    mCheckbox.callback = ReturnsTrue;
}

IMessagePopup::~IMessagePopup() = default;

ButtonBase* IMessagePopup::GetButton(int index) const
{
    return index >= 0 && index < static_cast<int>(mButtons.size())
               ? mButtons[static_cast<std::size_t>(index)].button
               : nullptr;
}

SmartComponent* IMessagePopup::FindChild(const std::string& suffix)
{
    SmartComponent* popup = GetComponent();
    return popup->FindOwnedChild(popup->GetName() + suffix, true);
}

// A child that has the name but is not a ButtonBase also gives null, and so counts as absent.
ButtonBase* IMessagePopup::FindButtonChild(const std::string& suffix)
{
    return dynamic_cast<ButtonBase*>(FindChild(suffix));
}

void IMessagePopup::LoadMandatoryComponents()
{
    SmartComponent* popup = GetComponent();
    const std::string className(GetPopupClassName());
    if (popup->GetName().find(className) == std::string::npos)
        throw CException("Popup title must have the format \"<some optional string> " + className + "\"",
                         "Velmara::JuceVelmaraLib::IMessagePopup::LoadMandatoryComponents", __LINE__);
    mTitle = FindChild(" Title");
    mTitleIcon = FindChild(" Title Icon");
    mMessage = FindChild(" Message");
    if (mTitle == nullptr || mMessage == nullptr)
        throw CException("Missing mandatory component in IMessagePopup",
                         "Velmara::JuceVelmaraLib::IMessagePopup::LoadMandatoryComponents", __LINE__);
    mSeparator = FindChild(" Separator");
    // Has to come before SetPopupType below, whose empty message already runs UpdateLayout; with
    // mChromeHeight still 0 the popup would shrink to nothing.
    StoreChromeHeight();
    mCheckbox.container = FindChild(" Checkbox Container");
    if (mCheckbox.container != nullptr) {
        mCheckbox.box = FindButtonChild(" Checkbox");
        mCheckbox.caption = FindChild(" Checkbox Text");
    }
    for (std::size_t i = 0; i < mButtons.size(); ++i) {
        // Names count from 1 and the array from 0: " Buttons 1" lands in mButtons[0]. A missing
        // button leaves a null entry.
        mButtons[i].button = FindButtonChild(" Buttons " + std::to_string(i + 1));
        if (mButtons[i].button != nullptr)
            mButtons[i].button->AddListener(this);
    }
    // The call is virtual, so a derived class's override runs here, before that class has looked
    // up children of its own.
    SetPopupType(Info);
}

void IMessagePopup::SetPopupType(int type)
{
    if (mTitle != nullptr) {
        const TypeLook look = LookOf(type);
        mTitle->SetText(look.title);
        if (mTitleIcon != nullptr)
            mTitleIcon->SetText(juce::String::charToString(look.icon).toStdString());
    }
    SetMessage("");
    SetButton(0, "Ok", ReturnsTrue, true, true);
    SetButton(1, "", ReturnsTrue, true, true);
    SetButton(2, "", ReturnsTrue, true, true);
    ResetCheckbox();
    // SetButton has just shown every existing button; this pass leaves only the first of them
    // visible, normally the "Ok" one.
    bool first = true;
    for (auto& button : mButtons) {
        if (button.button == nullptr)
            continue;
        button.button->setVisible(first);
        first = false;
    }
}

void IMessagePopup::SetTitle(const std::string& text)
{
    if (mTitle != nullptr)
        mTitle->SetText(text);
}

void IMessagePopup::SetMessage(const std::string& text)
{
    if (mMessage == nullptr)
        return;
    mMessage->setVisible(!text.empty());
    mMessage->SetText(text);
    UpdateLayout(text);
}

bool IMessagePopup::SetButton(int index, const std::string& caption, Callback callback, bool visible,
                              bool closes)
{
    if (index < 0 || index >= static_cast<int>(mButtons.size()))
        return false;
    PopupButton& entry = mButtons[static_cast<std::size_t>(index)];
    if (entry.button == nullptr)
        return false;
    entry.button->SetText(caption);
    entry.button->setVisible(visible);
    entry.callback = callback ? std::move(callback) : Callback(ReturnsTrue);
    entry.closes = closes;
    return closes;
}

void IMessagePopup::SetCheckbox(const std::string& caption, Callback callback, std::vector<int> buttonIndices)
{
    if (mCheckbox.container == nullptr || mCheckbox.box == nullptr || mCheckbox.caption == nullptr) {
        LOG_WARNING("gui", "Trying to use a checkbox in a popup that does not have it.");
        return;
    }
    mCheckbox.used = true;
    mCheckbox.caption->SetText(caption);
    mCheckbox.callback = callback ? std::move(callback) : Callback(ReturnsTrue);
    mCheckbox.buttonIndices = std::move(buttonIndices);
    mCheckbox.container->setVisible(true);
    mCheckbox.box->SetToggleState(false);
}

void IMessagePopup::ResetCheckbox()
{
    // This flag alone keeps OnButtonClicked from running the checkbox callback, even while the
    // hidden box is still ticked.
    mCheckbox.used = false;
    if (mCheckbox.container != nullptr)
        mCheckbox.container->setVisible(false);
    if (mCheckbox.caption != nullptr)
        mCheckbox.caption->SetText("");
    mCheckbox.callback = ReturnsTrue;
    mCheckbox.buttonIndices.clear();
}

void IMessagePopup::StoreChromeHeight()
{
    if (mMessage != nullptr)
        mChromeHeight = GetComponent()->getHeight() - mMessage->getHeight();
}

void IMessagePopup::UpdateLayout(const std::string& text)
{
    if (!mAutoResize || mMessage == nullptr)
        return;
    SmartComponent* popup = GetComponent();
    // The setSize call on the popup triggers its own layout pass. The flag makes that pass return
    // at once; otherwise it would lay out the children and store a new chrome height in the middle
    // of the fitting.
    mLayoutInProgress = true;

    // The height of the lines the message draws in its width (a multi-line text's lines).
    const TextDrawable& drawable = mMessage->Text();
    const juce::Font font = drawable.GetFont();
    const std::size_t lines = WrapTextLines(juce::String::fromUTF8(text.c_str()), font,
                                            static_cast<float>(std::max(1, mMessage->getWidth())))
                                  .size();
    const float textHeight = text.empty() ? 0.0f : static_cast<float>(lines) * font.getHeight();

    // The message gets 15 percent of the chrome as spare room. With a chrome of 100 and three
    // lines of 14 it is 15 + 42 = 57 high and the popup 157; an empty text gives 15 and 115.
    const int messageHeight = static_cast<int>(static_cast<float>(mChromeHeight) * 0.15f + textHeight);
    mMessage->setSize(mMessage->getWidth(), messageHeight);
    mMessage->SetFont(drawable.GetFont(), true);

    // The buttons and the checkbox under the message keep their distance from the bottom.
    std::vector<std::pair<juce::Component*, int>> anchored;
    // Distances are measured before the popup is resized. A button at y 160 in a popup 200 high
    // has distance 40, and moves to y 190 when the popup grows to 230.
    for (const PopupButton& entry : mButtons)
        if (entry.button != nullptr)
            anchored.emplace_back(entry.button, popup->getHeight() - entry.button->getY());
    if (mCheckbox.container != nullptr)
        anchored.emplace_back(mCheckbox.container, popup->getHeight() - mCheckbox.container->getY());

    popup->setSize(popup->getWidth(), mChromeHeight + messageHeight);
    SmartComponent::StoreRelativeBoundsInParent(*popup);
    popup->ResizeDrawables();
    // This follows setSize because the bounds are stored relative to the popup, whose height has
    // just changed.
    for (SmartComponent* part : {mTitle, mSeparator, mMessage})
        if (part != nullptr)
            popup->SetOwnedChildRelativeBounds(part, part->getBounds());
    for (const auto& [part, distance] : anchored) {
        part->setTopLeftPosition(part->getX(), popup->getHeight() - distance);
        SmartComponent::StoreRelativeBoundsInParent(*part);
    }
    mLayoutInProgress = false;
    popup->repaint();
}

void IMessagePopup::OnButtonClicked(SmartComponent* component)
{
    const auto found = std::find_if(mButtons.begin(), mButtons.end(), [component](const PopupButton& entry) {
        return entry.button != nullptr && entry.button == component;
    });
    if (found == mButtons.end())
        return;
    const int index = static_cast<int>(found - mButtons.begin());
    // Stays false when the callback throws and CallLogged catches the exception, so a failed
    // action leaves the popup open.
    bool agreed = false;
    CallLogged("gui", "IMessagePopup button callback", [&] { agreed = found->callback(); });
    const bool close = found->closes && agreed;
    const auto& indices = mCheckbox.buttonIndices;
    // The tick is read after the button's callback has run. The checkbox callback also runs when
    // the popup stays open, and its answer is ignored.
    if (mCheckbox.used && mCheckbox.box != nullptr && mCheckbox.box->GetToggleState() &&
        std::find(indices.begin(), indices.end(), index) != indices.end())
        CallLogged("gui", "IMessagePopup checkbox callback", [&] { mCheckbox.callback(); });
    if (close)
        GetComponent()->Hide();
}

void IMessagePopup::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    OnButtonClicked(component);
}

}  // namespace Velmara::JuceVelmaraLib
