/*
 * Shows the build and product data of the program in a panel and hides that panel when its content
 * is clicked. Create makes the panel from its title alone; the children are looked up later, in
 * InitAfterAllGUILoaded, by the panel's name plus a suffix. That step writes the missing texts and
 * stores the two content children it then listens to. ComponentClicked compares against the stored
 * pointers, and ComponentDeleted clears them when a child goes away.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/AboutPanel.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

#include "basictools/core/ProgramVersion.h"
#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::uint8_t kAboutPanelFlags = 27;
// A product registered with this number counts as having none: 1234 gives a text ending in
// "_1234", 0xFFFF one ending in "_DEVBUILD".
constexpr std::uint32_t kNoBuildNumber = 0xFFFF;

}  // namespace

std::string BuildArchitecture()
{
#if defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return "aarch64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#else
    return "unknown";
#endif
}

std::string BuildTimeText(std::int32_t product)
{
    // Both macros expand when this source file is compiled, so the stamp stays the same when just
    // other files are rebuilt.
    std::string text = std::string(__DATE__) + "-" + __TIME__ + "_";
    const std::optional<std::uint32_t> build = InstrumentRegistry::GetBuildNumber(product);
    return text + (build && *build != kNoBuildNumber ? std::to_string(*build) : "DEVBUILD");
}

AboutPanel::AboutPanel(const std::string& name) : ATopLevelComponent(name, kAboutPanelFlags) {}

std::unique_ptr<DeclarativeUI::SmartComponent> AboutPanel::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<AboutPanel>(creation.title);
}

void AboutPanel::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ATopLevelComponent::InitAfterAllGUILoaded(shared);
    const auto child = [&](const char* suffix) { return shared.FindComponent(GetName() + suffix); };
    // Takes a callable rather than a string, so a text is computed only for a child that exists
    // and is still empty.
    const auto fill = [&](const char* suffix, const auto& text) {
        if (DeclarativeUI::SmartComponent* found = child(suffix);
            found != nullptr && found->GetText().empty())
            found->SetText(text());
    };
    const std::int32_t product = CurrentProductId();
    fill("_Version", [] { return std::string(kProgramVersion); });
    fill("_Name", [&] {
        const std::string name = InstrumentRegistry::GetDisplayNameOrEmpty(product);
        return name.empty() ? std::string("UNDEFINED") : name;
    });
    fill("_BuildArch", [] { return "(" + BuildArchitecture() + ")"; });
    fill("_BuildTime", [&] { return BuildTimeText(product); });
    mContent = child("_Content");
    mScrollableContent = child("_ScrollableContent");
    for (DeclarativeUI::SmartComponent* content : {mContent, mScrollableContent})
        if (content != nullptr)
            content->AddListener(this);
}

void AboutPanel::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    // The null check matters because the stored pointers are null when the GUI has no such child,
    // and a null component would then match.
    if (component != nullptr && (component == mContent || component == mScrollableContent))
        Hide();
    else
        ATopLevelComponent::ComponentClicked(component, e);
}

void AboutPanel::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    // Loops over the addresses of the members, since a loop over their values would clear copies.
    for (DeclarativeUI::SmartComponent** content : {&mContent, &mScrollableContent})
        if (*content == component)
            *content = nullptr;
    ATopLevelComponent::ComponentDeleted(component);
}

}  // namespace Velmara::JuceVelmaraLib
