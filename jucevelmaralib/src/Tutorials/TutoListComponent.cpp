/*
 * Builds and places the tutorial list, and turns clicks into calls on the runner.
 * InitAfterAllGUILoaded binds the runner and the text box, and until it has found a runner the
 * layout and click handling do nothing. SetTutoGroup fills the groups but places nothing itself;
 * UpdateLayout then walks the title and groups from the top, handing a running y from one block to
 * the next. The groups own their titles and buttons, while the text box and its children belong to
 * others and are held as raw pointers, three of them cleared through ComponentDeleted.
 */
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"

#include "jucevelmaralib/src/Tutorials/TutoTextLayout.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Indexes into mFormats, one per text style.
constexpr int kHeader = 1;
constexpr int kBody = 2;
constexpr int kMainTitle = 9;
constexpr const char* kRoutingHelp = "Routing Help";
constexpr const char* kUnknownHost = "Unknown Host";
constexpr const char* kSource = "jucevelmaralib/src/Tutorials/TutoListComponent";

// Truncates toward zero: Scaled(3, 1.5) is 4, not 5.
int Scaled(float value, float scale)
{
    return static_cast<int>(value * scale);
}

}  // namespace

// The title exists even when group titles are not shown, because its component name is the key
// FindGroup searches by.
struct TutoListComponent::Group {
    std::unique_ptr<SmartComponent> title;
    std::vector<std::unique_ptr<Button>> buttons;
};

TutoListComponent::TutoListComponent(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name)
{}

TutoListComponent::~TutoListComponent()
{
    // The text box buttons are not owned here and may outlive the list, so the registrations must
    // go before the list does.
    Unlisten();
    mTitle.reset();
    mGroups.clear();
}

void TutoListComponent::Unlisten()
{
    for (const auto& group : mGroups)
        for (const auto& button : group->buttons)
            button->RemoveListener(this);
    for (SmartComponent* link : {mCloseButton, mNextButton, mPrevButton})
        if (link != nullptr)
            link->RemoveListener(this);
}

std::unique_ptr<SmartComponent> TutoListComponent::Create(const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<TutoListComponent>(creation.title);
    list->mFormats = ReadTutoTextFormats(creation, true);
    return list;
}

void TutoListComponent::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mRunner = dynamic_cast<TutorialAction*>(shared.FindComponentListener("Tutorial"));
    if (mRunner == nullptr) {
        LOG_WARNING("gui", "Tutorial not found");
        return;
    }
    mTextBox = shared.GetRequiredComponent("tuto_TextBox");
    mStepsLabel = FindTextBoxChild("tuto_TextBox_Steps", "tuto_TextBox_Steps", false);
    mCloseButton = FindTextBoxChild("tuto_TextBox_Close", "mTuto_TextBox_Close", true);
    mNextButton = FindTextBoxChild("tuto_TextBox_Next", "mTuto_TextBox_Next", true);
    mPrevButton = FindTextBoxChild("tuto_TextBox_Prev", "mTuto_TextBox_Prev", true);
    // Read before SetNextButtonAsClose can overwrite the text; it is the only record of the loaded
    // label.
    mSavedNextLabel = mNextButton->GetText();
}

SmartComponent* TutoListComponent::FindTextBoxChild(const std::string& name, const std::string& message,
                                                    bool listen)
{
    SmartComponent* child = mTextBox->FindOwnedChild(name, true);
    // The line number is the same for whichever child is missing, so only the message tells them
    // apart.
    if (child == nullptr)
        throw CException(message + " in gui-tuto.xml not found .", kSource, __LINE__);
    if (listen)
        child->AddListener(this);
    return child;
}

void TutoListComponent::LayoutOwnedChildren()
{
    UpdateLayout();
}

void TutoListComponent::visibilityChanged()
{
    SmartComponent::visibilityChanged();
    // Catches up on a layout that was asked for while hidden; other changes of visibility cost
    // nothing.
    if (isVisible() && mLayoutWaits)
        UpdateLayout();
}

