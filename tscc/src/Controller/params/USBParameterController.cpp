/*
 * Connects one view to one parameter of the host's set and answers the view's questions about it.
 * The parameter is looked up by its id on each call and no copy is kept, so changes made elsewhere
 * show at once. The constructor attaches the view and the destructor detaches it through the host,
 * which therefore has to outlive the controller. Edits go to the set first and are then passed on
 * to the host.
 */
#include "tscc/src/Controller/params/USBParameterController.h"

#include "basictools/math/Fixed8_8.h"
#include "basictools/math/mapping/FormatFloat.h"
#include "declarativecore/IParameterView.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace Velmara::Tessaro {

namespace {

// Parameters whose 0..1 value is shown in dB, with the levels at 0 and at 1.
struct DecibelDisplay {
    std::string_view name;
    float lowDb;
    float highDb;
};
// The count has to match the rows: too small does not compile, and too large adds entries with an
// empty name, which would match a parameter without one.
constexpr std::array<DecibelDisplay, 18> kDecibelDisplays = {{
    {"In 1 Volume", -64, 12},
    {"In 2 Volume", -64, 12},
    {"In 3 Volume", -64, 12},
    {"In 4 Volume", -64, 12},
    {"In 5 Volume", -64, 12},
    {"In 6 Volume", -64, 12},
    {"In 7 Volume", -64, 12},
    {"In 8 Volume", -64, 12},
    {"In 9 Volume", -64, 12},
    {"In 10 Volume", -64, 12},
    {"In 11 Volume", -64, 12},
    {"In 12 Volume", -64, 12},
    {"Level Mix Output", -64, 0},
    {"Talkback Gain", -64, 0},
    {"Phono/Line PREGAIN1", 0, 20},
    {"Phono/Line PREGAIN2", 0, 20},
    {"Master LEVEL A", -128, 0},
    {"Master LEVEL B", -128, 0},
}};

std::optional<DecibelDisplay> FindDecibelDisplay(const std::string& name)
{
    for (const auto& display : kDecibelDisplays)
        if (display.name == name)
            return display;
    return std::nullopt;
}

std::string DecibelText(float position, const DecibelDisplay& display)
{
    // The position runs linearly in dB: 0.5 between -64 and 12 gives -26.
    const float levelDb = display.lowDb + position * (display.highDb - display.lowDb);
    const int fixed = DbToFixed8_8(levelDb, true);
    // The fixed-point number counts 256 steps per dB, so levels within 8 steps (about 0.03 dB) of
    // the bottom read as "-inf". For -64 the limit is -16376. Displays that start at 0 dB are left
    // out because their lowest level is a real one.
    if (display.lowDb != 0.0f && fixed <= static_cast<int>(display.lowDb) * 256 + 8)
        return "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fixed) / 256.0);
    return std::string(text) + " dB";
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text followed by the unit, when there are both.
std::string WithUnit(std::string text, const std::string& unit)
{
    if (text.empty() || unit.empty())
        return text;
    return text + " " + unit;
}

}  // namespace

USBParameterController::USBParameterController(std::int32_t paramId, IParameterHost* host, View* view)
    : mParamId(paramId), mHost(host), mView(view)
{
    if (!mView)
        return;
    USBParameterSet& set = mHost->GetParameterSet();
    // Attaching uses the id of the parameter that was found, which for an unknown mParamId is the
    // dummy's.
    set.AttachView(set.GetParamOrDummy(mParamId).mId, mView);
}

USBParameterController::~USBParameterController()
{
    if (!mView)
        return;
    // The set holds plain pointers to views, so one left behind would be called by NotifyViews
    // after the view is gone.
    mHost->GetParameterSet().DetachViewIfPresent(mParamId, mView);
}

USBParameter& USBParameterController::Param() const
{
    return mHost->GetParameterSet().GetParam(mParamId);
}

float USBParameterController::GetValue() const
{
    const ParamValue& value = Param().mValue;
    float number = 0.0f;
    // Copying at most four bytes keeps this within the stored data: an empty value gives 0, and a
    // longer one is read from its first four bytes. It also makes no demand on alignment.
    std::memcpy(&number, value.GetData(), std::min<std::size_t>(sizeof number, value.GetDataByteSize()));
    return number;
}

JuceVelmaraLib::IParameterController::RawValue USBParameterController::GetRawValue() const
{
    ParamValue& value = Param().mValue;
    // The result points at the parameter's own bytes, so it must not be kept across a change of
    // the value.
    return {value.GetData(), value.GetDataByteSize()};
}

std::string USBParameterController::GetValueAsString() const
{
    return Param().GetValueAsString();
}

std::uint32_t USBParameterController::GetColourValue() const
{
    std::uint32_t colour = 0;
    for (char c : GetValueAsString()) {
        const int digit = HexDigit(c);
        // Characters that are not hex digits are skipped, so "#FF8000" gives 0xFF8000. Beyond
        // eight digits the earliest ones are shifted out.
        if (digit >= 0)
            colour = (colour << 4) | static_cast<std::uint32_t>(digit);
    }
    return colour;
}

bool USBParameterController::HasName() const
{
    return !Param().mName.empty();
}

bool USBParameterController::IsDiscrete() const
{
    return Param().mIsDiscrete;
}

int USBParameterController::GetNbItems() const
{
    return static_cast<int>(Param().mItems.size());
}

bool USBParameterController::IsResetable() const
{
    return Param().mResetable;
}

float USBParameterController::GetDefaultValue() const
{
    return Param().mDefaultNormalised;
}

const std::string& USBParameterController::GetName() const
{
    return Param().mName;
}

const std::string& USBParameterController::GetDisplayName() const
{
    return Param().mDisplayName;
}

// Tries the displays from the most specific to the most general: text, item, mapped number, dB
// level, and finally what the view itself supplies.
std::string USBParameterController::GetValueText() const
{
    const USBParameter& parameter = Param();
    // A text parameter shows its text (nothing while it has none), not its bytes read as a number.
    if (IsRawData())
        return WithUnit(parameter.GetValueAsString(), parameter.mUnit);
    const float position = GetValue();
    const int count = GetNbItems();
    if (count >= 1)
        return parameter.mItems[static_cast<std::size_t>(DiscreteIndex(position, count))];

    const MappingTools::MappedRange& range = parameter.mRange;
    // A range of exactly 0 to 1 counts as having no mapping, which is what lets the dB table and
    // the view have their turn below.
    if (range.mMin != 0.0f || range.mMax != 1.0f)
        return JuceVelmaraLib::FormatFloat(range.ToValue(position), range.mPrecision);
    if (const auto display = FindDecibelDisplay(parameter.mName))
        return DecibelText(position, *display);
    // The last resort needs the view, so a controller without one shows nothing here.
    if (!mView)
        return {};
    std::string text;
    mView->GetParamValueAsString(text, -1);
    return text + " " + parameter.mUnit;
}

const std::string& USBParameterController::GetShortName() const
{
    return GetName();
}

const std::string& USBParameterController::GetUnit() const
{
    return Param().mUnit;
}

const std::vector<std::string>& USBParameterController::GetItemList() const
{
    return Param().mItems;
}

const MappingTools::MappedRange& USBParameterController::GetMappedRange() const
{
    return Param().mRange;
}

bool USBParameterController::IsRawData() const
{
    return Param().mValue.GetType() == ParamValue::kType_Raw;
}

int USBParameterController::GetDataSize() const
{
    // The lookup with the dummy lets an unknown id answer the initial size of 0.
    return mHost->GetParameterSet().GetParamOrDummy(mParamId).mDataSize;
}

void USBParameterController::SetValue(float value, bool notify)
{
    // The set is updated before the host is told, so a host that reads the parameter back finds
    // the new value. The empty text goes with a numeric change.
    mHost->GetParameterSet().SetFloatValue(mParamId, value, notify);
    mHost->ApplyParameterChange(value, mParamId, {}, false);
}

void USBParameterController::SetRawValue(const void* bytes, std::uint32_t size, bool notify)
{
    mHost->GetParameterSet().SetParamValue(mParamId, bytes, size, notify);
    // Building a string from a null pointer with a size is undefined, hence the check. The
    // explicit size keeps zero bytes inside the data, and the number passed on is a plain 0.
    const std::string text = bytes ? std::string(static_cast<const char*>(bytes), size) : std::string();
    mHost->ApplyParameterChange(0.0f, mParamId, text, false);
}

}  // namespace Velmara::Tessaro
