/*
 * Shows the validation issues of one code as a collapsible list and hands fixes and preset loading
 * to the tab. The list box gets its row components from refreshComponentForRow, which reuses them
 * through SetIssue. A row's label reports presses to RowPressed, and its button reports to
 * FixLater. Collapse and Expand change the group's own height, after which mLayoutChanged lets the
 * owner arrange things again. Rows keep a reference to the group, so they must not outlive it.
 */
#include "jucevelmaralib/src/sounddesign/GroupPresetToValidate.h"

#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"
#include "jucevelmaralib/src/sounddesign/ValidationFixPolicy.h"
#include "jucevelmaralib/src/sounddesign/ValidatorLayout.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
using namespace Validator;
const juce::Colour kWhite(0xFFFFFFFF);
constexpr int kFixAllWidth = 40;
constexpr int kFixWidth = 30;

// The button keeps plain pointers to the look and the listener, so both must outlive their use.
// The owners detach the look in their destructors.
std::unique_ptr<juce::TextButton> MakeFixButton(const juce::String& text, juce::Colour colour,
                                                juce::LookAndFeel& look, juce::Button::Listener& listener)
{
    auto button = std::make_unique<juce::TextButton>(text);
    button->setColour(juce::TextButton::buttonColourId, colour);
    button->setColour(juce::TextButton::textColourOffId, kWhite);
    button->setLookAndFeel(&look);
    button->addListener(&listener);
    return button;
}
}  // namespace

CustomLabelListener::CustomLabelListener(GroupPresetToValidate& group, int row, std::string presetPath)
    : mGroup(group), mRow(row), mPresetPath(std::move(presetPath))
{
    setEditable(false);
}

void CustomLabelListener::SetRow(int row, std::string presetPath)
{
    mRow = row;
    mPresetPath = std::move(presetPath);
}

void CustomLabelListener::mouseDown(const juce::MouseEvent& event)
{
    // The label receives the press in place of the list box, so the selection has to be passed on
    // by hand.
    mGroup.RowPressed(mRow, mPresetPath, event);
}

LinePresetToValidate::LinePresetToValidate(const ValidationIssue& issue, GroupPresetToValidate& group,
                                           int row)
    : mIssue(issue), mGroup(group), mLabel(group, row, issue.path)
{
    mLabel.setText(juce::String::fromUTF8(issue.message.c_str()), juce::dontSendNotification);
    mLabel.setColour(juce::Label::textColourId, kWhite);
    addAndMakeVisible(mLabel);
    if (group.IsFixable()) {
        mFixButton = MakeFixButton("Fix", juce::Colour(0xFF47464D), mLookAndFeel, *this);
        addAndMakeVisible(*mFixButton);
    }
}

LinePresetToValidate::~LinePresetToValidate()
{
    if (mFixButton)
        mFixButton->setLookAndFeel(nullptr);
}

void LinePresetToValidate::buttonClicked(juce::Button* button)
{
    // SetIssue may have changed mIssue since the button was made, so the click fixes the issue the
    // row shows now.
    if (button == mFixButton.get())
        mGroup.FixLater(mIssue);
}

void LinePresetToValidate::SetIssue(const ValidationIssue& issue, int row)
{
    // Text, row number and path change together, or a press would select or load another row's
    // preset. The button stays, as its presence depends on the group alone.
    mIssue = issue;
    mLabel.setText(juce::String::fromUTF8(issue.message.c_str()), juce::dontSendNotification);
    mLabel.SetRow(row, issue.path);
}

void LinePresetToValidate::SetSelected(bool selected)
{
    mLabel.setColour(juce::Label::textColourId, selected ? juce::Colour(0xFF000000) : kWhite);
}

void LinePresetToValidate::resized()
{
    // The label covers the whole row and the button, added after it, lies on top at the right
    // edge. A row 32 high puts the button at y 2 with height 28.
    mLabel.setBounds(getLocalBounds());
    const int height = getHeight();
    if (mFixButton)
        mFixButton->setBounds(getWidth() - kFixWidth, height / 16, kFixWidth, height - height / 8);
}

GroupPresetToValidate::GroupPresetToValidate(int code, std::vector<ValidationIssue> issues, bool fixableKind,
                                             float width, float height, TabPresetValidator& tab)
    : mTab(tab),
      mFixable(fixableKind && AllowsValidationFixes(tab.GetController().GetPresetManager())),
      mIssues(std::move(issues)),
      mList({}, this),
      mHelp(ValidationFixHelp(code))
{
    if (mFixable && !mIssues.empty())
        CreateFixAll();
    mToggle.setLookAndFeel(&mLookAndFeel);
    mToggle.addListener(this);
    addAndMakeVisible(mToggle);
    mHeader.setFont(juce::Font(20.0f));
    mHeader.setColour(juce::Label::textColourId, kWhite);
    mHeader.setText(GroupHeader(code, getNumRows()), juce::dontSendNotification);
    addAndMakeVisible(mHeader);
    mList.setColour(juce::ListBox::outlineColourId, juce::Colour(0xFF808080));
    mList.setColour(juce::ListBox::backgroundColourId, juce::Colour(0xFF27272D));
    mList.setOutlineThickness(1);
    mList.setRowHeight(kRowHeight);
    mList.getViewport()->setScrollBarThickness(10);
    addAndMakeVisible(mList);
    // setSize calls resized, so "Fix All" has to exist by now to get its place.
    setSize(static_cast<int>(width - 20.0f), GroupHeight(getNumRows(), height));
}

