/*
 * Decides what the bank grids' item menu offers: a shared registry and one fixed name settle
 * whether a bank has a menu at all, Entries builds its lines from the facts handed to it, and
 * CentredSquare finds the crop for a picture. Apart from the registry, nothing here keeps state,
 * so the results follow from the arguments.
 */
#include "jucevelmaralib/src/PresetWidgets/BankMenuRules.h"

#include <algorithm>
#include <mutex>

namespace Velmara::JuceVelmaraLib::BankMenu {

BankNameRegistry& BankNameRegistry::GetInstance()
{
    // Built on the first call; C++ guarantees that concurrent first calls still construct it once.
    static BankNameRegistry registry;
    return registry;
}

bool BankNameRegistry::Contains(const std::string& bank) const
{
    std::shared_lock lock(mMutex);
    return mNames.count(bank) != 0;
}

void BankNameRegistry::Reserve(const std::string& bank)
{
    std::unique_lock lock(mMutex);
    mNames.insert(bank);
}

bool HasMenu(const std::string& bank)
{
    return bank != "Soundbay Factory" && !BankNameRegistry::GetInstance().Contains(bank);
}

bool IsSafeBankName(const std::string& bank)
{
    // Taking the character as unsigned keeps bytes from 0x80 up out of the control range, so UTF-8
    // names such as "Bänke" pass.
    const auto unsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; };
    return !bank.empty() && bank != "." && bank != ".." && std::none_of(bank.begin(), bank.end(), unsafe);
}

std::vector<Entry> Entries(const std::string& bank, const Facts& facts)
{
    // Each early return below keeps what was added so far, so the order of the checks is also the
    // order of the menu.
    std::vector<Entry> entries{{deleteBank, "Delete bank " + bank, Icon::remove}};
    if (!facts.knownBank)
        return entries;
    entries.push_back({renameBank, "Rename bank " + bank, Icon::rename});
    entries.push_back({exportBank, "Export bank " + bank, Icon::exportBank});
    if (facts.effect || !facts.safeName)
        return entries;
    entries.push_back({importImage, "Import image", Icon::importImage});
    if (facts.imageExists)
        entries.push_back({deleteImage, "Delete image", Icon::remove});
    return entries;
}

Square CentredSquare(int width, int height)
{
    const int side = std::min(width, height);
    if (side < 1)
        return {};
    return {(width - side) / 2, (height - side) / 2, side};
}

}  // namespace Velmara::JuceVelmaraLib::BankMenu
