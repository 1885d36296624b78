// The figures a benchmark run ends with: one line each, in words, printed after the table so
// that a person reading `make bench` finds them without reading counters.
#pragma once

#include <string>

namespace bench {

// Keeps `line` (a later line with the same name replaces it) to be printed at the end.
void Figure(const std::string& name, const std::string& value);
void PrintFigures();

// "12.3" with that many decimals; the standard formatting without std::format.
std::string Fixed(double value, int decimals);

}  // namespace bench
