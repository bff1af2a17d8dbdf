#pragma once

#include "tscc/src/gui/slotcheck/SourceIndex.h"

#include <string>
#include <vector>

namespace Velmara::Tessaro::SlotCheck {

// A slot a class registers: a whole name, or the prefix (ending in '*') of names completed at
// run time; with the place of the registration.
struct Registration {
    std::string owner{};
    std::string slot{};
    std::string file{};
    int line = 0;
};

// A registration whose name (or class) this reader cannot tell: a name read at run time from a
// GUI file or a member. `owner` is empty when the class is unknown too.
struct UnreadRegistration {
    std::string owner{};
    std::string expression{};
    std::string file{};
    int line = 0;
};

struct RegistrationScan {
    std::vector<Registration> registrations{};
    std::vector<UnreadRegistration> unread{};
};

// Every slot registration of the sources: the calls of Slots::RegisterSlot, with or without a
// template argument, and of the helpers that pass a name they are given on to a registration.
// A helper is found from its definition: a function, or a lambda stored in a variable, whose
// parameter names the slot it registers (RegisterLoggedSlot, Button::SetColourSlot,
// RegisterColourSlot, IViewControlled::RegisterOwnSlot, WithFader's "colourSlot"); its calls with as
// many arguments register in its place, a lambda's within the function that defines it. Names are
// read by NameReader. A registration belongs to the class whose member makes it; one made in a
// free function, to the classes whose members call that function in its source.
RegistrationScan ScanRegistrations(const SourceIndex& index);

}  // namespace Velmara::Tessaro::SlotCheck
