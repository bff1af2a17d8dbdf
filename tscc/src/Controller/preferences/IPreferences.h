#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

// One preference: global, or tied to one device by its identifying text.
struct PreferenceEntry {
    std::string name;
    std::string value;
    std::optional<std::string> device;

    bool operator==(const PreferenceEntry&) const = default;
};

using PreferenceEntries = std::vector<PreferenceEntry>;

// The user's settings of the graphical program as name-value pairs, kept in one file.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual std::string GetPreferenceFilePath() const = 0;
    // The entries in insertion order, read without the store's lock: readers must not overlap
    // with Set, Remove or Load on another thread.
    virtual const PreferenceEntries& GetEntries() const = 0;
    // Replaces the value of the first matching entry, else appends one. Without a device the
    // first entry of that name matches, whatever its device.
    virtual void Set(const std::string& name, const std::string& value,
                     const std::optional<std::string>& device = std::nullopt) = 0;
    // Removes the first matching entry.
    virtual void Remove(const std::string& name, const std::optional<std::string>& device = std::nullopt) = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    // True when every byte of the text is a 7-bit character, or for any text once the store
    // accepts every name.
    virtual bool IsValidName(const std::string& text) const = 0;
    // The path of the copy of an unreadable file that Load moved aside, handed out once; empty
    // when there is none.
    virtual std::string TakeSetAsideCopy() { return {}; }

    // Lets names, values and devices of any characters in; set once by the store's owner before
    // it is shared.
    void AcceptEveryName() { mAcceptsEveryName = true; }

protected:
    bool AcceptsEveryName() const { return mAcceptsEveryName; }

private:
    bool mAcceptsEveryName = false;
};

}  // namespace Velmara::Tessaro
