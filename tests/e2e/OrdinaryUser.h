#pragma once

#include "tests/e2e/Sandbox.h"
#include "tests/e2e/Session.h"

namespace e2e {

// The start options that run the program as a user who may not write a read-only file: the tests'
// own user when that is an ordinary one, "nobody" when the tests run as root (who may write any
// file), with the test's directory handed to that user.
StartOptions AsOrdinaryUser(Sandbox& files, const LocalTime& time);

}  // namespace e2e