void TutoListComponent::UpdateLayout()
{
    // SetHeight below can trigger LayoutOwnedChildren, which leads back here; mLayingOut stops
    // that recursion.
    if (mRunner == nullptr || mLayingOut)
        return;
    // isVisible is the list's own flag, so a hidden parent does not postpone the layout.
    mLayoutWaits = !isVisible();
    if (mLayoutWaits)
        return;
    mLayingOut = true;
    const float scale = GetScaleFactor();
    int y = LayoutTitle(scale);
    for (const auto& group : mGroups)
        y = LayoutGroup(*group, y, scale);
    SetHeight(std::max(y, 1));
    mLayingOut = false;
}

int TutoListComponent::PlaceBlock(SmartComponent& block, const std::string& text,
                                  const TutoTextFormat& format, int y, float scale)
{
    // The format goes on first, because the measuring below uses the font it leaves in the text
    // layer.
    ApplyTutoTextFormat(block, text, format, scale, juce::Justification::left);
    // Measured in the font the text layer draws with.
    const float width = static_cast<float>(getWidth()) / scale;
    // Measured at the unscaled width, then scaled and truncated: a list 300 wide at scale 1.5
    // wraps at 200, and a measured 20.6 becomes 30.
    const int height = static_cast<int>(MeasureTextHeight(text, block.Text().GetFont(), width) * scale);
    block.setBounds(Scaled(format.textX, scale), y, getWidth(), height);
    return y + Scaled(format.textY, scale) + height;
}

int TutoListComponent::LayoutTitle(float scale)
{
    // Made anew at each layout so that a changed listTitle shows; a pointer from GetTitleComponent
    // is therefore stale after the next layout.
    mTitle = std::make_unique<SmartComponent>(mRunner->listTitle);
    addAndMakeVisible(*mTitle);
    const int bottom = PlaceBlock(*mTitle, mRunner->listTitle, mFormats[kMainTitle], 0, scale);
    return bottom;
}

int TutoListComponent::LayoutGroup(Group& group, int y, float scale)
{
    // Only SetTutoGroup attaches the title to the list, so switching showGroupTitles on needs a
    // refill and not just a new layout.
    if (mRunner->showGroupTitles)
        y = PlaceBlock(*group.title, group.title->getName().toStdString(), mFormats[kHeader], y, scale);
    const TutoTextFormat& body = mFormats[kBody];
    const juce::Colour colour(body.textColour);
    for (const auto& button : group.buttons) {
        const std::string caption = button->GetText();
        y = PlaceBlock(*button, caption, body, y, scale);
        button->SetTextColourInactive(colour);
        // 204 of 255 is 80 % opacity and replaces the alpha of the style's colour. The cast picks
        // the 0 to 255 overload; a plain int would be ambiguous with the float one.
        button->SetTextColourActive(colour.withAlpha(static_cast<std::uint8_t>(204)));
        button->SetTextColourHover(colour.withAlpha(static_cast<std::uint8_t>(204)));
    }
    // Groups are set apart by twice the header gap, with or without titles: a text-y of 3 at scale
    // 1 adds 6.
    return y + Scaled(mFormats[kHeader].textY * 2.0f, scale);
}

float TutoListComponent::MeasureTextHeight(const std::string& text, const juce::Font& font, float maxWidth)
{
    return MeasureTutoText(text, font, maxWidth, juce::Justification::left);
}

TutoListComponent::Group* TutoListComponent::FindGroup(const std::string& name) const
{
    // The match is exact and case-sensitive. Names stay unique because SetTutoGroup looks here
    // before it adds a group.
    const auto found = std::find_if(mGroups.begin(), mGroups.end(), [&](const auto& group) {
        return group->title->getName().toStdString() == name;
    });
    return found == mGroups.end() ? nullptr : found->get();
}

void TutoListComponent::SetTutoGroup(const std::string& groupName, const std::vector<std::string>& tutoNames)
{
    Group* group = FindGroup(groupName);
    if (group == nullptr) {
        mGroups.push_back(std::make_unique<Group>());
        // Stays valid when mGroups grows, since the vector moves the owning pointers and not the
        // groups.
        group = mGroups.back().get();
        group->title = std::make_unique<SmartComponent>(groupName);
    }
    for (const auto& button : group->buttons)
        button->RemoveListener(this);
    group->buttons.clear();
    if (mRunner != nullptr && mRunner->showGroupTitles) {
        group->title->SetText(groupName);
        group->title->Text().SetJustification(juce::Justification::left);
        addAndMakeVisible(*group->title);
    }
    // FillRoutingHelp may destroy the group, so nothing after this may use the pointer.
    if (groupName == kRoutingHelp)
        FillRoutingHelp(*group, tutoNames);
    else
        for (const std::string& name : tutoNames)
            AddTutoButton(*group, name);
}

