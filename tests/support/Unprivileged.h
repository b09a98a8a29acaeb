#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tests {

// Permission bits do not stop root. These run a test's job as a user whom they do stop: as nobody
// where the tests run as root, otherwise as the user who runs them.

// Gives `path` and everything below it to that user, so that the owner's bits are the ones that count.
void GiveToUnprivilegedUser(const std::filesystem::path& path);

// Runs `job` in a child process as that user and returns what it returned, or a text that says how
// the child ended otherwise. A child that runs longer than a few seconds is stopped.
std::string RunUnprivileged(const std::function<std::string()>& job);

}  // namespace tests
