#pragma once
// Finding out at the start of a run whether a file it writes only at the end (a recording, a
// screenshot) can be written at all, so a wrong folder is reported before the run, not after it.
#include <filesystem>
#include <string>

namespace platform {

// Whether `file` can be created or replaced: it is opened for appending, which changes nothing in a
// file that is there, and a file that was not there is removed again. False with the reason in
// `error` ("cannot write <file>: <why>").
bool CanWriteFile(const std::filesystem::path& file, std::string& error);

} // namespace platform
