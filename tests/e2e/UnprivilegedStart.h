#pragma once

#include "tests/e2e/Sandbox.h"
#include "tests/e2e/Session.h"

namespace e2e {

// AsOrdinaryUser, with the clock library loaded into the program only, behind the change of user:
// loaded into setpriv as well, it makes its shared memory as root, which the program, no longer
// root, then may not open, and the program ends at once.
StartOptions AsUnprivilegedUser(Sandbox& files, const LocalTime& time);

}  // namespace e2e
