#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace textfile {

// The names of a save's temporary files: "<stem>.<random part>.tmp" beside the file it replaces,
// where the stem is the file's name or, for a long name, its first bytes, so that the temporary
// name fits wherever the name fits. The random part comes from the system's random source, so
// that no other user can foresee a name and take it first, as one could a name made of the
// process id.

// The stem of the temporary names of the file `name`.
std::string TemporaryStem(const std::string& name);

// The temporary name of `stem` with the random part `random`.
std::string TemporaryName(const std::string& stem, std::uint64_t random);

// Whether `entry` is a temporary name of `stem`, whichever process made it: this version's, or an
// earlier version's "<stem>.<process id>.<n>.tmp", which a save that was killed may have left.
bool IsTemporaryName(std::string_view entry, const std::string& stem);

// Where anything stands at a name, another is drawn: a name that someone made in its place by
// chance, or a new file that a copy checking for leftovers removed before it was locked. With
// names that no one can foresee, the last attempt fails only where something is wrong.
inline constexpr int TemporaryNameAttempts = 64;

}  // namespace textfile
