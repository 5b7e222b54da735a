#include "framework/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/log/Log.h"

namespace orchard {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void ReportUnreadable(const std::filesystem::path& path, int error) {
    engine::Log::Error("{0}: cannot read the file: {1}", path.string(), std::strerror(error));
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    // stdio rather than a stream: a stream reports neither why an open failed nor a read error
    // (a folder opens, then reads as an empty file).
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ReportUnreadable(path, errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get())) text.append(buffer, read);
    if (std::ferror(file.get())) {
        ReportUnreadable(path, errno);
        return std::nullopt;
    }
    return text;
}

}  // namespace orchard
