#pragma once

#include "httpapi/src/service/ResourceTable.h"
#include "httpapi/src/service/models/DbConversions.h"
#include "httpapi/src/service/models/OptionLists.h"

#include <cstdint>
#include <string>

// The registration families the model tables are built from; each ends in ResourceTable::AddResource.
namespace Velmara::httpweld {

// The pattern with every ":index" replaced by the decimal index.
std::string IndexedPath(const std::string& pattern, int index);

// A bool kept as one bit of a flag word, written at sub-index = bit.
void AddBoolParam(ResourceTable& table, const std::string& path, std::uint16_t index, std::uint16_t bit,
                  std::uint8_t kind);
// A key whose position the device holds at (index, subIndex), request kind 0.
void AddOptionParam(ResourceTable& table, const std::string& path, std::uint16_t index,
                    std::uint16_t subIndex, const OptionList& keys);
// Read-only {"keys", "labels"}, each joined with ",".
void AddOptionList(ResourceTable& table, const std::string& path, const OptionList& keys,
                   const OptionList& labels);
void AddIndexedOptionLists(ResourceTable& table, const std::string& pattern, const OptionList& keys,
                           const OptionList& labels, int first, int count);
// The audio interface's sample rate (int, Hz).
void AddSampleRate(ResourceTable& table, const std::string& path);
// The audio interface's clock source by key.
void AddPreferredClockSource(ResourceTable& table, const std::string& path, const OptionList& keys);
// A dB word: getter, setter and the action "increment_by".
void AddDbResource(ResourceTable& table, const std::string& path, const DbParam& param);

}  // namespace Velmara::httpweld
