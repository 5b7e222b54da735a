#pragma once

#include <ostream>

#include "online/CloudDataFormat.h"

namespace orchard {

// Failures show a record as it is stored.
inline void PrintTo(const CloudDataFormat& record, std::ostream* out) { *out << ToJson(record); }

}  // namespace orchard
