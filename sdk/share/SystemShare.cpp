/*
 * Leaves the request unused, as there is no system sharing here.
 */
#include "sdk/share/SystemShare.h"

namespace sdk {

void OfferToSystem(const ShareRequest&) {}

}  // namespace sdk
