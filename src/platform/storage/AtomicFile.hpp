#pragma once
// Replacing a file so that a crash or power cut at any moment leaves either the old content or the
// new one, never a mix: write "<file>.tmp", sync it, rename it over the file, sync the directory.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Where WriteFileAtomically stages the new content: "<file>.tmp".
std::filesystem::path StagingPathFor(const std::filesystem::path& file);

// Each step returns false with a readable reason in `error`.
// Writes the whole text to `file` (created or truncated) and syncs it to the disk.
bool WriteFileDurably(const std::filesystem::path& file, std::string_view text, std::string& error);
// Renames `from` over `to`, then syncs `to`'s directory so the rename itself survives a power cut.
bool ReplaceFileDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error);

// Both steps through the staging file. On failure `file` keeps its previous content.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);

} // namespace platform
