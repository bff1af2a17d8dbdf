/*
 * Builds the settings popup of the toolbar and carries out the entry picked in it. A click goes
 * from ComponentClicked through BuildSettingsMenu and the presenter to HandleSettingsMenuResult,
 * which shields HandleChoice from a missing controller and from exceptions. Size and language
 * entries get a base id plus their list index, and the same lists are read again to decode the
 * choice, so their order must not change while the menu is open. Controller, builder and host are
 * borrowed and may be null. The popup item height has to be set before the children are loaded.
 */
#include "tscc/src/gui/TessaroToolbar.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"
#include "jucevelmaralib/src/UIBuilder/DeveloperMode.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/gui/TessaroUIBuilder.h"

#include <exception>

namespace Velmara::Tessaro {

namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// These values index both kGlyphs and mIcons, so the enum, the glyph table and the array's size of
// 6 have to change together.
enum Icon { kResizeIcon, kUnusedIcon, kInfoIcon, kLanguageIcon, kManualIcon, kUpdatesIcon };

struct IconGlyph {
    juce::juce_wchar glyph;
    // Picks the font the glyph is drawn with; a code is only meaningful together with its own
    // font.
    bool fontAwesome;
};
constexpr IconGlyph kGlyphs[] = {{0xE90F, false}, {0xE9F2, false}, {0xE90E, false},
                                 {0xF0AC, true},  {0xEA12, false}, {0xE999, false}};

std::string CurrentLanguage()
{
    return RuntimeTextTranslation::GetInstance()->GetLanguage();
}

std::unique_ptr<juce::Drawable> Copy(const juce::DrawableText& icon)
{
    // The menu takes ownership of the drawable it is given. A fresh copy leaves mIcons intact for
    // the next menu, and lets kInfoIcon appear twice in one.
    return icon.createCopy();
}

}  // namespace

TessaroToolbar::TessaroToolbar(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener")
{
    // A SignalConnector finds the signals by these names, so renaming one breaks the connections
    // made with it.
    RegisterSignal<void()>("OpenShortcuts", &mOpenShortcuts);
    RegisterSignal<void()>("OpenAbout", &mOpenAbout);
}

TessaroToolbar::~TessaroToolbar()
{
    // This body runs before the base class is torn down, while the owned button still exists; the
    // button must not keep a pointer to a destroyed listener.
    if (mSettingsButton)
        mSettingsButton->RemoveListener(this);
}

void TessaroToolbar::UpdateAfterChildrenLoading()
{
    // Null when the child is missing or is no Button; no click opens the menu then.
    mSettingsButton = dynamic_cast<JuceVelmaraLib::Button*>(FindOwnedChild(kSettingsButton));
    if (mSettingsButton)
        mSettingsButton->AddListener(this);
    // Stored as a share of the toolbar's height so that menu items grow with it: 20 in a toolbar
    // 40 high gives 0.5, and at a height of 60 the items become 30. A height of zero yields 0
    // instead of a division by zero.
    mItemHeightRatio =
        getHeight() > 0 ? static_cast<float>(mPopupItemHeight) / static_cast<float>(getHeight()) : 0.0f;
    auto* lookAndFeel = dynamic_cast<JuceVelmaraLib::BaseLookAndFeel*>(&getLookAndFeel());
    for (std::size_t i = 0; i < mIcons.size(); ++i) {
        juce::Font font;
        if (lookAndFeel)
            font = kGlyphs[i].fontAwesome ? lookAndFeel->GetFontAwesomeFont() : lookAndFeel->GetIconFont();
        mIcons[i].setFont(font, true);
        mIcons[i].setJustification(juce::Justification::centred);
        mIcons[i].setText(juce::String::charToString(kGlyphs[i].glyph));
    }
}

void TessaroToolbar::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // The null test is not redundant: with no settings button, a null component would equal
    // mSettingsButton and the toggle state would be read through a null pointer.
    if (component == nullptr || component != mSettingsButton || !mSettingsButton->GetToggleState())
        return;
    juce::PopupMenu menu;
    BuildSettingsMenu(menu);
    const auto options =
        juce::PopupMenu::Options()
            .withTargetComponent(mSettingsButton)
            .withMinimumWidth(mSettingsButton->getWidth())
            .withStandardItemHeight(static_cast<int>(static_cast<float>(getHeight()) * mItemHeightRatio));
    // The choice is the return value; a dismissed menu gives 0, which HandleChoice rejects like an
    // unknown id.
    const int chosen = JuceVelmaraLib::PresentMenu(menu, options);
    // Switched off before the choice is handled, so that the next click turns the button on and
    // opens the menu again, whatever the handling does.
    mSettingsButton->SetToggleState(false);
    HandleSettingsMenuResult(chosen);
}

