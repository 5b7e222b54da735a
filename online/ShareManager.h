#pragma once

#include <functional>
#include <string>

#include "engine/scene/Singleton.h"

namespace orchard {

/// Takes screenshots into the temporary cache folder and hands them to the share sheet.
class ShareManager : public engine::Singleton<ShareManager> {
public:
    /// Writes the box area of the finished frame to `<cache>/<fileName>.png` at the end of this
    /// frame, then runs `callback` (which may be empty).
    void TakeScreenshot(const std::string& fileName, std::function<void()> callback);
    [[nodiscard]] const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

private:
    engine::Task Co_AfterCapture(std::function<void()> callback);

    std::string fileName_;
};

}  // namespace orchard
