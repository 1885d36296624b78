// Files and directories under the data directory (see data_dir.h).
// Every path the game passes is relative to the data directory and may not leave it: absolute
// paths, ".." components and NUL bytes are refused (false, nothing, or an empty list). Symbolic
// links inside the data directory are not policed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The absolute path for a relative one, or nothing if the relative path is refused.
// "" names the data directory itself.
std::optional<std::string> DataPath(const std::string& relative);

// Creates the directory and any missing parents; true if it exists afterwards.
bool MakeDir(const std::string& relative);
// Deletes the directory and everything in it. The data directory itself ("") is refused.
// True if it is gone afterwards (including when it never existed).
bool RemoveDir(const std::string& relative);

// Names (not paths) of the regular files directly in the directory whose names match an fnmatch
// pattern such as "*.png" (a leading '.' must be matched explicitly), sorted by byte value.
// Empty when the directory is missing.
std::vector<std::string> ListFiles(const std::string& relativeDir, const std::string& pattern = "*");

bool FileExists(const std::string& relative);
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& relative);
// Replaces the file as a whole: readers see the old content or the new, never a mix, even if the
// game dies mid-write. Missing parent directories are created.
bool WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes);
// True if the file is gone afterwards (including when it never existed).
bool DeleteFile(const std::string& relative);

// When the file was created, in seconds since the epoch: its birth time where the file system
// records one, else its modification time. WriteFile makes a new file, so this is the time of
// the last write.
std::optional<double> FileCreationTime(const std::string& relative);

// The same reading and atomic writing for absolute paths, for platform code such as the asset
// loader. Game code uses the relative forms above.
std::optional<std::vector<std::uint8_t>> ReadFileAt(const std::string& absolutePath);
bool WriteFileAt(const std::string& absolutePath, const std::vector<std::uint8_t>& bytes);

}  // namespace platform
