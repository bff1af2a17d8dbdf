#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// One parameter of a page: a range with a unit, or a list of items.
struct ParameterSpec {
    std::string name;
    double min = 0.0;
    double max = 1.0;
    // In the range's units, or the item index when there are items.
    double defaultValue = 0.0;
    std::string unit;
    std::vector<std::string> items;
    // A data parameter: these floats as its bytes (range and items unused).
    std::vector<float> floats;
    // A data parameter: these bytes (a slot order, a colour; range and items unused).
    std::vector<std::uint8_t> bytes;
    // A data parameter: this text as its bytes, a file's path (range and items unused).
    std::optional<std::string> path;
    // A stream parameter: the test signal a publisher plays into it (its bytes: the stream's record).
    std::string stream;
    // A raw parameter: its value is the number itself, limited to min..max, not a 0..1 position
    // (a bit field of toggles, as a matrix line's).
    bool raw = false;

    bool IsData() const { return !floats.empty() || !bytes.empty() || path.has_value() || !stream.empty(); }
};

// The in-process parameters a page is bound to: values kept normalised (0..1), listeners told of
// every change. Ids start at 1 in the order of Add. GUI thread only.
class ParameterHost {
public:
    using Listener = std::function<void(std::uint32_t id)>;

    // The new parameter's id, its value at the default. A name given twice, an empty name or an
    // empty range (without items) throws std::invalid_argument.
    std::uint32_t Add(ParameterSpec spec);
    std::optional<std::uint32_t> FindId(const std::string& name) const;
    // The parameters in id order.
    const std::vector<ParameterSpec>& GetSpecs() const { return mSpecs; }
    // An unknown id throws std::out_of_range.
    const ParameterSpec& GetSpec(std::uint32_t id) const;

    float GetNormalised(std::uint32_t id) const;
    // Limited to 0..1 (a raw parameter's to its range); with items, moved to the nearest item's
    // position. Every listener but the
    // skipped one (0: none) hears of a change; the same value tells no one.
    void SetNormalised(std::uint32_t id, float value, int skippedListener = 0);
    // The value in the range's units, or the item index.
    double GetPlain(std::uint32_t id) const;
    void SetPlain(std::uint32_t id, double value) { SetNormalised(id, ToNormalised(GetSpec(id), value)); }
    // The item, or the value with two decimals and the unit after a space ("-6.00 dB"); for a data
    // parameter its floats with two decimals, separated by ", ", or its text.
    std::string GetValueText(std::uint32_t id) const;

    // A data parameter's bytes (empty for the others), written in place by the widgets.
    std::vector<std::uint8_t>& GetData(std::uint32_t id) { return mData[IndexOf(id)]; }
    const std::vector<std::uint8_t>& GetData(std::uint32_t id) const { return mData[IndexOf(id)]; }
    // Replaces the bytes; listeners hear of it as of a value change (the same bytes tell no one).
    // The host's own bytes handed back were written in place (GetData): they tell the listeners.
    void SetData(std::uint32_t id, const void* bytes, std::size_t size, int skippedListener = 0);
    // Every listener hears of the parameter again, its value unchanged, as of an engine that
    // reports a value every block whether it changed or not. An unknown id throws std::out_of_range.
    void Retell(std::uint32_t id);

    // A token for RemoveListener, never 0. A listener removed while others hear of a change is
    // not called after its removal.
    int AddListener(Listener listener);
    void RemoveListener(int token);

    static float ToNormalised(const ParameterSpec& spec, double plain);
    static double ToPlain(const ParameterSpec& spec, float normalised);
    // The text of a normalised value of a number or list parameter: its item, else its plain value
    // with two decimals and the unit.
    static std::string NumberText(const ParameterSpec& spec, float normalised);

private:
    std::size_t IndexOf(std::uint32_t id) const;

    std::vector<ParameterSpec> mSpecs;
    void Tell(std::uint32_t id, int skippedListener);

    std::vector<float> mValues;
    std::vector<std::vector<std::uint8_t>> mData;
    std::map<int, Listener> mListeners;
    int mNextToken = 1;
};

}  // namespace Velmara::Gallery
