/*
 * Feeds shop data to ReadCoinProducts and checks both the resulting list and the error lines it
 * logs. The list keeps one place per entry, empty when a product is refused, while unusable data
 * as a whole gives an empty list. A LogCapture stands before each call, so the count of errors
 * belongs to that call alone.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/common/LogCapture.h"
#include "ui/CoinProduct.h"

namespace orchard::testing {
namespace {

// The defaults are acceptable, so a test that changes one field knows that field caused the
// outcome.
nlohmann::json Product(nlohmann::json price, std::string name = "skin_glasses", std::string banner = "ui/shop/banner_glasses.png") {
    return {{"id", "glasses_skin"}, {"name", std::move(name)}, {"banner", std::move(banner)}, {"price", std::move(price)}};
}

TEST(CoinProducts, ReadsEveryFieldAndKeepsEachProductInItsPlace) {
    LogCapture log;
    const CoinProducts products = ReadCoinProducts({{"products", {Product(0), Product(-1), Product(1500)}}}, "shop.json");
    ASSERT_EQ(products.size(), 3u);
    // Asserted, not expected, because the lines below dereference the third product.
    ASSERT_TRUE(products[0] && products[2]);
    EXPECT_FALSE(products[1]) << "a refused product leaves its place empty, so the next keeps its kind";
    EXPECT_EQ(products[2]->Id, "glasses_skin");
    EXPECT_EQ(products[2]->DisplayName, "skin_glasses");
    EXPECT_EQ(products[2]->Banner, "ui/shop/banner_glasses.png");
    EXPECT_EQ(products[2]->Price, 1500);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// A price to refuse, and the way the log line must print it: as JSON, so a string keeps its
// quotes.
struct RefusedPrice {
    nlohmann::json price;
    const char* shown;
};

// A price that would wrap when made a 32-bit number, or count down into a payment, never sells.
class CoinProductPrices : public ::testing::TestWithParam<RefusedPrice> {};

TEST_P(CoinProductPrices, APriceOutsideWholeCoinsUpToTheLargestIsRefusedWithOneLine) {
    LogCapture log;
    const CoinProducts products = ReadCoinProducts({{"products", {Product(GetParam().price)}}}, "shop.json");
    ASSERT_EQ(products.size(), 1u);
    EXPECT_FALSE(products[0]);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], std::string("shop.json: product 0 has the price ") + GetParam().shown +
                                   ", not a whole number of coins from 0 to 10000000; it is not for sale");
}

// 4294966296 is 1000 short of 2^32 and would turn into -1000 in a signed 32-bit number; 2147483648
// is one past the largest such number. 10000001 is one coin over the limit, and 1e12 is held as a
// floating-point value, hence its ".0" in the message.
INSTANTIATE_TEST_SUITE_P(Prices, CoinProductPrices,
                         ::testing::Values(RefusedPrice{-500, "-500"}, RefusedPrice{4294966296LL, "4294966296"}, RefusedPrice{1e12, "1000000000000.0"}, RefusedPrice{2147483648LL, "2147483648"},
                                           RefusedPrice{10000001, "10000001"}, RefusedPrice{12.5, "12.5"}, RefusedPrice{"100", "\"100\""},
                                           RefusedPrice{nullptr, "null"}));

TEST(CoinProducts, ANameThatIsNoRowIsRefusedAndABannerOutsideTheAssetsIsDropped) {
    LogCapture log;
    // Two bad names come first, then three bad banners: a path climbing out with "..", an absolute
    // path and an .svg file.
    const CoinProducts products = ReadCoinProducts(
        {{"products", {Product(100, "skin_{glasses}"), Product(100, ""), Product(100, "skin_planet", "../../secret.png"),
                       Product(100, "skin_planet", "/etc/banner.png"), Product(100, "skin_planet", "ui/shop/banner_planet.svg")}}},
        "shop.json");
    ASSERT_EQ(products.size(), 5u);
    EXPECT_FALSE(products[0]) << "braces would reach into the template the name is shown through";
    EXPECT_FALSE(products[1]);
    // A bad banner costs only the picture: the product stays in the list with an empty Banner.
    for (std::size_t i = 2; i < products.size(); ++i) {
        ASSERT_TRUE(products[i]) << i;
        EXPECT_EQ(products[i]->Banner, "") << i;
    }
    // One line for each of the two refused names and the three dropped banners.
    EXPECT_EQ(log.Errors().size(), 5u);
}

TEST(CoinProducts, DataWithoutAListOfProductsSellsNothing) {
    // The root is an array, "products" is a number, or the key is absent; each must log once and
    // not throw.
    for (const nlohmann::json& root : {nlohmann::json::array(), nlohmann::json{{"products", 5}}, nlohmann::json::object()}) {
        LogCapture log;
        EXPECT_TRUE(ReadCoinProducts(root, "shop.json").empty()) << root;
        EXPECT_EQ(log.Errors().size(), 1u) << root;
    }
}

}  // namespace
}  // namespace orchard::testing
