/*
 * Makes the two key templates from four pictures, so that the base class can build its keys as if
 * the templates had been given as children. ReadExtraAttributes has to store the pictures and the
 * margin first, as UpdateAfterChildrenLoading derives the template sizes from them before it hands
 * over to the base.
 */
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboardWithImages.h"

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

// XML attribute first, then the image name under which the rest of the class looks the picture up.
constexpr const char* kPictures[][2] = {{"white-pressed", "WhitePressed"},
                                        {"white-released", "WhiteReleased"},
                                        {"black-pressed", "BlackPressed"},
                                        {"black-released", "BlackReleased"}};

}  // namespace

void SoftKeyboardWithImages::ReadExtraAttributes(const XmlNode& node, const XmlNode* style,
                                                 DeclarativeUI::SShared& shared)
{
    SoftKeyboard::ReadExtraAttributes(node, style, shared);
    for (const auto& [attribute, image] : kPictures)
        SetImageAttribute(XMLUtils::GetRequiredStringAttribute(shared, attribute, &node, style, GetName()),
                          true, image);
    mWhiteMargin =
        XMLUtils::GetBoundedIntAttribute(&node, style, "white-margin", 0, INT_MAX, shared.numericConstants);
}

void SoftKeyboardWithImages::UpdateAfterChildrenLoading()
{
    // The templates stay as owned children and the base keeps pointers to them, so a later call
    // rebuilds the keys but reuses the templates.
    if (!mTemplatesMade) {
        // At least 1, because a range without a white note would make the width below divide by
        // zero.
        const int whites = std::max(1, CountWhiteNotes(GetFirstMidiNote(), GetKeyCount()));
        const juce::Image white = GetImageFromAttribute("WhiteReleased");
        const juce::Image black = GetImageFromAttribute("BlackReleased");
        // 700 pixels over 15 white keys is 46 in whole pixels, less a margin of 2 gives 44.
        const int whiteWidth = getWidth() / whites - mWhiteMargin;
        // Multiplied before dividing to keep precision: 24 * 44 / 40 gives 26. An empty white
        // picture gives 0.
        const int blackWidth = white.getWidth() > 0 ? black.getWidth() * whiteWidth / white.getWidth() : 0;
        const int blackHeight = white.getHeight() > 0 ? getHeight() * black.getHeight() / white.getHeight()
                                                      : 0;
        MakeTemplate("White Key Template", "WhiteReleased", "WhitePressed", whiteWidth, getHeight());
        MakeTemplate("Black Key Template", "BlackReleased", "BlackPressed", blackWidth, blackHeight);
        mTemplatesMade = true;
    }
    // Comes last, since the base looks for the templates by name.
    SoftKeyboard::UpdateAfterChildrenLoading();
}

void SoftKeyboardWithImages::MakeTemplate(const std::string& suffix, const char* released,
                                          const char* pressed, int width, int height)
{
    // Must be the very name that FindTemplate composes.
    auto button = std::make_unique<IButton>(GetName() + " " + suffix);
    button->SetBackgroundImage(GetImageAttributeName(released));
    button->SetImageAttribute(GetImageAttributeName(pressed), true, "active-bg-image");
    button->setBounds(0, 0, width, height);
    addAndMakeVisible(*button);
    AddOwnedChild(std::move(button));
}

}  // namespace Velmara::JuceVelmaraLib
