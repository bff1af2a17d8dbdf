// Fuzz target of the tutorial files: any file is read or left out without fault, never yields more
// than its one tutorial, and every step it keeps that shows a screen is left with Next.
#include "FuzzFile.h"

#include "jucevelmaralib/src/Tutorials/TutorialReader.h"

#include "declarativecore/SShared.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace Velmara::JuceVelmaraLib;

namespace {

// Parameter names are their own ids when they are numbers.
std::optional<std::uint32_t> ParamId(const std::string& name)
{
    char* end = nullptr;
    const unsigned long id = std::strtoul(name.c_str(), &end, 10);
    if (name.empty() || *end != '\0' || id > 100000)
        return std::nullopt;
    return static_cast<std::uint32_t>(id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Presets named by the file are looked up below a home of the run's own.
    static const Velmara::Testing::IsolatedHome home;
    const std::string path = Velmara::Fuzzing::WriteInput("tutorials/01_Fuzz.xml", data, size);
    DeclarativeUI::SShared shared;
    shared.SetParamIdLookup(ParamId);
    TutoReading reading;
    GetTutosAndParams({{"01_Fuzz", path}}, reading, shared);
    if (reading.tutorials.size() > 1)
        std::abort();
    for (const TutoInfo& tutorial : reading.tutorials)
        for (const TutoStep& step : tutorial.steps)
            if (!step.screen.content.empty() && step.screen.condition != TutoCondition::Next)
                std::abort();
    return 0;
}
