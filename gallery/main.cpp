/*
 * Starts the gallery as a JUCE application. Help is answered first, then program data and the
 * display are checked, so a start that cannot work ends with a message on stderr and a failure
 * code before JUCE runs. Termination signals are blocked last, just ahead of JUCE's own main.
 */
#include "gallery/src/GalleryApplication.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/platform/XDisplay.h"
#include "tscc/src/platform/TerminationSignals.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

// JUCE calls this once from its main, then owns and deletes the object.
juce::JUCEApplicationBase* CreateApplication()
{
    return new Velmara::Gallery::GalleryApplication();
}

}  // namespace

int main(int argc, char* argv[])
{
    constexpr const char* kProgramName = Velmara::Gallery::GalleryApplication::kProgramName;
    // Only the first argument is compared, so --help after another option does not print the
    // usage.
    if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << "Usage: " << kProgramName << " [--no-opengl] [--page <title>]\n"
                  << "Shows every widget of the toolkit, one page per family; --page opens the page of "
                     "that title first (else the last one shown); --no-opengl draws the pages in software "
                     "(else through OpenGL where the display offers it).\n";
        return EXIT_SUCCESS;
    }
    if (const auto missing = Velmara::Platform::MissingProgramData(kProgramName)) {
        std::cerr << *missing << std::endl;
        return EXIT_FAILURE;
    }
    if (!Velmara::Platform::HasXDisplay()) {
        std::cerr << kProgramName
                  << ": no X display (DISPLAY is not set); start it with scripts/run.sh gallery, "
                  << "or set DISPLAY (for example DISPLAY=:0)." << std::endl;
        return EXIT_FAILURE;
    }
    // Before any thread starts: termination requests go to the application's watcher.
    Velmara::Tessaro::Platform::BlockTerminationSignals();
    // Must be set before JUCE's main, which builds the application through this pointer.
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
}
