// Small services the game asks of the system: the clock as text, diagnostics, opening a web
// address, and the quit flag. OpenUrl hands the address to a helper program as one argument,
// never through a shell, and never waits for it.
#pragma once

#include <ctime>
#include <string>

namespace platform {

// Local date and time as "YYYY-MM-DD HH:MM:SS", for now or for a given moment.
std::string LocalDateTimeText();
std::string LocalDateTimeText(std::time_t moment);

// Writes one line "[hollowmere] <message>" to stderr. Line breaks inside the message become
// spaces, so every call stays a single line.
void Log(const std::string& message);

// Starts `program` (searched on PATH unless it contains a '/') with `url` as its only argument and
// returns at once. Only http://, https:// and mailto: addresses are opened. False, with a logged
// line, if the address is refused or the program could not be started. Finished
// helpers are reaped by later calls and by ReapFinishedChildren().
bool OpenUrl(const std::string& url, const std::string& program = "xdg-open");
bool IsOpenableAddress(const std::string& url);

// Collects helpers started by OpenUrl that have exited; never blocks. Returns how many are still
// running. The frame loop may call it now and then; OpenUrl calls it too.
int ReapFinishedChildren();

// The quit flag the frame loop polls. Safe to set from a signal handler.
void RequestQuit();
bool QuitRequested();
// Withdraws a request, for a cancelled quit or between tests.
void ClearQuitRequest();

// Whether the process ends without its teardown (see EndProcess): not in sanitizer builds,
// nor when HOLLOWMERE_FULL_TEARDOWN is set (for memory tools that look for leaks).
bool EndsWithoutTeardown();
// Ends the process with `status` at once: output is flushed and the system takes back the
// window, the driver's threads and the memory, where running every destructor took tens of
// milliseconds. Saved data needs nothing more: every change is durable when it is made, as it
// must be on a phone that may end the game at any moment. Where EndsWithoutTeardown() is false
// it returns `status`, for the caller to return from main through the normal teardown.
int EndProcess(int status);

}  // namespace platform
