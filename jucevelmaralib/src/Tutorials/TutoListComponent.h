#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;
class TutorialAction;

// The tutorial list (element "tuto-list"): a title (the runner's list title, style "maintitle"),
// then the tutorials in groups, each under an optional group title ("header"), one button per
// tutorial ("body"); the style children "maintitle", "header", "body" (any of the eleven) set the
// formats. After loading it binds the runner "Tutorial" and the shared text box "tuto_TextBox" of
// "gui-tuto.xml" with its children "tuto_TextBox_Steps", "tuto_TextBox_Close", "tuto_TextBox_Next"
// and "tuto_TextBox_Prev", and forwards clicks on them and on the tutorial buttons to the runner.
class TutoListComponent : public DeclarativeUI::SmartComponent,
                          public DeclarativeUI::ISmartComponentListener {
public:
    explicit TutoListComponent(const std::string& name);
    ~TutoListComponent() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Binds the runner (absent: one warning "Tutorial not found", the list stays inert) and the
    // text box with its four children (missing: CException "<name> in gui-tuto.xml not found .").
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    // Lays out through UpdateLayout instead of placing owned children.
    void LayoutOwnedChildren() override;

    // Rebuilds the title and places the title, group titles and buttons from the top; the height
    // becomes their total (at least 1). Nothing without a runner; while the list is hidden, done
    // when it is next shown (its texts measured only then).
    void UpdateLayout();
    void visibilityChanged() override;
    // Creates the group of that name at the end, or refills the existing one in place. "Routing
    // Help" keeps only the host's tutorial, else "Unknown Host", else the group is removed.
    void SetTutoGroup(const std::string& groupName, const std::vector<std::string>& tutoNames);
    // True: the Next button reads "Close"; false: its text as loaded.
    void SetNextButtonAsClose(bool isLastStep);

    // The text box and its children the runner shows, hides and writes; null before loading.
    DeclarativeUI::SmartComponent* GetTextBox() const { return mTextBox; }
    DeclarativeUI::SmartComponent* GetNextButton() const { return mNextButton; }
    DeclarativeUI::SmartComponent* GetPrevButton() const { return mPrevButton; }
    DeclarativeUI::SmartComponent* GetCloseButton() const { return mCloseButton; }
    DeclarativeUI::SmartComponent* GetStepsLabel() const { return mStepsLabel; }
    TutorialAction* GetRunner() const { return mRunner; }

    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // The height of the text laid out left-justified from (0, 0), wrapped at the width: the
    // bounding box of all glyphs, whitespace included.
    static float MeasureTextHeight(const std::string& text, const juce::Font& font, float maxWidth);
    // The buttons of a group, in order (empty when there is no such group).
    std::vector<Button*> GetGroupButtons(const std::string& groupName) const;
    // The title component of a group; null when there is no such group.
    DeclarativeUI::SmartComponent* GetGroupTitle(const std::string& groupName) const;

    const TutoTextFormats& GetFormats() const { return mFormats; }
    // The group names, in list order.
    std::vector<std::string> GetGroupNames() const;
    DeclarativeUI::SmartComponent* GetTitleComponent() const { return mTitle.get(); }

private:
    struct Group;

    Group* FindGroup(const std::string& name) const;
    void FillRoutingHelp(Group& group, const std::vector<std::string>& tutoNames);
    void RemoveGroup(const Group& group);
    void AddTutoButton(Group& group, const std::string& tutoName);
    DeclarativeUI::SmartComponent* FindTextBoxChild(const std::string& name, const std::string& message,
                                                    bool listen);
    int LayoutTitle(float scale);
    int LayoutGroup(Group& group, int y, float scale);
    // Places the block at (text-x × scale, y) with the measured height; answers y below it.
    int PlaceBlock(DeclarativeUI::SmartComponent& block, const std::string& text,
                   const TutoTextFormat& format, int y, float scale);
    void Unlisten();

    TutoTextFormats mFormats;
    std::vector<std::unique_ptr<Group>> mGroups;
    DeclarativeUI::SmartComponent* mTextBox = nullptr;
    DeclarativeUI::SmartComponent* mNextButton = nullptr;
    DeclarativeUI::SmartComponent* mPrevButton = nullptr;
    DeclarativeUI::SmartComponent* mCloseButton = nullptr;
    DeclarativeUI::SmartComponent* mStepsLabel = nullptr;
    std::unique_ptr<DeclarativeUI::SmartComponent> mTitle;
    std::string mSavedNextLabel;
    TutorialAction* mRunner = nullptr;
    bool mLayingOut = false;
    bool mLayoutWaits = false;
};

}  // namespace Velmara::JuceVelmaraLib
