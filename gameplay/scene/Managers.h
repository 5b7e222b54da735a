#pragma once

namespace orchard {

struct DesignerData;

/// The long-lived managers. Every scene makes them, so any scene can start the game; the first
/// set to wake lives on through every load and later sets destroy themselves.
void AddManagers(DesignerData& data);

}  // namespace orchard
