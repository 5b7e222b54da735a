/*
 * Checks that a store page builds its https address from a host and a package identifier, and that
 * loading refuses parts which would alter the address's structure. A page starts empty or with
 * given parts, Load replaces them from JSON, and Address puts them together. A refused load leaves
 * the earlier address standing and logs one error.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "online/StorePage.h"
#include "tests/common/LogCapture.h"

namespace orchard::testing {
namespace {

using nlohmann::json;

TEST(StorePage, IsTheStoresDetailsPageOfThePackage) {
    StorePage page;
    EXPECT_EQ(page.Address(), "") << "no page before the data names one";
    page.Load(json{{"host", "play.google.com"}, {"packageId", "com.orchardstudio.orcharddrop"}}, "store.json");
    EXPECT_EQ(page.Address(), "https://play.google.com/store/apps/details?id=com.orchardstudio.orcharddrop");
}

// In each case one part is faulty or missing, and a valid part beside it equals what the page
// already holds. The expected address is thus the same whether a load is refused whole or part by
// part; these cases do not settle which.
TEST(StorePage, KeepsWhatItHeldForAPartThatCouldChangeWhereTheAddressPoints) {
    struct Case {
        json root;
        const char* why;
    };
    const Case cases[] = {
        {json{{"host", "evil.example/phish?"}, {"packageId", "com.good.game"}}, "a path in the host"},
        {json{{"host", "evil.example#"}, {"packageId", "com.good.game"}}, "a fragment in the host"},
        {json{{"host", "-store.example"}, {"packageId", "com.good.game"}}, "a label led by a hyphen"},
        {json{{"host", "localhost"}, {"packageId", "com.good.game"}}, "a host of one label"},
        {json{{"host", "store.example.com"}, {"packageId", "com.good.game&id=com.evil.game"}}, "a second query key"},
        {json{{"host", "store.example.com"}, {"packageId", "com.good.game#top"}}, "a fragment"},
        {json{{"host", "store.example.com"}, {"packageId", "com.1game.app"}}, "a segment led by a digit"},
        {json{{"host", "store.example.com"}, {"packageId", "game"}}, "a package of one segment"},
        {json{{"host", "store.example.com"}, {"packageId", "com..game"}}, "an empty segment"},
        {json{{"host", "store.example.com"}, {"packageId", 7}}, "a number"},
        {json{{"host", "store.example.com"}}, "a missing identifier"},
    };
    for (const Case& c : cases) {
        // A new page for each case, already holding valid parts, so that an unchanged address
        // proves the old values survived and no case leans on the one before.
        StorePage page{"store.example.com", "com.good.game"};
        LogCapture log;
        page.Load(c.root, "store.json");
        EXPECT_EQ(page.Address(), "https://store.example.com/store/apps/details?id=com.good.game") << c.why;
        EXPECT_EQ(log.Errors().size(), 1u) << c.why;
    }
}

}  // namespace
}  // namespace orchard::testing
