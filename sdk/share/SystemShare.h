#pragma once

namespace sdk {

struct ShareRequest;

/// Hands a share to the system's own sharing, beside the stand-in's kept files and clipboard.
/// A desktop has none and does nothing; a browser offers the request to its share API where it
/// has one (the picture too where it takes files) and downloads the picture (or, without one,
/// the text) otherwise.
void OfferToSystem(const ShareRequest& request);

}  // namespace sdk
