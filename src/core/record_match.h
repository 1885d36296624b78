// The one combining rule of the list checkers: records are tested in order and the
// answer is decided by the first record that settles it. All-of passes an empty list,
// any-of fails it.
#pragma once

#include <vector>

namespace hollowmere {

template <class Record, class Matches>
bool MatchRecords(const std::vector<Record>& records, bool isAnd, Matches matches) {
    for (const Record& record : records) {
        const bool match = matches(record);
        if (isAnd && !match) return false;
        if (!isAnd && match) return true;
    }
    return isAnd;
}

}  // namespace hollowmere