// Expects the group's buttons to be cleared already. An empty host name, or no runner, goes
// straight to the fallback.
void TutoListComponent::FillRoutingHelp(Group& group, const std::vector<std::string>& tutoNames)
{
    const auto has = [&](const std::string& name) {
        return std::find(tutoNames.begin(), tutoNames.end(), name) != tutoNames.end();
    };
    const std::string host = mRunner != nullptr ? mRunner->hostName : std::string();
    if (!host.empty() && has(host))
        AddTutoButton(group, host);
    else if (has(kUnknownHost))
        AddTutoButton(group, kUnknownHost);
    else
        RemoveGroup(group);
}

void TutoListComponent::RemoveGroup(const Group& group)
{
    // Compares addresses only, so the reference is not read once its group is gone. The buttons
    // were cleared beforehand, which leaves no listener registered.
    std::erase_if(mGroups, [&](const auto& entry) { return entry.get() == &group; });
}

void TutoListComponent::AddTutoButton(Group& group, const std::string& tutoName)
{
    // The component keeps the raw name, which ComponentClicked hands to the runner; only the text
    // is made readable, as "01_Intro" becomes "Intro".
    auto button = std::make_unique<Button>(tutoName, false);
    button->SetText(TutorialAction::GetTutoDisplayName(tutoName));
    button->AddListener(this);
    // Copied once at creation: all four states match the list's background, so a button changes
    // only its text colour.
    const juce::Colour background = Background().GetColour();
    button->SetBackgroundColourInactive(background);
    button->SetBackgroundColourActive(background);
    button->SetBackgroundColourHover(background);
    button->SetBackgroundColourHoverActive(background);
    button->SetAttributeValue("alpha-hit-test", false);
    button->Text().SetJustification(juce::Justification::left);
    addAndMakeVisible(*button);
    group.buttons.push_back(std::move(button));
}

void TutoListComponent::SetNextButtonAsClose(bool isLastStep)
{
    if (mNextButton != nullptr)
        mNextButton->SetText(isLastStep ? "Tr{Close}" : mSavedNextLabel);
}

void TutoListComponent::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    if (mRunner == nullptr || component == nullptr)
        return;
    // A cleared button pointer cannot match, since component is not null here.
    if (component == mCloseButton)
        mRunner->CloseTuto();
    else if (component == mNextButton)
        mRunner->ChangeStep(true);
    else if (component == mPrevButton)
        mRunner->ChangeStep(false);
    else if (dynamic_cast<Button*>(component) != nullptr && component->getParentComponent() == this)
        mRunner->StartTutoByName(component->GetName());
}

void TutoListComponent::ComponentDeleted(SmartComponent* component)
{
    // Keeps Unlisten and SetNextButtonAsClose from using a button that was deleted before the
    // list.
    for (SmartComponent** link : {&mCloseButton, &mNextButton, &mPrevButton})
        if (*link == component)
            *link = nullptr;
}

std::vector<std::string> TutoListComponent::GetGroupNames() const
{
    std::vector<std::string> names;
    for (const auto& group : mGroups)
        names.push_back(group->title->getName().toStdString());
    return names;
}

// The pointers are borrowed and last until the group is next refilled or removed.
std::vector<Button*> TutoListComponent::GetGroupButtons(const std::string& groupName) const
{
    std::vector<Button*> buttons;
    if (const Group* group = FindGroup(groupName))
        for (const auto& button : group->buttons)
            buttons.push_back(button.get());
    return buttons;
}

SmartComponent* TutoListComponent::GetGroupTitle(const std::string& groupName) const
{
    const Group* group = FindGroup(groupName);
    return group != nullptr ? group->title.get() : nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
