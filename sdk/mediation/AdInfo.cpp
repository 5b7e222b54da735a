/*
 * Gives each ad format its fixed name, with the interstitial's for values outside the enum.
 */
#include "sdk/mediation/AdInfo.h"

namespace sdk {

const char* NameOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
    }
    return "INTER";
}

}  // namespace sdk
