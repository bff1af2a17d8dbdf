/*
 * Turns XML attributes into a timer that plays a FunctionSequence into a parameter. ReadSettings
 * parses and checks the times and the shape, and Create passes them on with the bound parameter
 * ids and a random source. The constructor works out the period in ticks and starts the timer;
 * each tick then takes one value from the sequence and writes it. With a second parameter the
 * period is worked out again before each value, so the running sequence follows it.
 */
#include "jucevelmaralib/src/actions/FunctionGenerator/FunctionGenerator.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/XMLUtils.h"

#include <juce_core/juce_core.h>

#include <charconv>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The whole text must be a number: "10ms" stops before the end and is refused, as are an empty
// text, a leading space and a value out of range for T.
template <typename T>
T ParseNumber(const std::string& text, const char* attribute)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        VELMARA_THROW(std::string("[FunctionGenerator] Invalid number for ") + attribute + ": " + text);
    return value;
}

// Keeps a reference to the creation data, so it must not outlive it.
class SettingsReader {
public:
    explicit SettingsReader(const DeclarativeUI::ActionCreation& creation) : mCreation(creation) {}

    std::string Required(const char* name) const
    {
        return XMLUtils::GetRequiredStringAttribute(mCreation.shared, name, &mCreation.node, nullptr,
                                                    mCreation.title);
    }
    const XmlAttribute* Find(const char* name) const { return mCreation.node.first_attribute(name); }

private:
    const DeclarativeUI::ActionCreation& mCreation;
};

void ReadTimes(const SettingsReader& reader, FunctionGenerator::Settings& settings)
{
    settings.incrementTimeMs = ParseNumber<int>(reader.Required("increment-time"), "increment-time");
    settings.functionTimeMs = ParseNumber<int>(reader.Required("function-time"), "function-time");
    // A period needs two ticks at least, and a tick some time.
    if (settings.incrementTimeMs <= 0 || settings.incrementTimeMs >= settings.functionTimeMs / 2)
        VELMARA_THROW("Invalid increment time for this action");
}

void ReadShape(const SettingsReader& reader, FunctionShape& shape)
{
    const std::string type = reader.Required("function-type");
    const std::optional<FunctionType> parsed = ParseFunctionType(type);
    if (!parsed)
        VELMARA_THROW("Invalid function type : " + type);
    shape.type = *parsed;
    if (const XmlAttribute* reverse = reader.Find("reverse"))
        shape.reverse = xml_tools::GetAttributeBool("function-generator", reverse);
    // min-val decides whether a range is read: with it max-val is required, without it max-val is
    // ignored and the default 0 to 1 stays.
    if (reader.Find("min-val") == nullptr)
        return;
    shape.low = ParseNumber<float>(reader.Required("min-val"), "min-val");
    shape.high = ParseNumber<float>(reader.Required("max-val"), "max-val");
    if (shape.high < shape.low)
        VELMARA_THROW("Invalid range : min is higher than max");
    // Limited only after the order check, so -1 and 2 become 0 and 1.
    shape.low = std::max(shape.low, 0.0f);
    shape.high = std::min(shape.high, 1.0f);
}

}  // namespace

FunctionGenerator::FunctionGenerator(const std::string& title,
                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                     const std::vector<int>& paramIds, const Settings& settings,
                                     std::function<float()> random)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mSettings(settings),
      mParamIds(paramIds),
      mSequence(settings.shape, 0, std::move(random))
{
    // Thrown before the timer starts, so a refused generator never ticks.
    if (paramIds.size() > 2)
        VELMARA_THROW("Too many parameters attached to this function, only 2 parameters can be used");
    // The sequence starts with 0 ticks because PeriodTicks needs the bound parameters and the
    // stored settings, which are ready by now.
    mSequence.SetPeriodTicks(PeriodTicks());
    mTimer.SetCallback([this] { TimerTick(); });
    // Started last, once a tick has all it uses. The first value is written one increment later,
    // not here.
    mTimer.startTimer(mSettings.incrementTimeMs);
}

FunctionGenerator::~FunctionGenerator()
{
    // The callback captures this, so ticking has to end before the members go.
    mTimer.stopTimer();
}

FunctionGenerator::Settings FunctionGenerator::ReadSettings(const DeclarativeUI::ActionCreation& creation)
{
    const SettingsReader reader(creation);
    Settings settings;
    ReadTimes(reader, settings);
    ReadShape(reader, settings.shape);
    // Optional, with 10000 ms as default; it matters only when a second parameter is bound.
    if (reader.Find("max-time") != nullptr)
        settings.maxTimeMs = ParseNumber<int>(reader.Required("max-time"), "max-time");
    return settings;
}

std::unique_ptr<FunctionGenerator> FunctionGenerator::Create(const DeclarativeUI::ActionCreation& creation)
{
    const Settings settings = ReadSettings(creation);
    return std::make_unique<FunctionGenerator>(
        creation.title, creation.shared.controllerGenerator,
        DeclarativeUI::ReadBoundParamIds(creation.node, creation.title, creation.shared), settings,
        [] { return juce::Random::getSystemRandom().nextFloat(); });
}

// With an increment of 10 ms, a maximum of 90 ms and a second parameter at 0.5, the time is 10 +
// 0.5 x 80 = 50 ms, so 5 ticks. At 0 it is one tick, which the sequence plays as a square. If the
// second parameter has no controller, function-time applies. A remainder is dropped: 100 / 49
// gives 2.
int FunctionGenerator::PeriodTicks()
{
    int functionTimeMs = mSettings.functionTimeMs;
    if (mParamIds.size() == 2)
        if (auto* time = GetParamController(mParamIds[1])) {
            const float share = std::clamp(time->GetValue(), 0.0f, 1.0f);
            functionTimeMs =
                mSettings.incrementTimeMs +
                static_cast<int>(share * static_cast<float>(mSettings.maxTimeMs - mSettings.incrementTimeMs));
        }
    return functionTimeMs / mSettings.incrementTimeMs;
}

void FunctionGenerator::TimerTick()
{
    // Reading the parameter here, not in UpdateViewFromModel, makes a change count from the next
    // value on; the position in the period is kept.
    if (mParamIds.size() == 2)
        mSequence.SetPeriodTicks(PeriodTicks());
    const float output = mSequence.Next();
    // Without a parameter the sequence still advances, but nothing is written.
    if (!mParamIds.empty())
        SetParamValue(mParamIds[0], output, true);
}

}  // namespace Velmara::JuceVelmaraLib
