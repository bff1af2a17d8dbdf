/*
 * Offers matching parameter names in a list under a text field. A mouse press loads the candidates
 * through the controller, each change of the text filters them into proposals, and the popup is
 * opened, refilled or closed to match. A chosen row comes back through the popup's callback and
 * becomes the field's text. The popup is a desktop window of its own and not a child, so the
 * editor closes it itself on outside clicks, on lost focus or when the application goes to the
 * background. The timer and the global mouse listener run while the popup is open.
 */
#include "jucevelmaralib/src/sounddesign/TypeaheadEditor.h"

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"
#include "jucevelmaralib/src/sounddesign/TypeaheadProposals.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
constexpr int kTypeaheadTab = 1;
const juce::Colour kRowLight{0xFFFFFFFF};
const juce::Colour kRowDark{0xFF000000};

juce::String Utf8(const std::string& text)
{
    return juce::String::fromUTF8(text.c_str());
}
}  // namespace

TypeaheadPopupMenu::TypeaheadPopupMenu(std::string checkMessage) : mCheckMessage(std::move(checkMessage))
{
    setAlwaysOnTop(true);
    setOpaque(true);
    mListBox.setModel(this);
    mListBox.setColour(juce::ListBox::backgroundColourId, juce::Colour(0x00000000));
    addAndMakeVisible(mListBox);
}

void TypeaheadPopupMenu::SetItems(std::vector<std::string> items)
{
    mItems = std::move(items);
    mListBox.updateContent();
}

int TypeaheadPopupMenu::getNumRows()
{
    return static_cast<int>(mItems.size());
}

void TypeaheadPopupMenu::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    // JUCE may ask to paint rows past the end of the list.
    if (row < 0 || row >= getNumRows())
        return;
    g.fillAll(selected ? kRowLight : kRowDark);
    g.setColour(selected ? kRowDark : kRowLight);
    g.drawText(Utf8(mItems[static_cast<size_t>(row)]), 0, 0, width, height, juce::Justification::centredLeft,
               true);
}

void TypeaheadPopupMenu::listBoxItemClicked(int row, const juce::MouseEvent&)
{
    Choose(row);
}

void TypeaheadPopupMenu::returnKeyPressed(int lastRow)
{
    Choose(lastRow);
}

void TypeaheadPopupMenu::resized()
{
    mListBox.setBounds(getLocalBounds());
}

void TypeaheadPopupMenu::Choose(int row)
{
    // The check message is shown as a row but is not a parameter, so choosing it does nothing.
    if (!mOnSelect || row < 0 || row >= getNumRows() || mItems[static_cast<size_t>(row)] == mCheckMessage)
        return;
    // A copy, because the callback closes this popup and must not depend on mItems.
    const std::string text = mItems[static_cast<size_t>(row)];
    mOnSelect(text);
}

TypeaheadEditor::TypeaheadEditor(SoundDesignerModeController& controller)
    : mController(controller), mTimer(DeclarativeUI::MakeWidgetTimer([this] { TimerTick(); }))
{
    mController.AddObserver(this);
    addAndMakeVisible(mEditor);
    mEditor.addListener(this);
    mEditor.addMouseListener(this, true);
    mEditor.addKeyListener(this);
    mEditor.setTextToShowWhenEmpty("Parameters", kRowLight);
}

TypeaheadEditor::~TypeaheadEditor()
{
    // The desktop outlives this editor and must not call it afterwards.
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
    mEditor.removeMouseListener(this);
}

std::string TypeaheadEditor::GetText() const
{
    return mEditor.getText().toStdString();
}

void TypeaheadEditor::mouseDown(const juce::MouseEvent& event)
{
    // Loading can open the popup, so the test for an outside press comes after it and closes what
    // was opened.
    LoadCandidates();
    if (!Contains(event.originalComponent))
        ClosePopup();
}

void TypeaheadEditor::LoadCandidates()
{
    if (!mController.PackHasOneInstrument()) {
        mCandidates = {mCheckMessage};
        mController.SetMessage(mCheckMessage, MessageKind::Error);
        mController.ShowTaskProgress();
        return;
    }
    mController.SetMessage("Retrieving parameters", MessageKind::Warning);
    mCandidates.clear();
    IPresetManager* manager = mController.GetPresetManager();
    IPresetParamWrapper* wrapper = manager != nullptr ? manager->GetParamWrapper() : nullptr;
    if (wrapper != nullptr)
        for (const int index : wrapper->ListParameters(0, mParamListFlag ? 1 : 0))
            mCandidates.push_back(manager->GetParamDisplayName(index));
    RefreshProposals();
}

void TypeaheadEditor::textEditorTextChanged(juce::TextEditor&)
{
    RefreshProposals();
}

