#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

#include "jucevelmaralib/src/Utils/TextChecks.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LoggedCall.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// The height of a check box or combo box row.
constexpr int kRowHeight = 25;

VelmaraDialog::ModalRunner& ModalRunnerSlot()
{
    static VelmaraDialog::ModalRunner runner;
    return runner;
}

// Posted to a modeless dialog to close it once its window was hidden.
class CloseNonModalMessage : public juce::Message {};

}  // namespace

class VelmaraDialog::TempDialog : public juce::DialogWindow {
public:
    TempDialog(VelmaraDialog& dialog, juce::Colour background, bool alwaysOnTop, bool closable)
        : DialogWindow("", background, true, true, 1.0f), mDialog(dialog)
    {
        setUsingNativeTitleBar(false);
        setTitleBarButtonsRequired(closable ? juce::DocumentWindow::closeButton : 0, false);
        setAlwaysOnTop(alwaysOnTop);
    }
    void closeButtonPressed() override { mDialog.Hide(); }

private:
    VelmaraDialog& mDialog;
};

void VelmaraDialog::SetModalRunner(ModalRunner runner)
{
    ModalRunnerSlot() = std::move(runner);
}

VelmaraDialog::VelmaraDialog(const std::string& name, int width, int height, juce::Component* owner,
                             bool alwaysOnTop)
    : SmartComponent(name),
      mTitle(name),
      mFixedHeight(height),
      mOwner(owner),
      mPanel(std::make_unique<SmartComponent>(name + "_TransparentPanel")),
      mAlwaysOnTop(alwaysOnTop)
{
    RegisterSignal("ButtonClosePressed", &mCloseSignal);
    setSize(width, height);
    addAndMakeVisible(mDescription);
    mPanel->setVisible(false);
}

VelmaraDialog::~VelmaraDialog()
{
    Close();
    for (auto& row : mButtons)
        row.button->removeListener(this);
    for (auto& row : mTextRows)
        row.editor->removeListener(this);
    for (auto& row : mToggleRows)
        row.toggle->removeListener(this);
    for (auto& row : mComboRows)
        row.box->removeListener(this);
    if (mPanel && mPanel->getParentComponent() != nullptr)
        mPanel->getParentComponent()->removeChildComponent(mPanel.get());
}

std::unique_ptr<SmartComponent> VelmaraDialog::Create(const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string title = GetRequiredStyledStringAttribute(&node, "window-title", style, creation.title);
    auto dialog = std::make_unique<VelmaraDialog>(creation.title, 0, 0, nullptr, !shared.hosted);
    dialog->SetWindowTitle(shared.ResolveConstants(title));
    const ConstantTable& constants = shared.numericConstants;
    dialog->SetInputX(
        static_cast<int>(GetBoundedNumberAttribute(&node, style, "padding-w", constants, 100, INT_MAX)));
    dialog->SetMaxInputLength(
        static_cast<int>(GetBoundedNumberAttribute(&node, style, "edit-length", constants, 128, INT_MAX)));
    dialog->SetDarkeningParent(GetStyledBoolAttribute(&node, style, "darkening-parent", false, constants));
    dialog->SetModal(GetStyledBoolAttribute(&node, style, "modal", true, constants));
    return dialog;
}

void VelmaraDialog::SetDarkeningParent(bool darkening)
{
    mPanel->Background().SetColour(darkening ? juce::Colour(0x80000000) : juce::Colour(0x00FFFFFF));
}

void VelmaraDialog::AddButtons(const std::string& caption, Callback callback)
{
    auto button = std::make_unique<juce::TextButton>(juce::String::fromUTF8(caption.c_str()));
    button->addListener(this);
    addAndMakeVisible(*button);
    mButtons.push_back({std::move(button), std::move(callback)});
    LayoutOwnedChildren();
}

