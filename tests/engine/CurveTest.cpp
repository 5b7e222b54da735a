#include <gtest/gtest.h>

#include "engine/core/Curve.h"

TEST(Curve, LinearCurvesAreExactAndEndsStayFlat) {
    const engine::Curve curve = engine::Curve::Linear({{0.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 2.0f}});
    const std::pair<float, float> samples[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 0.5f}, {0.5f, 0.0f}, {0.75f, 1.0f}, {1.0f, 2.0f}, {3.0f, 2.0f}};
    for (const auto& [time, value] : samples) EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << "at " << time;
}

TEST(Curve, TangentsShapeTheSpanBetweenKeys) {
    // Flat tangents ease in and out: the middle is exact, the quarter lags a straight line.
    const engine::Curve eased({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(eased.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(eased.Evaluate(0.25f), 0.25f);
    // A steep start overshoots, as a pop does.
    const engine::Curve pop({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_GT(pop.Evaluate(0.5f), 0.9f);
    EXPECT_FLOAT_EQ(engine::Curve().Evaluate(0.3f), 1.0f);
}
