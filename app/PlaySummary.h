#pragma once

namespace orchard {

class RunSummary;

/// Adds the game's figures to the run's summary: score, drops, merges, fruits in the box, the
/// largest kind reached and the games lost.
void AddPlayFigures(RunSummary& summary);

}  // namespace orchard
