/*
 * Fills the filter grids of two gallery pages, which it finds by title through the page's builder,
 * from the values of the preset browser's filter categories. Both entry points work in the same
 * order: they look for their page's grids, fetch the browser, refresh its filter views and only
 * then read values, returning early when the grids or the browser are missing. A grid either gets
 * a list of names or is bound to a filter set. Sets taken from the browser stay the browser's,
 * while those made here go back to the caller, who has to keep them for as long as the grids use
 * them.
 */
#include "gallery/src/GalleryFilterGrids.h"

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledWithImage.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <juce_graphics/juce_graphics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery {
namespace {

using JuceVelmaraLib::FilterCategory;
using JuceVelmaraLib::PresetBrowserController;

// Side of the square picture in pixels; the disc and the letter scale with it, here a disc 56
// across and a font height of 32.
constexpr int kBankPictureSize = 64;

template <typename Grid>
Grid* FindPageGrid(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder, const char* title)
{
    // The cast gives null both when no component has the title and when the one found is another
    // kind of grid, so callers treat the two cases alike.
    return dynamic_cast<Grid*>(builder.FindComponent(title));
}

// Where the browser looks for a bank's picture: "images/an8_images/packs" beside its presets folder.
std::filesystem::path BankPicturePath(const PresetBrowserController& browser, const std::string& bank)
{
    // For a presets folder "/lib/presets" and bank "Keys" this is
    // "/lib/images/an8_images/packs/Keys.png". A trailing separator on the folder would make
    // parent_path drop only that separator, so the path would stay inside the presets folder.
    return std::filesystem::path(browser.GetPresetsFolder()).parent_path() / "images" / "an8_images" /
           "packs" / (bank + ".png");
}

// A disc of the bank's own hue with the bank's initial.
void DrawBankPicture(const std::filesystem::path& path, const std::string& bank, std::size_t index)
{
    // The last argument clears the image, which leaves the corners outside the disc transparent.
    juce::Image image(juce::Image::ARGB, kBankPictureSize, kBankPictureSize, true);
    juce::Graphics g(image);
    // The hue depends on the bank's position alone and wraps at 1: the first bank gets 0, the
    // second 0.23, and the sixth 1.15, which is the same as 0.15.
    g.setColour(juce::Colour::fromHSV(static_cast<float>(index) * 0.23f, 0.55f, 0.85f, 1.0f));
    g.fillEllipse(4.0f, 4.0f, kBankPictureSize - 8.0f, kBankPictureSize - 8.0f);
    g.setColour(juce::Colours::white);
    g.setFont(kBankPictureSize * 0.5f);
    g.drawText(juce::String::fromUTF8(bank.substr(0, 1).c_str()), image.getBounds(),
               juce::Justification::centred);
    // The output stream does not create missing folders, so they have to exist before it opens the
    // file. Folders already there are no error, while a failure to create them throws.
    std::filesystem::create_directories(path.parent_path());
    // A juce::FileOutputStream starts at the end of a file that already exists, so this function
    // must be called only for missing pictures. If the file can't be opened, nothing is written
    // and no error is reported.
    juce::FileOutputStream out{juce::File(path.string())};
    if (out.openedOk())
        juce::PNGImageFormat().writeImageToStream(image, out);
}

// The bank pictures' paths, each drawn when missing.
std::vector<std::string> BankPictures(PresetBrowserController& browser)
{
    std::vector<std::string> paths;
    const std::vector<std::string>& banks = browser.GetFilterSet(FilterCategory::Bank).Values();
    for (std::size_t i = 0; i < banks.size(); ++i) {
        const std::filesystem::path path = BankPicturePath(browser, banks[i]);
        // A picture already there is kept as it is, so a bank whose position changes later keeps
        // the hue it was first drawn with.
        if (!std::filesystem::exists(path))
            DrawBankPicture(path, banks[i], i);
        // The path is added whether or not drawing worked, which keeps the list the same length
        // and order as the banks.
        paths.push_back(path.generic_string());
    }
    return paths;
}

// The " + " goes in last, behind the model's tags in the model's order; a library without tags
// still gives that one entry.
std::vector<std::string> FixtureTagNames(PresetBrowserController& browser)
{
    std::vector<std::string> names;
    for (const auto& tag : browser.GetModel().GetTags(false))
        names.push_back(tag.name);
    names.push_back(" + ");
    return names;
}

// What the preview of a value says: its name and where it sits in its row.
std::string PreviewText(const JuceVelmaraLib::FilterSet::PreviewRequest& request)
{
    // The first column is tested before the last, so a value that is alone in its row is reported
    // as first.
    const char* place = request.firstColumn  ? "first in its row"
                        : request.lastColumn ? "last in its row"
                                             : "inside its row";
    return "Preview of " + request.value + ", " + place;
}

// The preview grid asks the type category for previews; the category shows them in the label.
void ShowPreviews(JuceVelmaraLib::SmartFilledComponent& grid,
                  JuceVelmaraLib::DeclarativeUI::SmartComponent* shown, JuceVelmaraLib::FilterSet& types)
{
    // The first handler is left empty and only the preview handler is set. The handlers stay with
    // the browser's category, not with the page, so the label is held by a SafePointer, which
    // turns null once the component is deleted. A null label passed in is handled by the same
    // test, and the preview is then dropped.
    types.SetClickHandlers(
        {{},
         [label = juce::Component::SafePointer<JuceVelmaraLib::DeclarativeUI::SmartComponent>(shown)](
             const JuceVelmaraLib::FilterSet::PreviewRequest& request) {
             if (label != nullptr)
                 label->SetText(PreviewText(request));
         }});
    grid.SetFilterSet(&types);
}

// Null when the builder has no preset manager or when its controller is not a
// PresetBrowserController.
PresetBrowserController* PageBrowser(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    JuceVelmaraLib::IPresetManager* presets = builder.GetPresetManager();
    return presets != nullptr ? dynamic_cast<PresetBrowserController*>(presets->GetPresetBrowserController())
                              : nullptr;
}

// A detached category of those values; without keepOthers a click picks one value.
std::unique_ptr<JuceVelmaraLib::FilterSet> OwnCategory(const std::vector<std::string>& values,
                                                       bool keepOthers)
{
    // The caller owns the set, and a grid bound to it holds no more than a raw pointer from here,
    // so the set must outlive that binding.
    JuceVelmaraLib::FilterSet::Options options;
    options.keepOthers = keepOthers;
    auto set = std::make_unique<JuceVelmaraLib::FilterSet>(std::move(options), nullptr);
    set->SetValues(values);
    return set;
}

}  // namespace

void ShowFilterGrids(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    auto* types = FindPageGrid<JuceVelmaraLib::SimpleFilledComponent>(builder, "Type Names");
    auto* tags = FindPageGrid<JuceVelmaraLib::EditableSmartFilledComponent>(builder, "Tag Names");
    auto* icons = FindPageGrid<JuceVelmaraLib::SmartFilledIcon>(builder, "Bank Icons");
    auto* pictures = FindPageGrid<JuceVelmaraLib::SmartFilledWithImage>(builder, "Bank Pictures");
    // One of these four is enough to recognise the page. The preview, title and paged grids are
    // looked up further down and don't count, so a page holding only those is left untouched.
    if (types == nullptr && tags == nullptr && icons == nullptr && pictures == nullptr)
        return;
    PresetBrowserController* browser = PageBrowser(builder);
    if (browser == nullptr)
        return;
    // The refresh comes before the first read of a category's values, since the lists below are
    // taken from those categories.
    browser->RefreshFilterViews();
    // "Type Names" is looked up a second time here so that both titles share one loop; the pointer
    // found above serves only the page check.
    for (const char* title : {"Type Names", "Types And More"})
        if (auto* grid = FindPageGrid<JuceVelmaraLib::SimpleFilledComponent>(builder, title))
            grid->SetNames(browser->GetFilterSet(FilterCategory::Type).Values(), false, true);
    if (tags != nullptr)
        tags->SetNames(FixtureTagNames(*browser), false, true);
    // Runs even without an icon grid, because the picture grid bound below shows the same bank
    // pictures. The files are therefore in place before that grid is bound.
    const std::vector<std::string> bankPictures = BankPictures(*browser);
    if (icons != nullptr)
        icons->SetNames(bankPictures, false, true);
    if (pictures != nullptr)
        pictures->SetFilterSet(&browser->GetFilterSet(FilterCategory::Bank));
    if (auto* previews = FindPageGrid<JuceVelmaraLib::SmartFilledComponent>(builder, "Preview Types"))
        ShowPreviews(*previews, builder.FindComponent("Preview Shown"),
                     browser->GetFilterSet(FilterCategory::Type));
    // These grids share the very FilterSet object that "Bank Pictures" is bound to, not a copy of
    // its values.
    for (const char* title : {"Title Banks", "Paged Banks"})
        if (auto* banks = FindPageGrid<JuceVelmaraLib::SmartFilledComponent>(builder, title))
            banks->SetFilterSet(&browser->GetFilterSet(FilterCategory::Bank));
}

OwnFilterSets ShowFilterGridSettings(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder)
{
    OwnFilterSets sets;
    // This single title decides whether it is the settings page; the other grids are optional once
    // it is found.
    if (builder.FindComponent("Pictured Types") == nullptr)
        return sets;
    PresetBrowserController* browser = PageBrowser(builder);
    if (browser == nullptr)
        return sets;
    browser->RefreshFilterViews();
    // A title without a plain grid behind it is skipped silently, so the calls below need no
    // checks of their own.
    const auto fill = [&builder](const char* title, const std::vector<std::string>& names) {
        if (auto* grid = FindPageGrid<JuceVelmaraLib::SimpleFilledComponent>(builder, title))
            grid->SetNames(names, false, true);
    };
    // A reference into the browser's own category, still read when the detached sets are made
    // below, so the filter views must not be refreshed between here and the end of that loop.
    const std::vector<std::string>& types = browser->GetFilterSet(FilterCategory::Type).Values();
    fill("Pictured Types", types);
    fill("Bordered Types", types);
    fill("Ellipsized Styles", browser->GetFilterSet(FilterCategory::Style).Values());
    fill("Fitted Styles", browser->GetFilterSet(FilterCategory::Style).Values());
    fill("Adapted Banks", browser->GetFilterSet(FilterCategory::Bank).Values());
    fill("Edit Coloured Tags", FixtureTagNames(*browser));
    const std::pair<const char*, bool> bound[] = {
        {"Ctrl Adds Types", false}, {"Ctrl Ignored Types", false}, {"Default Types", true}};
    for (const auto& [title, keepOthers] : bound)
        if (auto* grid = FindPageGrid<JuceVelmaraLib::SmartFilledComponent>(builder, title)) {
            // The vector holds pointers, so when it grows the sets themselves stay where they are
            // and the addresses already given to grids remain valid, also after the return. A set
            // is made only for a grid that was found, so the result has zero to three entries and
            // a position in it does not identify a grid.
            sets.push_back(OwnCategory(types, keepOthers));
            grid->SetFilterSet(sets.back().get());
        }
    return sets;
}

}  // namespace Velmara::Gallery