void VelmaraDialog::AddTextInput(const std::string& name, const std::string& caption, const std::string& text,
                                 int height, int maxLength, Callback callback, bool skipCheck)
{
    auto editor = std::make_unique<juce::TextEditor>(juce::String::fromUTF8(name.c_str()));
    addAndMakeVisible(*editor);
    editor->setWantsKeyboardFocus(true);
    editor->setSelectAllWhenFocused(true);
    editor->setInputRestrictions(maxLength);
    editor->addListener(this);
    editor->setText(juce::String::fromUTF8(text.c_str()), true);
    editor->setSize(std::max(0, getWidth() - 2 * mInputX), height);
    auto label = std::make_unique<juce::Label>(juce::String(), juce::String::fromUTF8(caption.c_str()));
    addAndMakeVisible(*label);
    label->attachToComponent(editor.get(), true);
    mMaxInputLength = maxLength;
    mTextRows.push_back({std::move(editor), std::move(label), std::move(callback)});
    mSkipCheck.push_back(skipCheck);
    LayoutOwnedChildren();
}

void VelmaraDialog::AddToggleInput(const std::string& name, const std::string& caption, bool on,
                                   Callback callback)
{
    auto toggle = std::make_unique<juce::ToggleButton>(juce::String::fromUTF8(caption.c_str()));
    toggle->setName(juce::String::fromUTF8(name.c_str()));
    toggle->setToggleState(on, juce::dontSendNotification);
    toggle->setSize(std::max(0, getWidth() - 2 * mInputX), kRowHeight);
    toggle->addListener(this);
    addAndMakeVisible(*toggle);
    mToggleRows.push_back({std::move(toggle), std::move(callback)});
    LayoutOwnedChildren();
}

void VelmaraDialog::AddComboInput(const std::string& name, const std::string& caption,
                                  const std::vector<std::string>& items, int selected)
{
    auto box = std::make_unique<juce::ComboBox>(juce::String::fromUTF8(name.c_str()));
    for (std::size_t i = 0; i < items.size(); ++i)
        box->addItem(juce::String::fromUTF8(items[i].c_str()), static_cast<int>(i) + 1);
    box->setSelectedItemIndex(selected, juce::dontSendNotification);
    box->setSize(std::max(0, getWidth() - 2 * mInputX), kRowHeight);
    box->addListener(this);
    addAndMakeVisible(*box);
    auto label = std::make_unique<juce::Label>(juce::String(), juce::String::fromUTF8(caption.c_str()));
    addAndMakeVisible(*label);
    label->attachToComponent(box.get(), true);
    mComboRows.push_back({std::move(box), std::move(label)});
    LayoutOwnedChildren();
}

void VelmaraDialog::SetContentComponent(juce::Component* content, Callback callback)
{
    if (mContent != nullptr)
        removeChildComponent(mContent);
    mContent = content;
    mContentCallback = std::move(callback);
    if (mContent != nullptr)
        addAndMakeVisible(*mContent);
    LayoutOwnedChildren();
}

void VelmaraDialog::RunContentCallback()
{
    if (mContent != nullptr && mContentCallback)
        CallLogged("gui", "VelmaraDialog content callback", [&] { mContentCallback(this); });
}

void VelmaraDialog::visibilityChanged()
{
    SmartComponent::visibilityChanged();
    if (mContent != nullptr)
        mContent->setVisible(isVisible());
}

void VelmaraDialog::childBoundsChanged(juce::Component* child)
{
    SmartComponent::childBoundsChanged(child);
    if (child != nullptr && child == mContent)
        LayoutOwnedChildren();
}

void VelmaraDialog::SetDescriptionBounds(const std::string& text, int height)
{
    mDescription.setText(juce::String::fromUTF8(text.c_str()), juce::dontSendNotification);
    if (text.empty()) {
        mDescription.setBounds(mMargin, mSpacing, 0, 0);
    } else {
        const int h = height == -1 ? getHeight() - mButtonBand - mSpacing : height;
        mDescription.setBounds(mMargin, mSpacing, getWidth() - 2 * mMargin, h);
    }
    LayoutOwnedChildren();
}

void VelmaraDialog::SetDescription(const std::string& text, int height)
{
    mDescription.setFont(mDescription.getFont().withStyle(juce::Font::plain));
    mDescription.removeColour(juce::Label::textColourId);
    SetDescriptionBounds(text, height);
}

