#include "online/CloudData.h"

#include "engine/log/Log.h"

namespace orchard {

void CloudData::Load() {}

void CloudData::Save() { engine::Log::DevInfo("Account record kept locally: no cloud store signed in"); }

}  // namespace orchard