void TessaroToolbar::BuildSettingsMenu(juce::PopupMenu& menu)
{
    juce::PopupMenu sizes;
    if (mBuilder) {
        // The second step gets id 202. The tick goes by name, because the builder keeps the
        // current resolution as a name and not as an index.
        const auto& steps = mBuilder->GetResolutions();
        const std::string& current = mBuilder->GetShared().currentResolution;
        for (std::size_t i = 0; i < steps.size(); ++i)
            sizes.addItem(kFirstSize + static_cast<int>(i), steps[i].name, true, steps[i].name == current);
    }
    menu.addSubMenu(TranslateText("Resize Window"), sizes, true, Copy(mIcons[kResizeIcon]));

    juce::PopupMenu languages;
    if (mController) {
        const std::vector<std::string> codes = mController->GetLanguageList();
        const std::string current = CurrentLanguage();
        for (std::size_t i = 0; i < codes.size(); ++i) {
            std::string name;
            // For the code "en" the display name is looked up under "LANGUAGE_NAME_en". The entry
            // is added with or without a name, which keeps each id equal to 301 plus the index in
            // the list.
            if (mBuilder) {
                const auto& constants = mBuilder->GetShared().stringConstants;
                const auto found = constants.find("LANGUAGE_NAME_" + codes[i]);
                if (found != constants.end())
                    name = found->second;
            }
            languages.addItem(kFirstLanguage + static_cast<int>(i), name, true, codes[i] == current);
        }
    }
    menu.addSubMenu(TranslateText("Language"), languages, true, Copy(mIcons[kLanguageIcon]));
    menu.addItem(kManual, TranslateText("Manual"), true, false, Copy(mIcons[kManualIcon]));
    menu.addItem(kShortcuts, TranslateText("Shortcuts"), true, false, Copy(mIcons[kInfoIcon]));
    menu.addItem(kAbout, TranslateText("About"), true, false, Copy(mIcons[kInfoIcon]));

    juce::PopupMenu updates;
    // Exactly one of the two entries is ticked; without a controller that is "Off".
    const bool enabled = mController && mController->IsUpdatesEnabled();
    updates.addItem(kUpdatesOn, TranslateText("On"), true, enabled);
    updates.addItem(kUpdatesOff, TranslateText("Off"), true, !enabled);
    menu.addSubMenu(TranslateText("Updates"), updates, true, Copy(mIcons[kUpdatesIcon]));
    if (mBuilder && JuceVelmaraLib::DeclarativeUI::IsDeveloperModeEnabled(kDebugMode))
        menu.addItem(kDebugWindow, "Open Debug Window ");
    if (JuceVelmaraLib::IPresetManager* manager = PresetManager();
        manager && manager->IsSoundDesignWindowAvailable())
        menu.addItem(kSoundDesignWindow, "Open Sound Design Window ");
}

JuceVelmaraLib::IPresetManager* TessaroToolbar::PresetManager() const
{
    return mBuilder ? mBuilder->GetPresetManager() : nullptr;
}