void VelmaraDialog::ShowError(const std::string& text, bool /*okEnabled*/)
{
    mDescription.setFont(mDescription.getFont().withStyle(juce::Font::bold));
    mDescription.setColour(juce::Label::textColourId, juce::Colour(0xFFFF0000));
    mDescription.setVisible(true);
    SetDescriptionBounds(text, 30);
}

juce::TextButton* VelmaraDialog::GetButtonAt(int index) const
{
    return index >= 0 && index < GetButtonCount() ? mButtons[static_cast<std::size_t>(index)].button.get()
                                                  : nullptr;
}

juce::ToggleButton* VelmaraDialog::GetToggleInputAt(int index) const
{
    return index >= 0 && index < static_cast<int>(mToggleRows.size())
               ? mToggleRows[static_cast<std::size_t>(index)].toggle.get()
               : nullptr;
}

juce::ComboBox* VelmaraDialog::GetComboInputAt(int index) const
{
    return index >= 0 && index < static_cast<int>(mComboRows.size())
               ? mComboRows[static_cast<std::size_t>(index)].box.get()
               : nullptr;
}

juce::TextEditor* VelmaraDialog::GetTextInputAt(int index) const
{
    return index >= 0 && index < static_cast<int>(mTextRows.size())
               ? mTextRows[static_cast<std::size_t>(index)].editor.get()
               : nullptr;
}

void VelmaraDialog::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    mGuiParent = dynamic_cast<SmartComponent*>(getParentComponent());
    if (mGuiParent == nullptr)
        throw CException("The parent component of toplevel " + GetName() + " should be a smartcomponent",
                         "Velmara::JuceVelmaraLib::VelmaraDialog::UpdateAfterChildrenLoading", __LINE__);
    mGuiParent->addChildComponent(*mPanel);
}

void VelmaraDialog::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (mContent != nullptr && getHeight() != mFixedHeight + mContent->getHeight())
        setSize(getWidth(), mFixedHeight + mContent->getHeight());
    const int width = getWidth();
    const int count = GetButtonCount();
    if (count > 0) {
        const int buttonWidth = width < (mButtonGap + 80) * count ? width / count - mButtonGap : 80;
        for (int i = 0; i < count; ++i)
            mButtons[static_cast<std::size_t>(i)].button->setBounds(
                width - (count - i) * (buttonWidth + mButtonGap), getHeight() + mSpacing - mButtonBand,
                buttonWidth, mButtonBand - 2 * mSpacing);
    }
    int y = mDescription.getBottom() + mSpacing;
    const auto placeRow = [&](juce::Component& row) {
        row.setBounds(mInputX, y, width - 2 * mInputX, row.getHeight());
        y += row.getHeight() + mSpacing;
    };
    for (auto& row : mTextRows)
        placeRow(*row.editor);
    for (auto& row : mToggleRows)
        placeRow(*row.toggle);
    for (auto& row : mComboRows)
        placeRow(*row.box);
    if (mContent != nullptr)
        mContent->setTopLeftPosition(mMargin, y);
    if (mWindow == nullptr && getParentComponent() != nullptr)
        setCentrePosition(getParentComponent()->getLocalBounds().getCentre());
}

void VelmaraDialog::Show()
{
    if (mGuiParent != nullptr) {
        mPanel->setBounds(mGuiParent->getLocalBounds());
        mPanel->setVisible(true);
        mPanel->toFront(false);
    }
    mResult = -1;
    // Modal or not, the texts of every dialog show on the same dark background.
    mWindow = std::make_unique<TempDialog>(*this, juce::Colour(0xFF27272D), mAlwaysOnTop, mClosable);
    setVisible(true);
    mWindow->setContentNonOwned(this, true);
    mWindow->setName(juce::String::fromUTF8(mTitle.c_str()));
    mWindow->setDropShadowEnabled(false);
    mWindow->centreAroundComponent(mOwner, mWindow->getWidth(), mWindow->getHeight());
    if (mModal) {
        mWindow->enterModalState(true);
        if (!mTextRows.empty())
            mTextRows.front().editor->grabKeyboardFocus();
        const ModalRunner& runner = ModalRunnerSlot();
        if (runner)
            runner(*mWindow);
        else
            mWindow->runModalLoop();
        CollectInputValues();
        Close();
        return;
    }
    mWindow->addComponentListener(this);
    mWindow->setVisible(true);
    mWindow->toFront(true);
    if (!mTextRows.empty())
        mTextRows.front().editor->grabKeyboardFocus();
}

