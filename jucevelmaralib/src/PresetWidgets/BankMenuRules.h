#pragma once

#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

// The rules of the bank grids' item menu, without drawing.
namespace Velmara::JuceVelmaraLib::BankMenu {

// The banks that get no menu: a process-wide set, empty until an owner reserves a name. Readers
// share the lock.
class BankNameRegistry {
public:
    static BankNameRegistry& GetInstance();
    bool Contains(const std::string& bank) const;
    void Reserve(const std::string& bank);

private:
    mutable std::shared_mutex mMutex;
    std::set<std::string> mNames;  // guarded by mMutex
};

// Whether a bank's item has a menu: not for a reserved bank nor for "Soundbay Factory".
bool HasMenu(const std::string& bank);

// A bank name that can be joined into a file name: not empty, not "." or "..", and without '/',
// '\\' or control characters.
bool IsSafeBankName(const std::string& bank);

enum class Icon { remove, rename, exportBank, importImage };
enum Choice { deleteBank = 1, renameBank, exportBank, importImage, deleteImage };

struct Entry {
    Choice id;
    std::string text;
    Icon icon;
};

// What the menu depends on: whether the browser knows the bank as a user bank, whether the running
// product is an effect, whether the bank's image can be written (a safe name) and exists.
struct Facts {
    bool knownBank = false;
    bool effect = false;
    bool safeName = false;
    bool imageExists = false;
};

// "Delete bank <bank>" always; rename and export for a known bank; "Import image" for a known,
// safely named bank of an instrument, and "Delete image" when its image exists too.
std::vector<Entry> Entries(const std::string& bank, const Facts& facts);

// The centred square of a picture (side the smaller of the two; integer halves of the rest);
// side 0 when either is below 1.
struct Square {
    int x = 0;
    int y = 0;
    int side = 0;
};
Square CentredSquare(int width, int height);

}  // namespace Velmara::JuceVelmaraLib::BankMenu
