/*
 * Logs a warning for each call and does nothing else, so reading the id gives an empty text
 * whatever was set before.
 */
#include "online/KeyChain.h"

#include "engine/log/Log.h"

namespace orchard {

std::string KeyChain::GetKeyChainUser() {
    engine::Log::Warning("KeyChain.GetKeyChainUser() function only works on iOS and OSX.");
    return {};
}

void KeyChain::SetKeyChainUser(const std::string&) { engine::Log::Warning("KeyChain.SetKeyChainUser() function only works on iOS and OSX."); }

void KeyChain::DeleteKeyChainUser() { engine::Log::Warning("KeyChain.DeleteKeyChainUser() function only works on iOS and OSX."); }

}  // namespace orchard
