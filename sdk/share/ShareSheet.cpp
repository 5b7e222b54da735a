#include "sdk/share/ShareSheet.h"

#include <nlohmann/json.hpp>

#include "engine/platform/OutputFile.h"

namespace sdk {

void ShareSheet::Open(const ShareRequest& request, const std::function<void(const ShareResult&)>& onClosed) {
    nlohmann::json line = {{"subject", request.subject}, {"text", request.text}, {"url", request.url}};
    if (!request.file.empty()) line["file"] = request.file.string();
    const std::string text = line.dump() + "\n";
    engine::OutputFile outbox(outbox_, engine::OutputFile::Mode::Append);
    outbox.Write(std::as_bytes(std::span(text)));
    const bool shared = outbox.Close();
    if (onClosed) onClosed({shared, shared ? outbox_.string() : std::string()});
}

}  // namespace sdk
