// Linked shader programs kept as the driver's own binaries under DataDir()/"Shader Cache", so a
// later start loads each program instead of compiling it. Loading skips the driver's compiler
// altogether, which on some drivers is also the largest piece of memory a program costs.
// Each file is named after the two shader bodies and the driver (vendor, renderer, version),
// and carries a checksum of the binary: a damaged or foreign file is not loaded, and the
// program compiled afresh replaces it. Drivers that give out no binaries (browsers among
// them) keep nothing.
#pragma once

#include <string>

namespace platform::gl {

// The data-directory file that keeps the program made of these bodies for the current
// context's driver, or "" where the driver gives out no binaries.
std::string KeptProgramFile(const char* vertexBody, const char* fragmentBody);

// The linked program kept in `file`, or 0 if there is none, it is damaged, or the driver
// refuses it (after an update, say).
unsigned LoadKeptProgram(const std::string& file);

// Asks the driver to let the binary of `program` be read back; call before linking.
void AllowProgramBinary(unsigned program);

// Writes the binary of the linked `program` to `file`; false if the driver gave none or the
// write failed (the program is compiled again on the next start, nothing else is lost).
bool KeepProgram(const std::string& file, unsigned program);

}  // namespace platform::gl
