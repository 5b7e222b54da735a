#include "sdk/share/SystemShare.h"

#include "sdk/share/ShareSheet.h"

extern "C" {
// web/library.js: navigator.share, or a download where there is none.
void orchard_share(const char* subject, const char* text, const char* url, const char* picture);
}

namespace sdk {

void OfferToSystem(const ShareRequest& request) {
    orchard_share(request.subject.c_str(), request.text.c_str(), request.url.c_str(), request.file.string().c_str());
}

}  // namespace sdk