bool TessaroToolbar::HandleSettingsMenuResult(int id)
{
    if (!mController) {
        LOG_DEBUG("internal", "Missing controller. Cannot process Menu.");
        return false;
    }
    // Keeps a failing action from escaping into the click handler. Only exceptions derived from
    // std::exception become a log line and false.
    try {
        return HandleChoice(id);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Settings menu choice ", id, " failed: ", error.what());
        return false;
    }
}

bool TessaroToolbar::HandleChoice(int id)
{
    switch (id) {
        case kManual:
            OpenManual();
            return true;
        case kShortcuts:
            mOpenShortcuts();
            return true;
        case kAbout:
            mOpenAbout();
            return true;
        case kUpdatesOn:
        case kUpdatesOff:
            mController->SetUpdatesEnabled(id == kUpdatesOn);
            return true;
        case kDebugWindow:
            if (!mBuilder)
                return false;
            mBuilder->ShowDebugWindow();
            return true;
        case kSoundDesignWindow:
            // The control center is a standalone program: the window need not stay on top.
            return PresetManager() != nullptr && mSoundDesignWindow.Open(PresetManager(), true);
        default:
            break;
    }
    // Bounds the size ids: with two steps 201 and 202 are accepted, while 203 falls through to the
    // language range and fails there too. Without a builder no id counts as a size.
    const int sizeCount = mBuilder ? static_cast<int>(mBuilder->GetResolutions().size()) : 0;
    if (id >= kFirstSize && id < kFirstSize + sizeCount) {
        if (mHost)
            mHost->SetSizeIndex(static_cast<unsigned>(id - kFirstSize));
        return true;
    }
    // Asked for only after the fixed ids and the sizes are ruled out, so an exception from the
    // language list cannot affect those choices.
    const std::vector<std::string> languages = mController->GetLanguageList();
    if (id >= kFirstLanguage && id < kFirstLanguage + static_cast<int>(languages.size())) {
        ChooseLanguage(languages[static_cast<std::size_t>(id - kFirstLanguage)]);
        return true;
    }
    return false;
}

void TessaroToolbar::ChooseLanguage(const std::string& language)
{
    // The current language changes nothing: polling goes on.
    if (language == CurrentLanguage() || !mBuilder)
        return;
    // Polling stops before the language changes and the rebuild is requested. The rebuild comes
    // later and destroys this toolbar, so the call can still finish on a live object.
    mController->StopDevicePolling();
    mBuilder->SetLanguage(language);
    if (mHost)
        mHost->RequestGuiRebuild();
}

void TessaroToolbar::OpenManual()
{
    const std::string name = mController->GetManualFileName();
    // The manual in the current language is preferred and the plain one is the fallback: for the
    // name "Guide" and the language "fr", "manual/Guide_fr.pdf" and then "manual/Guide.pdf".
    for (const std::string& candidate :
         {"manual/" + name + "_" + CurrentLanguage() + ".pdf", "manual/" + name + ".pdf"}) {
        std::string folder;
        if (Resources::GetInstance()->FindFile(candidate, folder, false, true)) {
            if (!JuceVelmaraLib::DeclarativeUI::GetLinkLauncher().OpenLink(folder + candidate))
                ReportManualNotOpened(folder + candidate);
            // The first file found ends the search even when it could not be opened; the user is
            // then told its path.
            return;
        }
    }
}

void TessaroToolbar::ReportManualNotOpened(const std::string& path)
{
    LOG_ERROR("gui", "Failed to open ", path, " with error : xdg-open could not be started");
    // Only the fixed sentence is translated. The path is appended afterwards, since a text that
    // contains it would match no translation.
    const std::string message = TranslateText(
        "The manual could not be opened: xdg-open could not be started. Open it with a PDF viewer:");
    mController->Prompts().ShowMessageWithOk(TranslateText("Manual"), message + "\n" + path, 400, 200);
}

}  // namespace Velmara::Tessaro