void TypeaheadEditor::RefreshProposals()
{
    mProposals = MatchProposals(GetText(), mCandidates);
    if (mProposals.empty()) {
        ClosePopup();
        return;
    }
    if (mPopup == nullptr)
        OpenPopup();
    PlacePopup();
    mPopup->SetItems(mProposals);
}

void TypeaheadEditor::OpenPopup()
{
    // Frees a list closed a moment ago; the pending asynchronous delete then finds mPopup set and
    // does nothing.
    mClosedPopup.reset();
    mPopup = std::make_unique<TypeaheadPopupMenu>(mCheckMessage);
    mPopup->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    mPopup->setVisible(true);
    mPopup->SetOnSelect([this](const std::string& text) { Choose(text); });
    mPopup->addKeyListener(this);
    juce::Desktop::getInstance().addGlobalMouseListener(this);
    mTimer->Start(kTimerIntervalMs);
}

void TypeaheadEditor::PlacePopup()
{
    // Placed directly under the field and 2.5 times as wide: a field 200 wide gets a list 500
    // wide. Five rows of 22 would make it 110 high.
    const juce::Point<int> origin = getScreenPosition().translated(0, getHeight());
    const int rows = ProposalRows(mProposals.size());
    mPopup->setBounds(origin.x, origin.y, static_cast<int>(getWidth() * 2.5),
                      mPopup->GetListBox().getRowHeight() * rows);
}

// The list is hidden at once and deleted later: this may run inside one of its own callbacks.
void TypeaheadEditor::ClosePopup()
{
    if (mPopup != nullptr) {
        mPopup->setVisible(false);
        mClosedPopup = std::move(mPopup);
        juce::MessageManager::callAsync([safe = juce::Component::SafePointer<TypeaheadEditor>(this)] {
            // The editor may be gone by then, or a new list may have opened, in which case
            // OpenPopup has already freed the old one.
            if (safe != nullptr && safe->mPopup == nullptr)
                safe->mClosedPopup.reset();
        });
    }
    // Runs without a popup too, so closing twice does no harm.
    mTimer->Stop();
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
}

// The choice ends the list like any closing, so the click that made it does not reopen it.
void TypeaheadEditor::Choose(const std::string& text)
{
    // Silent, because a change notice would refresh the proposals and open the list again.
    mEditor.setText(Utf8(text), juce::dontSendNotification);
    ClosePopup();
}

bool TypeaheadEditor::keyPressed(const juce::KeyPress& key, juce::Component* origin)
{
    if (origin == &mEditor) {
        // A plain down arrow moves into the list and is consumed even when no list is open; other
        // keys return false and go on to the field.
        if (key.getKeyCode() != juce::KeyPress::downKey || key.getModifiers().isAnyModifierKeyDown())
            return false;
        if (mPopup != nullptr) {
            mPopup->toFront(true);
            mPopup->GetListBox().selectRow(0);
        }
        return true;
    }
    // A key the list did not use goes back to the field, so typing continues while the list has
    // the focus. The null test keeps a missing origin from matching a missing popup.
    if (origin != nullptr && origin == mPopup.get()) {
        mEditor.toFront(true);
        mEditor.grabKeyboardFocus();
        return mEditor.keyPressed(key);
    }
    return false;
}

void TypeaheadEditor::focusLost(FocusChangeType)
{
    const juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
    if (mPopup != nullptr && focused != mPopup.get() && !mPopup->isParentOf(focused))
        ClosePopup();
}

void TypeaheadEditor::TimerTick()
{
    if (!juce::Process::isForegroundProcess())
        ClosePopup();
    const juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
    const bool inPopup = mPopup != nullptr && (focused == mPopup.get() || mPopup->isParentOf(focused));
    if (!Contains(focused) && !inPopup)
        ClosePopup();
}

bool TypeaheadEditor::Contains(const juce::Component* component) const
{
    return component != nullptr && (component == this || isParentOf(component));
}

void TypeaheadEditor::resized()
{
    mEditor.setBounds(getLocalBounds());
}

void TypeaheadEditor::OnTaskFinished(const int& currentTab)
{
    if (currentTab != kTypeaheadTab || !mController.PackHasOneInstrument())
        return;
    RunHandler(mController, [this] {
        const std::vector<PresetDataId> presets = mController.GetPackPresets();
        if (presets.empty())
            return;
        IPresetManager& manager = *mController.GetPresetManager();
        const std::string path = mController.GetPresetPath(presets.front());
        // Skips a preset with no path and one that is already loaded, so finishing a task does not
        // reload it each time.
        if (path.empty() || path == manager.GetCurrentPresetPath())
            return;
        PresetLoadRequest request;
        // The char8_t string makes the path be read as UTF-8 and not in the platform's narrow
        // encoding.
        request.path = std::filesystem::path(std::u8string(path.begin(), path.end()));
        request.readOptions = 3;
        manager.OnBrowserRequest(request);
    });
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
