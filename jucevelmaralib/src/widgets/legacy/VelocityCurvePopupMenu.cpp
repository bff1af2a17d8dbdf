/*
 * Shows the preset menu and handles deletions made from inside it. Run builds a fresh menu from
 * the profile list and presents it; a press on a row's delete area only sets a flag in the owner,
 * and the id the menu returns tells which row was meant. Run then deletes that preset and opens
 * the menu again, until a showing ends without the flag. Menu ids are list positions plus one, so
 * they hold only until the list changes.
 */
#include "jucevelmaralib/src/widgets/legacy/VelocityCurvePopupMenu.h"

#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include "basictools/core/CSingleton.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kIconFont = "Velmara.ttf";
constexpr const char* kDeleteIcon = "\xEE\xA4\x85";  // U+E905

// A preset row: its name and, for a user preset, the delete icon in its right tenth.
class VelocityCurvePopupItem : public juce::PopupMenu::CustomComponent {
public:
    // The row keeps a reference to its owner, which must outlive the menu; the name and look are
    // the row's own copies.
    VelocityCurvePopupItem(VelocityCurvePopupMenu& owner, std::string name, bool deletable, bool ticked,
                           const VelocityMenuLook& look)
        : mOwner(owner), mName(std::move(name)), mDeletable(deletable), mTicked(ticked), mLook(look)
    {}

    void getIdealSize(int& width, int& height) override
    {
        width = mLook.itemWidth;
        height = mLook.itemHeight;
    }
    void mouseDown(const juce::MouseEvent& e) override
    {
        // In a row 200 wide the press must land beyond x = 186. No id is passed on, since Run
        // takes it from the menu's result.
        if (mDeletable && static_cast<float>(juce::roundToInt(e.position.x)) > 0.93f * getWidth())
            mOwner.RequestDelete();
    }
    void paint(juce::Graphics& g) override
    {
        if (mTicked)
            g.fillAll(Lightened(mLook.hover));
        const bool lit = isItemHighlighted() || mTicked;
        g.setColour(lit ? mLook.highlightText : mLook.text);
        g.setFont(juce::Font(0.55f * getHeight()));
        const int w = getWidth();
        g.drawFittedText(mName, static_cast<int>(0.09 * w), 0, static_cast<int>(0.9 * w), getHeight(),
                         juce::Justification::centredLeft, 1);
        if (!mDeletable)
            return;
        g.setFont(CSingleton<AFont>::GetInstance()->GetFont(kIconFont).withHeight(0.7f * getHeight()));
        g.drawText(juce::String::fromUTF8(kDeleteIcon), static_cast<int>(0.9 * w), 0,
                   static_cast<int>(0.1 * w), getHeight(), juce::Justification::centred);
    }

private:
    static juce::Colour Lightened(juce::Colour c)
    {
        const auto up = [](juce::uint8 v) {
            // Moves a channel a sixth of the way to white: 0 becomes 42 and 255 stays 255.
            return static_cast<juce::uint8>(255.0f - (255.0f - v) * 0.8333333f);
        };
        return juce::Colour(up(c.getRed()), up(c.getGreen()), up(c.getBlue()), c.getAlpha());
    }

    VelocityCurvePopupMenu& mOwner;
    std::string mName;
    bool mDeletable;
    bool mTicked;
    VelocityMenuLook mLook;
};

}  // namespace

VelocityCurvePopupMenu::VelocityCurvePopupMenu(std::vector<VelocityProfile> profiles, int ticked,
                                               VelocityMenuLook look)
    : mProfiles(std::move(profiles)), mTicked(ticked), mLook(look)
{}

void VelocityCurvePopupMenu::Build(juce::PopupMenu& menu) const
{
    menu.addSectionHeader("Velocity Curve Presets");
    for (std::size_t i = 0; i < mProfiles.size(); ++i) {
        juce::PopupMenu::Item row(mProfiles[i].name);
        // Ids start at 1 because 0 means dismissed. Three presets get 1 to 3 and "Save As" gets 4.
        row.itemID = static_cast<int>(i) + 1;
        row.isTicked = static_cast<int>(i) == mTicked;
        // The item's reference-counted pointer takes ownership of the row component. The
        // const_cast is needed because Build is const while the row calls RequestDelete.
        row.customComponent = new VelocityCurvePopupItem(const_cast<VelocityCurvePopupMenu&>(*this),
                                                         mProfiles[i].name, mProfiles[i].user, row.isTicked,
                                                         mLook);
        menu.addItem(std::move(row));
    }
    menu.addSeparator();
    menu.addItem(GetSaveId(), "Save As", true, false);
}

int VelocityCurvePopupMenu::Run(juce::Component& target)
{
    while (true) {
        juce::PopupMenu menu;
        Build(menu);
        // Cleared before every showing; a flag left over from the last round would turn the next
        // plain choice into a deletion.
        mDeleteRequested = false;
        const int result = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(&target));
        if (!mDeleteRequested)
            return result;
        DeleteUserCurve(result);
    }
}

void VelocityCurvePopupMenu::DeleteUserCurve(int id)
{
    // Turns away 0 (dismissed) and the save id, which is one past the last preset.
    if (id < 1 || id > static_cast<int>(mProfiles.size()))
        return;
    const auto at = mProfiles.begin() + (id - 1);
    if (!at->user || !DeleteVelocityProfile(*at))
        return;
    // The tick follows its preset. With index 3 ticked, deleting id 2 (index 1) moves the tick to
    // 2; deleting the ticked preset itself leaves no row ticked.
    if (mTicked == id - 1)
        mTicked = -1;
    else if (mTicked > id - 1)
        --mTicked;
    mProfiles.erase(at);
}

}  // namespace Velmara::JuceVelmaraLib
