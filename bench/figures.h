// The figures a benchmark run ends with: one line each, in words, printed after the table so
// that a person reading `make bench` finds them without reading counters.
#pragma once

#include <string>

namespace bench {

// Keeps `line` (a later line with the same name replaces it) to be printed at the end.
void Figure(const std::string& name, const std::string& value);
// Prints the figures. With HOLLOWMERE_BENCH_BASELINE naming an older build's executable and
// that build's benchmark binary beside it, that binary is run first with the same filter
// (launch figures left out: those launch the baseline themselves) and each figure line it
// shares with this run gives the older value after this one's.
void PrintFigures(const std::string& filter);

// "12.3" with that many decimals; the standard formatting without std::format.
std::string Fixed(double value, int decimals);

}  // namespace bench
