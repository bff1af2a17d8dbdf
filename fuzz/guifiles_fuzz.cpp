// Fuzz target of a whole set of GUI files: the input holds up to 16 files, each after a line
// "=== <name>" (text before the first such line is "gui.xml"); the first file is the main one.
// They are written into a private folder of their own, found there through the resource search
// paths as every include is, built with the effects and slider widgets known, painted once, and
// removed. Includes, styles, templates and looks and feels may name each other in any way
// (themselves, cycles) and numbers may be anything: the build ends, built or refused with a logged
// error, without fault, leak or oversized allocation.
#include "FuzzFile.h"
#include "FuzzGui.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "basictools/system/Resources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;
using namespace Velmara::JuceVelmaraLib::DeclarativeUI;

constexpr std::size_t kMaxFiles = 16;
constexpr std::size_t kMaxNameLength = 40;
constexpr std::string_view kMarker = "=== ";

struct InputFile {
    std::string name;
    std::string text;
};

// Letters, digits, '.', '-' and '_' only, not starting with '.': the file stays in its folder.
std::string SafeName(std::string_view wanted, std::size_t index)
{
    std::string name;
    for (const char c : wanted.substr(0, kMaxNameLength))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
            name += c;
    while (!name.empty() && name.front() == '.')
        name.erase(0, 1);
    return name.empty() ? "file" + std::to_string(index) + ".xml" : name;
}

std::vector<InputFile> SplitFiles(std::string_view input)
{
    std::vector<InputFile> files;
    if (!input.starts_with(kMarker))
        files.push_back({"gui.xml", {}});
    std::size_t start = 0;
    while (start < input.size() && files.size() <= kMaxFiles) {
        std::size_t end = input.find('\n', start);
        const std::string_view line = input.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.starts_with(kMarker))
            files.push_back({SafeName(line.substr(kMarker.size()), files.size()), {}});
        else
            files.back().text.append(line).append("\n");
        start = end == std::string_view::npos ? input.size() : end + 1;
    }
    if (files.size() > kMaxFiles)
        files.resize(kMaxFiles);
    return files;
}

// The folder the files of one input live in while it is built; found first by every include.
std::filesystem::path SetFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = Velmara::Fuzzing::Folder().Path() / "set";
        Velmara::Resources::GetInstance()->AddNewResourcesPath(made.string() + "/");
        return made;
    }();
    return folder;
}

void RegisterWidgets()
{
    static const bool registered = [] {
        ComponentFactory& factory = ComponentFactory::Standard();
        RegisterEffectComponents(factory);
        RegisterSliderComponents(factory);
        RegisterClassicSliderComponents(factory);
        return true;
    }();
    (void)registered;
}

void BuildAndPaint(const std::string& mainFile)
{
    SmartComponent root("root");
    root.setSize(400, 300);
    Velmara::Fuzzing::FuzzBuilder builder(&root);
    builder.BuildUI(mainFile, {}, {}, false);
    juce::Image image(juce::Image::ARGB, root.getWidth(), root.getHeight(), true);
    juce::Graphics g(image);
    root.paintEntireComponent(g, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!Velmara::Fuzzing::IsBuildableWithoutDisplay(input))
        return 0;
    RegisterWidgets();
    const std::filesystem::path folder = SetFolder();
    std::filesystem::create_directories(folder);
    const std::vector<InputFile> files = SplitFiles(input);
    for (const InputFile& file : files)
        Velmara::Fuzzing::Folder().WriteFile("set/" + file.name, file.text);
    BuildAndPaint((folder / files.front().name).string());
    std::filesystem::remove_all(folder);
    // What a look and feel section set does not reach the next input; the look and feel also
    // goes before the colours and fonts it destroys, as at the program's end.
    ALookAndFeel::DestroyInstance();
    return 0;
}
