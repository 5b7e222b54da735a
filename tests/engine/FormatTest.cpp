/*
 * Checks the text that numbered placeholders turn into and the lines that the log passes to its
 * listeners. Log messages take the same placeholders, as "Pause {0}" shows in both tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/log/Log.h"

TEST(Format, ReplacesNumberedPlaceholdersWithTextForms) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // The number picks the argument, so one can be used twice or out of order. Doubled braces give
    // single ones, while an index without an argument, a name or an unclosed brace stays as
    // written.
    const Case cases[] = {
        {engine::Format("Pause {0}", 2), "Pause 2"},
        {engine::Format("{1}-{0}-{1}", "a", -7), "-7-a--7"},
        {engine::Format("Skin{0}", std::int64_t{-9000000000}), "Skin-9000000000"},
        {engine::Format("{0} {1}", true, false), "True False"},
        {engine::Format("{0}", 0.1f), "0.1"},
        {engine::Format("{{0}} {0}", 5), "{0} 5"},
        {engine::Format("{3} {x} {", 1), "{3} {x} {"},
        {engine::Format("{0}", std::numeric_limits<std::int32_t>::min()), "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Log, ListenersHearEveryLineWithItsLevel) {
    struct Panel {
        std::vector<std::string> lines;
        void Hear(engine::LogLevel level, std::string_view line) { lines.push_back(std::string(engine::NameOf(level)) + " " + std::string(line)); }
    } panel;
    // The echo setting is shared by the whole process, so it is turned back on at the end.
    engine::Log::SetEchoToStandardError(false);
    engine::Log::OnLine().AddListener<&Panel::Hear>(&panel);
    engine::Log::Info("Pause {0}", 1);
    engine::Log::Warning("slow");
    engine::Log::Error("bad {0}", "input");
    engine::Log::DevInfo("development only");
    // `panel` is a local object, so it has to be taken off the log's event before the test
    // returns.
    engine::Log::OnLine().RemoveListener<&Panel::Hear>(&panel);
    engine::Log::SetEchoToStandardError(true);
    std::vector<std::string> expected{"info Pause 1", "warning slow", "error bad input"};
#if ORCHARD_DEVELOPMENT
    // DevInfo lines arrive at the info level, and only in development builds.
    expected.push_back("info development only");
#endif
    EXPECT_EQ(panel.lines, expected);
}