GroupPresetToValidate::~GroupPresetToValidate()
{
    mToggle.setLookAndFeel(nullptr);
    if (mFixAll)
        mFixAll->setLookAndFeel(nullptr);
}

void GroupPresetToValidate::CreateFixAll()
{
    mFixAll = MakeFixButton("Fix All", juce::Colour(0xFF008000), mLookAndFeel, *this);
    // Entering a child component is reported to that child, so the group must listen to the button
    // to learn of it. IsOverFixAll then tells these events from the group's own.
    mFixAll->addMouseListener(this, false);
    addAndMakeVisible(*mFixAll);
}

bool GroupPresetToValidate::IsOverFixAll(const juce::MouseEvent& event) const
{
    return mFixAll != nullptr && event.originalComponent == mFixAll.get() && !mHelp.empty() &&
           mTab.GetInfoBar() != nullptr;
}

void GroupPresetToValidate::mouseEnter(const juce::MouseEvent& event)
{
    if (IsOverFixAll(event))
        mTab.GetInfoBar()->ShowHelp(mHelp);
}

void GroupPresetToValidate::mouseExit(const juce::MouseEvent& event)
{
    if (IsOverFixAll(event))
        mTab.GetInfoBar()->HideHelp();
}

void GroupPresetToValidate::FixLater(const ValidationIssue& issue)
{
    mTab.FixLater({issue}, true);
}

void GroupPresetToValidate::paintListBoxItem(int, juce::Graphics& g, int, int, bool selected)
{
    // The white background goes with the black text that SetSelected gives the row's label.
    if (selected)
        g.fillAll(kWhite);
}

juce::Component* GroupPresetToValidate::refreshComponentForRow(int row, bool selected,
                                                               juce::Component* existing)
{
    // The list box gives up ownership of the existing component: it must be returned or deleted
    // here. It may be null, which both delete and the cast below accept.
    if (row < 0 || row >= getNumRows()) {
        delete existing;
        return nullptr;
    }
    const ValidationIssue& issue = mIssues[static_cast<std::size_t>(row)];
    auto* line = dynamic_cast<LinePresetToValidate*>(existing);
    if (line != nullptr) {
        line->SetIssue(issue, row);
    } else {
        delete existing;
        line = new LinePresetToValidate(issue, *this, row);
    }
    line->SetSelected(selected);
    // This runs at each refresh of a selected row, not just when the user selects it.
    if (selected)
        mTab.DeselectOtherGroups(*this);
    return line;
}

void GroupPresetToValidate::resized()
{
    mToggle.setBounds(0, 4, kIndent, kIndent);
    if (mFixAll)
        mFixAll->setBounds(getWidth() - kFixAllWidth, 0, kFixAllWidth, kHeaderHeight);
    mHeader.setBounds(kIndent, 0, getWidth() - 80, kHeaderHeight);
    // A collapsed list keeps the empty bounds that Collapse gave it.
    if (mList.isVisible())
        mList.setBounds(kIndent, kHeaderHeight, getWidth() - kIndent, ListHeight(getNumRows(), getHeight()));
}

void GroupPresetToValidate::buttonClicked(juce::Button* button)
{
    // mFixAll may be empty, and a null button would then match it without the first check.
    if (button != nullptr && button == mFixAll.get()) {
        mTab.FixLater(mIssues, false);
        return;
    }
    if (button != &mToggle)
        return;
    // The list's visibility is the record of whether the group is collapsed; the toggle's own
    // state is not read.
    if (mList.isVisible())
        Collapse();
    else
        Expand();
    if (mLayoutChanged)
        mLayoutChanged();
    repaint();
}

void GroupPresetToValidate::Collapse()
{
    // The height must be saved before setSize overwrites it, as Expand restores from it. The list
    // is hidden first so that resized leaves it alone.
    mSavedHeight = getHeight();
    mList.setVisible(false);
    mList.setBounds(kIndent, kHeaderHeight, 0, 0);
    setSize(getWidth(), kHeaderHeight);
}

void GroupPresetToValidate::Expand()
{
    mList.setVisible(true);
    const int rows = getNumRows() * kRowHeight;
    // The group takes the smaller of what the rows need and its height before the collapse. With a
    // saved height of 200, rows of 100 in total give a group of 130, while rows of 300 give back
    // 200 with a list of 170 that scrolls.
    if (rows < mSavedHeight - 30) {
        mList.setBounds(kIndent, kHeaderHeight, getWidth() - kIndent, rows);
        setSize(getWidth(), rows + 30);
    } else {
        mList.setBounds(kIndent, kHeaderHeight, getWidth() - kIndent, mSavedHeight - 30);
        setSize(getWidth(), mSavedHeight);
    }
}

void GroupPresetToValidate::RowPressed(int row, const std::string& presetPath, const juce::MouseEvent& event)
{
    // The false tells the list that this is a press and not a release. The first press of a
    // double-click selects the row and the second also loads its preset.
    mList.selectRowsBasedOnModifierKeys(row, event.mods, false);
    if (event.getNumberOfClicks() == 2)
        mTab.LoadPresetInBrowser(presetPath);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