void VelmaraDialog::Hide()
{
    mCloseSignal();
    if (mWindow == nullptr) {
        setVisible(false);
        return;
    }
    if (mModal)
        mWindow->exitModalState(-1);
    else
        mWindow->setVisible(false);
}

void VelmaraDialog::Close()
{
    if (mWindow != nullptr) {
        mWindow->removeComponentListener(this);
        if (mWindow->isCurrentlyModal())
            mWindow->exitModalState(-1);
        mWindow->clearContentComponent();
    }
    mPanel->setVisible(false);
    setVisible(false);
    mWindow.reset();
}

void VelmaraDialog::componentVisibilityChanged(juce::Component& component)
{
    if (mWindow != nullptr && &component == mWindow.get() && !mModal && !component.isVisible()) {
        CollectInputValues();
        postMessage(new CloseNonModalMessage);
    }
}

void VelmaraDialog::handleMessage(const juce::Message& message)
{
    if (dynamic_cast<const CloseNonModalMessage*>(&message) != nullptr)
        Close();
}

void VelmaraDialog::CollectInputValues()
{
    for (auto& row : mToggleRows)
        mValues[row.toggle->getName().toStdString()] = row.toggle->getToggleState() ? "1" : "0";
    for (auto& row : mComboRows)
        mValues[row.box->getName().toStdString()] = row.box->getText().toStdString();
    for (auto& row : mTextRows)
        mValues[row.editor->getName().toStdString()] = row.editor->getText().toStdString();
}

std::string VelmaraDialog::GetAttributeValue(const std::string& name) const
{
    const auto found = mValues.find(name);
    if (found != mValues.end())
        return found->second;
    LOG_ERROR("gui", "Attribute ", name, " not found for dialog ", GetName());
    return {};
}

void VelmaraDialog::ClickButton(int index)
{
    ButtonRow& row = mButtons[static_cast<std::size_t>(index)];
    bool agreed = false;
    CallLogged("gui", "VelmaraDialog button callback", [&] { agreed = !row.callback || row.callback(this); });
    if (!agreed)
        return;
    mResult = index;
    if (mWindow == nullptr)
        return;
    if (mModal)
        mWindow->exitModalState(index);
    else
        mWindow->setVisible(false);
}

void VelmaraDialog::buttonClicked(juce::Button* button)
{
    for (auto& row : mToggleRows)
        if (row.toggle.get() == button && row.callback)
            CallLogged("gui", "VelmaraDialog toggle callback", [&] { row.callback(this); });
    for (int i = 0; i < GetButtonCount(); ++i)
        if (mButtons[static_cast<std::size_t>(i)].button.get() == button)
            ClickButton(i);
}

void VelmaraDialog::OnInputChanged(juce::TextEditor& editor)
{
    for (auto& row : mTextRows)
        if (row.editor.get() == &editor && row.callback)
            CallLogged("gui", "VelmaraDialog input callback", [&] { row.callback(this); });
}

void VelmaraDialog::textEditorTextChanged(juce::TextEditor& editor)
{
    OnInputChanged(editor);
}
void VelmaraDialog::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    OnInputChanged(editor);
}
void VelmaraDialog::textEditorEscapeKeyPressed(juce::TextEditor& editor)
{
    OnInputChanged(editor);
}

