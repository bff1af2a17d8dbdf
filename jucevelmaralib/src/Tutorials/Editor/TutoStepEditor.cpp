/*
 * Builds a JUCE panel that edits the controller's current step. Refresh carries data from the
 * controller to the widgets, and the listener callbacks carry edits and clicks back. The body rows
 * and warning lines are rebuilt rather than updated, and the layout is computed from their number,
 * so a layout pass has to follow each rebuild. The mode buttons share the controller's single edit
 * mode: turning one on switches the others off and, unless it is the zones button, stores the
 * overlay's zones in the step.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepEditor.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/Editor/EditorButtons.h"
#include "jucevelmaralib/src/Tutorials/Editor/ITutoZoneOverlay.h"
#include "jucevelmaralib/src/Tutorials/Editor/SubstepComponent.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

constexpr juce::uint32 kPanelBackground = 0xFF27272D;
constexpr juce::uint32 kErrorText = 0xFFFF5050;
constexpr int kMargin = 10;
constexpr int kTopRow = 30;
constexpr int kTitleWidth = 250;
constexpr int kBottomRow = 30;
constexpr int kWarningLine = 16;
constexpr int kBodyRow = 60;
constexpr int kGap = 5;
// The signal boxes end at 80 + 30 = 110, which leaves 5 pixels above the text blocks.
constexpr int kBodyTop = 115;
constexpr std::string_view kStepTitleCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._- (){}[]&'";

// Rounded up so that a fractional width, such as 61.2, gives 62 and doesn't cut the last letter.
int TextWidth(const juce::Label& label)
{
    return static_cast<int>(std::ceil(label.getFont().getStringWidthFloat(label.getText())));
}

// Breaks are dropped, not replaced by a space: "Intro\nPart" becomes "IntroPart". A break left in
// a title would fail IsAllowedTitle once the editor reports its text.
std::string WithoutLineBreaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

using EditMode = TutoEditorController::EditMode;

// The observer is registered last, when the widgets and signal rows that Refresh uses exist.
TutoStepEditor::TutoStepEditor(TutoEditorController& controller, ITutoZoneOverlay* overlay)
    : mController(controller), mOverlay(overlay)
{
    mTitleEditor.addListener(this);
    // The false keeps the viewport from deleting the list, which is a member of this panel.
    mBodyViewport.setViewedComponent(&mBodyList, false);
    mBodyViewport.setScrollBarThickness(5);
    mWarningViewport.setViewedComponent(&mWarningList, false);
    mWarningViewport.setScrollBarThickness(4);
    mWarningViewport.setScrollBarsShown(false, true);
    mSavePresetError.setColour(juce::Label::textColourId, juce::Colour(kErrorText));
    mSavePresetError.setJustificationType(juce::Justification::centredRight);
    SetButtonColour(mAddText, 0xFF008000);
    SetButtonColour(mComponentSelection, 0xFF00008B);
    SetButtonColour(mZonesEditor, 0xFF00008B);
    for (juce::Button* button :
         std::initializer_list<juce::Button*>{&mAddText, &mComponentSelection, &mZonesEditor})
        button->setLookAndFeel(&mLook);
    for (int row = 0; row < kSignalRows; ++row) {
        auto button = std::make_unique<juce::ToggleButton>("Select Component");
        SetButtonColour(*button, 0xFF006400);
        button->setLookAndFeel(&mLook);
        auto box = std::make_unique<juce::ComboBox>();
        // The slot number doubles as the item id, so a selected id can go to the controller
        // without a lookup. JUCE keeps id 0 for "nothing selected".
        for (const int slot : {kSlotSwitchOn, kSlotSwitchOff})
            box->addItem(juce::String(std::string(TutoSignalSlotName(slot))), slot);
        box->setSelectedId(1, juce::dontSendNotification);
        box->addListener(this);
        addAndMakeVisible(*button);
        // Added hidden; RefreshSignalRows shows the box once its row has a target component.
        addChildComponent(*box);
        mSignalButtons[static_cast<std::size_t>(row)] = std::move(button);
        mSignalBoxes[static_cast<std::size_t>(row)] = std::move(box);
    }
    for (juce::Component* child : std::initializer_list<juce::Component*>{
             &mTitleLabel, &mTitleEditor, &mPresetLabel, &mSavePreset, &mSavePresetError, &mBodyViewport,
             &mAddText, &mWarningViewport, &mWarningsLabel, &mComponentSelection, &mZonesEditor,
             &mCheckSpell})
        addAndMakeVisible(*child);
    for (juce::Button* button : std::initializer_list<juce::Button*>{
             &mSavePreset, &mAddText, &mComponentSelection, &mZonesEditor, &mCheckSpell})
        button->addListener(this);
    for (auto& button : mSignalButtons)
        button->addListener(this);
    mController.AddObserver(this);
}

TutoStepEditor::~TutoStepEditor()
{
    // JUCE expects that no component still uses a look-and-feel when it is destroyed, so the
    // buttons let go of mLook before the members are torn down.
    for (juce::Button* button :
         std::initializer_list<juce::Button*>{&mAddText, &mComponentSelection, &mZonesEditor})
        button->setLookAndFeel(nullptr);
    for (auto& button : mSignalButtons)
        button->setLookAndFeel(nullptr);
    // Makes the weak references in pending callAsync messages read null from here on.
    masterReference.clear();
}

// An empty title passes. The test goes byte by byte, so a letter outside ASCII, stored as several
// UTF-8 bytes, is refused.
bool TutoStepEditor::IsAllowedTitle(const std::string& title)
{
    return title.find_first_not_of(kStepTitleCharacters) == std::string::npos;
}

void TutoStepEditor::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(kPanelBackground));
}

void TutoStepEditor::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    LayOutTop(w);
    // LayOutBody returns the y where the text blocks end, and the bottom part starts from there.
    LayOutBottom(w, h, LayOutBody(w, h));
}

void TutoStepEditor::LayOutTop(int w)
{
    const int labelWidth = kMargin + TextWidth(mTitleLabel);
    mTitleLabel.setBounds(kMargin, 0, labelWidth, kTopRow);
    mTitleEditor.setBounds(labelWidth + 2 * kMargin, 0, kTitleWidth, kTopRow);
    mPresetLabel.setBounds((w - kTitleWidth) / 2, 0, kTitleWidth, kTopRow);
    mSavePreset.setBounds(w - kTitleWidth, 0, kTitleWidth, kTopRow);
    mSavePresetError.setBounds(kMargin, kTopRow, w - 2 * kMargin, 50 - kTopRow);
    // Each column holds a button with its box right below. With w = 960 a column is 120 wide and
    // starts 130 after the one before: 20, 150, and so on up to 670 for the sixth.
    for (int k = 0; k < kSignalRows; ++k) {
        const int x = 2 * kMargin + k * (kMargin + w / 8);
        mSignalButtons[static_cast<std::size_t>(k)]->setBounds(x, 50, w / 8, 30);
        mSignalBoxes[static_cast<std::size_t>(k)]->setBounds(x, 80, w / 8, 30);
    }
}

int TutoStepEditor::LayOutBody(int w, int h)
{
    // The text blocks end at about five sixths of the height, less the margins and the bottom row.
    // For h = 600 the product truncates to 499, so height is 499 - 20 - 30 - 115 = 334 and the
    // returned bottom is 449.
    const int height = static_cast<int>(0.8333333 * h) - 2 * kMargin - kBottomRow - kBodyTop;
    mBodyViewport.setBounds(2 * kMargin, kBodyTop, w - 3 * kMargin, height);
    // The list is as tall as its rows need, 65 pixels each, so three rows take 195; the viewport
    // scrolls whatever exceeds its own height.
    mBodyList.setBounds(2 * kMargin, kBodyTop, w - 4 * kMargin,
                        (kBodyRow + kGap) * static_cast<int>(mBodyRows.size()));
    for (std::size_t i = 0; i < mBodyRows.size(); ++i)
        mBodyRows[i]->setBounds(0, (kBodyRow + kGap) * static_cast<int>(i), w - 4 * kMargin, kBodyRow);
    return kBodyTop + height;
}

void TutoStepEditor::LayOutBottom(int w, int h, int bodyBottom)
{
    const int y = bodyBottom;
    const int labelWidth = TextWidth(mWarningsLabel);
    mWarningsLabel.setBounds(0, y + kMargin, labelWidth, 20);
    mCheckSpell.setBounds(kMargin + labelWidth, y + kMargin, labelWidth, 20);
    // Fills the space left above the bottom buttons. With h = 600 and y = 449 it starts at 479 and
    // is 81 high, so it ends at 560, 10 pixels above the buttons at 570.
    mWarningViewport.setBounds(0, y + kMargin + 20, w - 2 * kMargin, h - 2 * kMargin - kBottomRow - y - 20);
    mWarningList.setBounds(0, y + 20 + kMargin, w, kWarningLine * static_cast<int>(mWarningLines.size()));
    for (std::size_t i = 0; i < mWarningLines.size(); ++i)
        mWarningLines[i]->setBounds(0, kWarningLine * static_cast<int>(i), w - 4 * kMargin, kWarningLine);
    mBottomButtonWidth = w / 6;
    mAddText.setBounds(0, h - kBottomRow, mBottomButtonWidth, kBottomRow);
    mComponentSelection.setBounds(w - 2 * mBottomButtonWidth, h - kBottomRow, mBottomButtonWidth, kBottomRow);
    mZonesEditor.setBounds(w - mBottomButtonWidth, h - kBottomRow, mBottomButtonWidth, kBottomRow);
}

// Runs as the controller's observer callback and is also called directly after changes made in
// this panel. The rows are rebuilt before resized, because LayOutBody takes their number and
// places each of them.
void TutoStepEditor::Refresh()
{
    RebuildBodyRows();
    resized();
    const StepController* step = mController.GetCurrentStep();
    // The true asks for a change notification, so a new title also passes through
    // textEditorTextChanged.
    mTitleEditor.setText(
        juce::String::fromUTF8(WithoutLineBreaks(step ? step->title : std::string()).c_str()), true);
    const std::optional<std::size_t> position = mController.GetCurrentStepPosition();
    // Positions count from 0 but are shown from 1; the number 0 stands for no current step.
    mTitleLabel.setText("Step " + juce::String(position ? static_cast<int>(*position) + 1 : 0) + " title ",
                        juce::dontSendNotification);
    const std::string preset = step ? step->preset : std::string();
    mPresetLabel.setText(
        preset.empty() ? juce::String() : juce::String::fromUTF8(("Preload preset: " + preset).c_str()),
        juce::dontSendNotification);
    RefreshSignalRows();
}

// Replaces the rows with new ones for the current step. Old rows leave the list at once but stay
// alive in mRetiredRows until a later message. Without a step the list stays empty.
void TutoStepEditor::RebuildBodyRows()
{
    for (std::unique_ptr<SubstepComponent>& row : mBodyRows) {
        mBodyList.removeChildComponent(row.get());
        mRetiredRows.push_back(std::move(row));
    }
    mBodyRows.clear();
    // A row's "Remove" refreshes this panel from inside the row's click: rows go on the next message.
    juce::MessageManager::callAsync([self = juce::WeakReference<TutoStepEditor>(this)] {
        // The panel may be destroyed before the message runs; the weak reference is then null. One
        // run drops every row retired so far, even from several rebuilds.
        if (self != nullptr)
            self->mRetiredRows.clear();
    });
    const StepController* step = mController.GetCurrentStep();
    if (step == nullptr)
        return;
    for (std::size_t i = 0; i < step->bodyItems.size(); ++i) {
        auto row = std::make_unique<SubstepComponent>(static_cast<int>(i), mController);
        row->GetTextEditor().setText(juce::String::fromUTF8(step->bodyItems[i].text.c_str()), true);
        // The numeric value of the style serves as the item id in the row's box.
        row->GetStyleBox().setSelectedId(static_cast<int>(step->bodyItems[i].style),
                                         juce::sendNotificationAsync);
        // These bounds are provisional; the resized call in Refresh sets the final place and
        // width.
        row->setBounds(row->getX(), row->getY(), getWidth(), kBodyRow);
        row->setName("Substep " + juce::String(static_cast<int>(i)));
        // Refresh retires the very row whose callback is running. Capturing this is enough, since
        // the panel owns its rows.
        row->SetOnRemoved([this] { Refresh(); });
        mBodyList.addAndMakeVisible(*row);
        mBodyRows.push_back(std::move(row));
    }
}

// Brings each row in line with the controller: with a target, the button shows its name and the
// box its slot; without one, the button returns to "Select Component" and the box is hidden.
void TutoStepEditor::RefreshSignalRows()
{
    for (int k = 0; k < kSignalRows; ++k) {
        DeclarativeUI::SmartComponent* target = mController.GetSignalComponent(k);
        auto& button = *mSignalButtons[static_cast<std::size_t>(k)];
        auto& box = *mSignalBoxes[static_cast<std::size_t>(k)];
        button.setButtonText(target ? juce::String::fromUTF8(target->GetName().c_str()) : "Select Component");
        box.setVisible(target != nullptr);
        // A changed selection reaches comboBoxChanged later through the message queue, not inside
        // this loop.
        if (target != nullptr)
            box.setSelectedId(mController.GetSignalSlot(k), juce::sendNotificationAsync);
    }
}

void TutoStepEditor::textEditorTextChanged(juce::TextEditor& editor)
{
    if (&editor != &mTitleEditor)
        return;
    const std::string title = mTitleEditor.getText().toStdString();
    if (!IsAllowedTitle(title)) {
        // The false suppresses the notification. The message contains "!", which is not an allowed
        // character, so a notification would send it through this same check again.
        mTitleEditor.setText("Wrong character in step name !", false);
        return;
    }
    if (mController.IsLoaded() && mController.GetCurrentStep() != nullptr)
        mController.SetCurrentStepTitle(title);
}

void TutoStepEditor::buttonClicked(juce::Button* button)
{
    for (int row = 0; row < kSignalRows; ++row)
        if (button == mSignalButtons[static_cast<std::size_t>(row)].get())
            return SelectSignalRow(row);
    if (button == &mAddText) {
        mController.AddBodyText();
        Refresh();
    } else if (button == &mComponentSelection) {
        ToggleComponentSelection();
    } else if (button == &mSavePreset) {
        SavePreset();
    } else if (button == &mZonesEditor) {
        ToggleZonesEditor();
    } else if (button == &mCheckSpell) {
        CheckSpell();
    }
}

// Refresh comes after the save so that the preset label shows the name the step holds by then.
void TutoStepEditor::SavePreset()
{
    mController.SaveCurrentStateAsPreloadPreset();
    mSavePresetError.setText(juce::String::fromUTF8(mController.GetLastError().c_str()),
                             juce::dontSendNotification);
    Refresh();
}

void TutoStepEditor::SelectSignalRow(int row)
{
    // Must be worked out before the mode and row are overwritten below. If row 2 is being
    // selected, another click on row 2 ends the mode, while a click on row 4 keeps the mode and
    // moves it to row 4.
    const bool again = mController.GetMode() == EditMode::SignalSelection &&
                       mController.GetCurrentSignalRow() == row;
    mController.SetMode(again ? EditMode::None : EditMode::SignalSelection);
    mController.SetCurrentSignalRow(row);
    mController.UpdateHighlights();
    mComponentSelection.setToggleState(false, juce::dontSendNotification);
    EndZoneEditing();
    RefreshSignalRows();
    // The clicked button is left alone, since JUCE has already flipped its toggle state; only the
    // other rows are switched off.
    for (int other = 0; other < kSignalRows; ++other)
        if (other != row)
            mSignalButtons[static_cast<std::size_t>(other)]->setToggleState(false,
                                                                            juce::dontSendNotification);
}

void TutoStepEditor::SetSignalButtonsOff()
{
    for (auto& button : mSignalButtons)
        button->setToggleState(false, juce::dontSendNotification);
}

// A second click returns the mode to None. The signal row goes back to 0 and the signal buttons
// are switched off, so no row looks active.
void TutoStepEditor::ToggleComponentSelection()
{
    const bool was = mController.GetMode() == EditMode::ComponentSelection;
    mController.SetMode(was ? EditMode::None : EditMode::ComponentSelection);
    mController.SetCurrentSignalRow(0);
    mController.UpdateHighlights();
    SetSignalButtonsOff();
    RefreshSignalRows();
    EndZoneEditing();
}

void TutoStepEditor::ToggleZonesEditor()
{
    const bool was = mController.GetMode() == EditMode::ZonesEditing;
    mController.SetMode(was ? EditMode::None : EditMode::ZonesEditing);
    mController.SetCurrentSignalRow(0);
    mController.UpdateHighlights();
    // JUCE flips the toggle before it reports the click, so an off state means that this click
    // ended the editing. The zones are then stored and the caption is reset.
    if (!mZonesEditor.getToggleState()) {
        EndZoneEditing();
        return;
    }
    mZonesEditor.setButtonText("Save Zones");
    mComponentSelection.setToggleState(false, juce::dontSendNotification);
    SetSignalButtonsOff();
    RefreshSignalRows();
}

// The other mode switches call this too, so zones are stored whichever button ends the editing. It
// sets the toggle without a notification, so buttonClicked isn't entered again.
void TutoStepEditor::EndZoneEditing()
{
    StepController* step = mController.GetCurrentStep();
    // If the overlay already works on the step's own list, both addresses are equal and there is
    // nothing to copy.
    if (step != nullptr && mOverlay != nullptr && &mOverlay->GetZones() != &step->zones)
        step->zones = mOverlay->GetZones();
    mZonesEditor.setButtonText("Zones Selection");
    mZonesEditor.setToggleState(false, juce::dontSendNotification);
}

// Checks the text now in the row editors. The controller's warning list is emptied first, so that
// results of an earlier check don't show up again.
void TutoStepEditor::CheckSpell()
{
    mController.GetSpellWarnings().clear();
    for (const auto& row : mBodyRows)
        mController.CheckSpelling(row->GetTextEditor().getText().toStdString());
    // Destroying the labels also takes them out of mWarningList, as a JUCE component leaves its
    // parent when it is deleted.
    mWarningLines.clear();
    for (const std::string& line : mController.GetSpellWarnings()) {
        auto label = std::make_unique<juce::Label>(juce::String(), juce::String::fromUTF8(line.c_str()));
        label->setFont(juce::Font(static_cast<float>(kWarningLine)));
        mWarningList.addAndMakeVisible(*label);
        mWarningLines.push_back(std::move(label));
    }
    // The new labels have no bounds until this layout pass, which also sizes the list: three
    // warnings make it 48 pixels high.
    resized();
    repaint();
}

void TutoStepEditor::comboBoxChanged(juce::ComboBox* box)
{
    for (int row = 0; row < kSignalRows; ++row) {
        if (box != mSignalBoxes[static_cast<std::size_t>(row)].get())
            continue;
        DeclarativeUI::SmartComponent* target = mController.GetSignalComponent(row);
        const std::string slot = box->getText().toStdString();
        // Ignores a box whose row has no target, a cleared selection and a text that names no
        // known slot, so the step's signals stay untouched in these cases.
        if (target == nullptr || box->getSelectedId() == 0 || !FindTutoSignalSlot(slot))
            return;
        const std::string name = target->GetName();
        // The step's entry under this name is erased before SetSignalSlot gets the new slot for
        // the same name; the other way round, the erase could remove what was just set.
        if (StepController* step = mController.GetCurrentStep(); step != nullptr && mController.IsLoaded())
            step->signals.erase(name);
        mController.SetSignalSlot(name, box->getSelectedId());
        return;
    }
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
