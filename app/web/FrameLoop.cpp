#include "app/FrameLoop.h"

#include <emscripten.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/store/KeyValueStore.h"

extern "C" {
// web/library.js: copies the data folder into the browser's storage (IndexedDB).
void orchard_sync_storage();
}

namespace orchard {

namespace {

struct FrameLoop {
    engine::Engine* engine = nullptr;
    std::function<bool()> finished;
    std::uint64_t syncedFlushes = 0;
};

FrameLoop loop;

// The data folder lives in memory; every flush that wrote the store is followed by a copy of the
// folder into the browser's storage, so what the desktop keeps on disk a closed tab keeps too.
void SyncAfterFlush() {
    const std::uint64_t flushes = loop.engine->GetStore().FlushCount();
    if (flushes == loop.syncedFlushes) return;
    loop.syncedFlushes = flushes;
    orchard_sync_storage();
}

void RunOneFrame() {
    loop.engine->Frame();
    SyncAfterFlush();
    if (loop.finished()) {
        emscripten_cancel_main_loop();
        loop.engine->NotifyQuit();
        SyncAfterFlush();
    }
}

}  // namespace

void RunFrames(engine::Engine& engine, std::function<bool()> finished) {
    loop.engine = &engine;
    loop.finished = std::move(finished);
    loop.syncedFlushes = engine.GetStore().FlushCount();
    // 0: one frame per animation frame, at the display's rate. The simulated infinite loop never
    // returns, so the caller's stack (the engine, the designer data) stays for the whole page.
    emscripten_set_main_loop(RunOneFrame, 0, 1);
}

}  // namespace orchard

extern "C" {

// The page calls these when it is hidden and shown again: a hidden tab runs no animation frames,
// so the game must hear of it at once to save, as a phone's game does when it goes to the
// background.
EMSCRIPTEN_KEEPALIVE void orchard_page_hidden() {
    if (orchard::loop.engine == nullptr) return;
    orchard::loop.engine->SetInBackground(true);
    orchard::SyncAfterFlush();
}

EMSCRIPTEN_KEEPALIVE void orchard_page_shown() {
    if (orchard::loop.engine != nullptr) orchard::loop.engine->SetInBackground(false);
}

}
