// What the page's tests read of the running game: the figures a desktop run prints on exit, asked
// for at any moment, since a page's run has no exit.
#include <emscripten.h>

#include <string>

#include "app/PlaySummary.h"
#include "app/RunSummary.h"
#include "engine/Services.h"
#include "engine/time/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Language.h"
#include "settings/LocalizedString.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* orchard_figures() {
    static std::string line;
    orchard::RunSummary summary;
    summary.Set("frames", engine::GetTime().FrameCount());
    summary.Set("scene", engine::GetScenes().ActiveSceneName());
    summary.Set("language", std::string(orchard::NameOf(orchard::CurrentLanguage())));
    summary.Set("flushes", engine::GetStore().FlushCount());
    orchard::AddPlayFigures(summary);
    line = summary.Line();
    return line.c_str();
}
