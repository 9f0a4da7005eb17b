#pragma once
// Moving an unusable data file out of the way, so a fresh start does not overwrite what the player
// had and the file can still be looked at: "<file>.corrupt-<N>", the first N from 1 not yet taken.
#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path FreeCorruptPath(const std::filesystem::path& file);

// Renames `file` to FreeCorruptPath(file) and returns that path; on failure `error` says why.
bool MoveFileAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error);

} // namespace platform
