#pragma once

namespace orchard {

class RunSummary;

/// Adds the game's figures to the run's summary: score, drops, merges, fruits in the box, the
/// largest kind reached, the games lost and ended, the coins held and the skin equipped.
void AddPlayFigures(RunSummary& summary);

}  // namespace orchard
