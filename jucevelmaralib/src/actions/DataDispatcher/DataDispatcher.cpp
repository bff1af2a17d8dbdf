#include "jucevelmaralib/src/actions/DataDispatcher/DataDispatcher.h"

#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kByteToNormalised = 0.003921569f;  // 1 / 255

std::vector<int> BoundIds(int sourceId, const std::vector<DataBlock>& blocks)
{
    std::vector<int> ids{sourceId};
    for (const DataBlock& block : blocks)
        if (block.paramId >= 0)
            ids.push_back(block.paramId);
    return ids;
}

void LogMissingData()
{
    LOG_LOCATED(::ELogLevel::error, "parameters",
                "Data Dispatcher : there is more target blocks than available data !");
}

// Sets the flag for the scope of a handled change.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : mFlag(flag) { mFlag = true; }
    ~UpdatingScope() { mFlag = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& mFlag;
};

}  // namespace

int ForwardedItemIndex(int sourceIndex, float offset, int destItems)
{
    const double index = static_cast<double>(sourceIndex) + std::trunc(static_cast<double>(offset));
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(std::max(destItems - 1, 0))));
}

DataDispatcher::DataDispatcher(const std::string& title,
                               DeclarativeUI::IParameterControllerGenerator* generator, int sourceId,
                               std::vector<DataBlock> blocks, const Options& options)
    : ActionRegistries(title),
      IViewControlled(generator, BoundIds(sourceId, blocks), this),
      ISmartComponentListener(title),
      mSourceId(sourceId),
      mBlocks(std::move(blocks)),
      mOptions(options)
{}

void DataDispatcher::UpdateViewFromModel(std::uint32_t paramId)
{
    if (mUpdating)
        return;
    const UpdatingScope updating(mUpdating);
    const int changed = static_cast<int>(paramId);
    if (changed != mSourceId && changed != -1)
        UpdateViewWhenChildrenChange();
    else if (mOptions.blockMode)
        DispatchBlocks();
    else
        Forward();
}

void DataDispatcher::DispatchBlocks()
{
    const IParameterController::RawValue data = GetParamController(mSourceId)->GetRawValue();
    std::int64_t position = 0;
    for (const DataBlock& block : mBlocks) {
        if (!data.data || position + block.size > data.size) {
            LogMissingData();
            return;
        }
        if (block.paramId >= 0)
            WriteBlock(block, data.data + position);
        position += block.size;
    }
}

void DataDispatcher::WriteBlock(const DataBlock& block, const std::uint8_t* bytes)
{
    IParameterController* target = GetParamController(block.paramId);
    if (block.size == 1) {
        target->SetValue(static_cast<float>(bytes[0]) * kByteToNormalised, true);
    } else if (block.size == 4) {
        float value = 0.0f;
        std::memcpy(&value, bytes, sizeof value);
        if (!block.checkValue || value != target->GetValue())
            target->SetValue(value, false);
    } else {
        target->SetRawValue(bytes, static_cast<std::uint32_t>(block.size), false);
    }
}

bool DataDispatcher::DestinationMatches(float current) const
{
    return mOptions.ifDestEquals == -1.0f || mOptions.ifDestEquals == current;
}

void DataDispatcher::Forward()
{
    if (mBlocks.empty())
        return;
    IParameterController& source = *GetParamController(mSourceId);
    IParameterController& destination = *GetParamController(mBlocks.front().paramId);
    if (destination.IsDiscrete()) {
        ForwardDiscrete(source, destination);
        return;
    }
    const float current = destination.GetValue();
    if (DestinationMatches(current) && source.GetValue() != current)
        destination.SetValue(source.GetValue(), false);
}

void DataDispatcher::ForwardDiscrete(IParameterController& source, IParameterController& destination)
{
    const int current = destination.GetDiscreteIndex();
    if (!DestinationMatches(static_cast<float>(current)))
        return;
    const int items = destination.GetNbItems();
    const int index = ForwardedItemIndex(source.GetDiscreteIndex(), mOptions.destOffset, items);
    if (index != current)
        destination.SetValue(items > 1 ? static_cast<float>(index) / static_cast<float>(items - 1) : 0.0f,
                             false);
}

void DataDispatcher::UpdateViewWhenChildrenChange()
{
    if (!mOptions.blockMode || !mOptions.buildDataWhenChildrenChanged)
        return;
    IParameterController& source = *GetParamController(mSourceId);
    const IParameterController::RawValue current = source.GetRawValue();
    // Where no block writes, the source keeps its bytes.
    std::vector<std::uint8_t> buffer(current.data, current.data + (current.data ? current.size : 0));
    std::int64_t position = 0;
    for (const DataBlock& block : mBlocks) {
        if (block.paramId >= 0) {
            const std::int64_t length = block.size;
            if (position + length > static_cast<std::int64_t>(buffer.size())) {
                LogMissingData();
                break;
            }
            IParameterController& child = *GetParamController(block.paramId);
            if (block.size == 4) {
                const float value = child.GetValue();
                std::memcpy(buffer.data() + position, &value, sizeof value);
            } else {
                const IParameterController::RawValue raw = child.GetRawValue();
                if (raw.data)
                    std::memcpy(buffer.data() + position, raw.data, std::min<std::size_t>(raw.size, length));
            }
        }
        position += block.size / 4 * 4;
    }
    source.SetRawValue(buffer.data(), static_cast<std::uint32_t>(buffer.size()), false);
}

}  // namespace Velmara::JuceVelmaraLib