OkCancelDialog::OkCancelDialog(const std::string& name, const std::string& message, Callback okCallback,
                               const std::string& okCaption, const std::string& cancelCaption,
                               bool showOptOut, Callback optOutCallback, const std::string& optOutCaption)
    : VelmaraDialog(name, 600, 130, nullptr, true)
{
    SetDescription(message);
    AddButtons(optOutCaption.empty() ? "Don't show this again" : optOutCaption, std::move(optOutCallback));
    AddButtons(cancelCaption.empty() ? "Cancel" : cancelCaption, [](VelmaraDialog*) { return true; });
    AddButtons(okCaption.empty() ? "Ok" : okCaption, std::move(okCallback));
    GetButtonAt(kOptOut)->setVisible(showOptOut);
}

std::unique_ptr<SmartComponent> OkCancelDialog::Create(const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const std::string title = GetRequiredStyledStringAttribute(&node, "window-title", style, creation.title);
    const std::string message = shared.ResolveConstants(GetStyledStringAttribute(&node, "label", style, ""));
    const auto agree = [](VelmaraDialog*) { return true; };
    auto dialog = std::make_unique<OkCancelDialog>(creation.title, message, agree, "", "", false, agree, "");
    dialog->SetWindowTitle(shared.ResolveConstants(title));
    return dialog;
}

void OkCancelDialog::AddInputRow(const std::string& name, const std::string& caption, const std::string& text)
{
    AddTextInput(
        name, caption, text, 25, 32, [](VelmaraDialog*) { return true; }, false);
}

void OkCancelDialog::SetDescription(const std::string& text, int /*height*/)
{
    SetInputX(20);
    VelmaraDialog::SetDescription(text, 50);
}

void OkCancelDialog::ShowError(const std::string& text, bool okEnabled)
{
    GetButtonAt(kOk)->setEnabled(okEnabled);
    VelmaraDialog::ShowError(text, okEnabled);
    SetDescriptionBounds(text, 50);
}

bool OkCancelDialog::CheckInputs()
{
    for (std::size_t i = 0; i < GetTextInputCount(); ++i) {
        if (SkipsCheck(i))
            continue;
        std::string error;
        if (!ValidateName(GetTextInputAt(static_cast<int>(i))->getText().toStdString(), GetMaxInputLength(),
                          error)) {
            ShowError(error, false);
            return false;
        }
    }
    for (std::size_t i = 0; i < GetComboInputCount(); ++i) {
        std::string error;
        if (!ValidateName(GetComboInputAt(static_cast<int>(i))->getText().toStdString(), GetMaxInputLength(),
                          error)) {
            ShowError(error, false);
            return false;
        }
    }
    return true;
}

void OkCancelDialog::buttonClicked(juce::Button* button)
{
    if (button != GetButtonAt(kOk)) {
        VelmaraDialog::buttonClicked(button);
        return;
    }
    CollectInputValues();
    if (CheckInputs())
        ClickButton(kOk);
    RunContentCallback();
}

void OkCancelDialog::comboBoxChanged(juce::ComboBox* box)
{
    std::string error;
    if (ValidateName(box->getText().toStdString(), GetMaxInputLength(), error))
        GetButtonAt(kOk)->setEnabled(true);
    else
        ShowError(error, false);
}

void OkCancelDialog::textEditorTextChanged(juce::TextEditor& editor)
{
    GetButtonAt(kOk)->setEnabled(editor.getText().isNotEmpty());
    OnInputChanged(editor);
}

void OkCancelDialog::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    if (editor.getText().isEmpty())
        return;
    GetButtonAt(kOk)->setEnabled(true);
    buttonClicked(GetButtonAt(kOk));
}

void OkCancelDialog::textEditorEscapeKeyPressed(juce::TextEditor& /*editor*/)
{
    buttonClicked(GetButtonAt(kCancel));
}

bool ShowOkMessage(const std::string& title, const std::string& message, int width, int height,
                   const std::string& caption)
{
    VelmaraDialog dialog(title, width, height, nullptr, true);
    dialog.SetDescription(message);
    dialog.AddButtons(caption, [](VelmaraDialog*) { return true; });
    dialog.Show();
    return dialog.GetResult() == 0;
}

}  // namespace Velmara::JuceVelmaraLib
