#pragma once

namespace orchard::bench {

class FullGameBox;

/// Medians over repeats, in microseconds.
struct SaveLoadTimes {
    double save = 0.0;
    double load = 0.0;
};

/// Times saving the full box (the record written and flushed to the store) and restoring it into
/// an emptied box. The player stops first and the box comes to rest, so no fruit is in the air.
/// Every restore is checked: saving the restored box must give the very text it was restored
/// from, so a restore that started a new game, or lost or moved a fruit, throws `Failure`.
[[nodiscard]] SaveLoadTimes TimeSaveAndLoad(FullGameBox& box);

}  // namespace orchard::bench
