/*
 * Starts the gallery, keeps its look between runs and tears everything down in a fixed order.
 * Start-up reads the stored preferences into a page look, builds the view from the page list and
 * that look, shows the first page and only then puts the window on the desktop. Later page changes
 * come back through the view's callback and are saved at once. The view holds a raw pointer to the
 * preferences, so these must be created before it and destroyed after it.
 */
#include "gallery/src/GalleryApplication.h"

#include "gallery/src/GalleryTemporaryFolders.h"
#include "gallery/src/GalleryWidgets.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "tscc/src/Controller/preferences/Preferences.h"
#include "tscc/src/platform/TerminationSignals.h"

#include "basictools/core/ProgramVersion.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LoggingConfiguration.h"
#include "basictools/platform/OpenGLChoice.h"
#include "basictools/system/Resources.h"

#include <cstdlib>
#include <exception>
#include <filesystem>

namespace Velmara::Gallery {
namespace {

constexpr const char* kPreferencesFile = "ToolkitGallery/preferences.xml";
constexpr const char* kPageListFile = "gallery/Pages.xml";
constexpr const char* kSizePreference = "GallerySize";
constexpr const char* kSkinPreference = "GallerySkin";
constexpr const char* kLanguagePreference = "GalleryLanguage";
constexpr const char* kPagePreference = "GalleryPage";

// Returns the value of the first entry with that name. A missing preference and one stored empty
// both give an empty string, which callers take as not set.
std::string Find(const Tessaro::IPreferences& preferences, const std::string& name)
{
    for (const Tessaro::PreferenceEntry& entry : preferences.GetEntries())
        if (entry.name == name)
            return entry.value;
    return {};
}

std::vector<PageEntry> LoadPages()
{
    std::string folder;
    // On success the folder is put directly in front of the relative name below. A missing list
    // throws, which ends the start in initialise's handler.
    if (!Resources::GetInstance()->FindFile(kPageListFile, folder))
        throw std::runtime_error(std::string("no ") + kPageListFile + " in the program data");
    return LoadPageList(folder + kPageListFile);
}

}  // namespace

// The last argument keeps the window off the desktop during construction; initialise adds it once
// the content and size are set.
GalleryApplication::GalleryApplication()
    : juce::DocumentWindow(kProgramName, juce::Colours::black,
                           juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton, false)
{
    setUsingNativeTitleBar(true);
    setResizable(true, false);
}

GalleryApplication::~GalleryApplication()
{
    // Runs before the members are destroyed, so the window lets go of the view while it still
    // exists, even if shutdown was not called.
    clearContentComponent();
}

const juce::String GalleryApplication::getApplicationVersion()
{
    return kProgramVersion;
}

void GalleryApplication::initialise(const juce::String& commandLine)
{
    LoadLoggingConfiguration(kProgramName);
    juce::LookAndFeel::setDefaultLookAndFeel(JuceVelmaraLib::ALookAndFeel::GetInstance());
    LOG_NOTICE("init", "Gallery Initialise.");
    // The callback only posts the quit, so it runs on the message thread.
    mSignals = std::make_unique<Tessaro::Platform::TerminationSignalWatcher>(
        [] { juce::MessageManager::callAsync([] { juce::JUCEApplication::quit(); }); });
    if (const std::size_t removed = RemoveStaleGalleryFolders())
        LOG_NOTICE("init", "Removed ", removed, " fixture folder(s) of galleries that no longer run.");
    mPreferences = std::make_unique<Tessaro::Preferences>(kPreferencesFile);
    // A first start has no file yet: nothing to read, nothing to report.
    if (std::filesystem::exists(mPreferences->GetPreferenceFilePath()))
        mPreferences->Load();
    try {
        PageLook look;
        // An empty result leaves PageLook's own default in place; the skin below is taken over
        // even when empty.
        if (const std::string size = Find(*mPreferences, kSizePreference); !size.empty())
            look.size = size;
        look.skin = Find(*mPreferences, kSkinPreference);
        if (const std::string language = Find(*mPreferences, kLanguagePreference); !language.empty())
            look.language = language;
        mView = std::make_unique<GalleryView>(
            LoadPages(), look,
            Platform::ChooseOpenGLForThisDisplay({Platform::HasNoOpenGLSwitch(commandLine.toStdString()),
                                                  Find(*mPreferences, Platform::kOpenGLPreference)}),
            mPreferences.get());
        // The browser pages' files are written while the widgets register and the preset library is made.
        mView->WriteFilesAhead();
        RegisterGalleryWidgets();
        mView->ShowPage(FirstPage(commandLine.toStdString()));
        // The window does not own the view, mView does, so the content must be cleared before
        // mView is reset.
        setContentNonOwned(mView.get(), true);
        centreWithSize(mView->getWidth(), mView->getHeight());
        // Mapped once, at its size, with the first page in it.
        addToDesktop();
        setVisible(true);
        // Set after the first ShowPage, so a start with "--page" does not by itself replace the
        // remembered page.
        mView->onPageShown = [this](int page) { KeepLook(mView->GetLook(), page); };
        toFront(true);
        LOG_NOTICE("init", "First page shown.");
    } catch (const std::exception& error) {
        LOG_ERROR("init", "Start-up failed: ", error.what());
        // The exit code is set before quitting, so a failed start is visible to the calling
        // process.
        setApplicationReturnValue(EXIT_FAILURE);
        systemRequestedQuit();
    }
}

int GalleryApplication::FirstPage(const std::string& commandLine) const
{
    const std::optional<std::string> asked = PageArgument(commandLine);
    // A page asked for replaces the stored one even when unknown: a mistyped title leads to page
    // 0, not to the last page shown.
    const std::string wanted = asked ? *asked : Find(*mPreferences, kPagePreference);
    if (const std::optional<std::size_t> index = FindPage(mView->GetPages(), wanted))
        return static_cast<int>(*index);
    if (asked)
        LOG_WARNING("init", "No page \"", wanted, "\": the first page is shown.");
    return 0;
}

void GalleryApplication::KeepLook(const PageLook& look, int page)
{
    mPreferences->Set(kSizePreference, look.size);
    mPreferences->Set(kSkinPreference, look.skin);
    mPreferences->Set(kLanguagePreference, look.language);
    // The title is stored rather than the index, so the page is found again after the list is
    // reordered. The index must be valid for the view's pages.
    mPreferences->Set(kPagePreference, mView->GetPages()[static_cast<std::size_t>(page)].description.title);
    mPreferences->Save();
}

void GalleryApplication::shutdown()
{
    LOG_INFO("exit", "Shutdown called");
    mSignals.reset();
    // The window drops the view before it is destroyed, and the default look is unset before its
    // instance goes. The log goes last so that the earlier steps can still write to it.
    clearContentComponent();
    mView.reset();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    JuceVelmaraLib::ALookAndFeel::DestroyInstance();
    JuceVelmaraLib::VelmaraImageManager::DestroyInstance();
    mPreferences.reset();
    CLog::GetInstance()->Flush();
    CLog::DestroyInstance();
}

}  // namespace Velmara::Gallery
