// The header of every circuit picture is one unbroken pipe from where the
// main pipe comes down to its last end pipe, wherever the feed sits.
#include "CircuitPictures.h"
#include "testkit/VrxTestApp.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vrx::tools::circuit {
namespace {

// How far a pixel is from the pipe's colour (largest channel difference).
int FromPipe(QRgb pixel) {
    return std::max({std::abs(qRed(pixel) - kPipe.red()), std::abs(qGreen(pixel) - kPipe.green()),
                     std::abs(qBlue(pixel) - kPipe.blue())});
}

TEST(CircuitPictures, TheHeaderJoinsTheFeedAndEveryEndPipe) {
    vrx::testing::EnsureApplication();  // the marks are drawn in a font
    const struct Case {
        const char* name;
        std::vector<double> xs;
        double feed;
    } cases[] = {
        {"one end pipe", {115}, 115},
        {"two, fed at one end", {70, 190}, 20},
        {"two, fed in the middle", {55, 175}, 115},
        {"three, fed at one end", {50, 120, 190}, 20},
        {"three, fed in the middle", {40, 115, 190}, 115},
        {"more, fed at one end", {40, 95, 150, 205}, 20},
        {"more, even, fed in the middle", {25, 75, 155, 205}, 115},
        {"more, odd, fed in the middle", {20, 67, 115, 163, 210}, 115},
    };
    for (const Case& c : cases)
        for (bool valves : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (valves ? ", valves at the ends" : ""));
            const QImage img = BranchPicture(c.xs, c.feed, valves, {});
            const int y = kHeaderY * kScale;
            const int from = static_cast<int>(std::min(c.feed, c.xs.front()) * kScale);
            const int to = static_cast<int>(std::max(c.feed, c.xs.back()) * kScale);
            int gaps = 0;
            for (int x = from; x <= to; ++x)
                if (FromPipe(img.pixel(x, y)) > 40)
                    ++gaps;
            EXPECT_EQ(gaps, 0) << "pixels off the pipe between x " << from << " and " << to;
            // The feed comes down from the main pipe to the header.
            for (int yy = kPipeY * kScale; yy <= y; ++yy)
                ASSERT_LE(FromPipe(img.pixel(static_cast<int>(c.feed * kScale), yy)), 40) << "feed at y " << yy;
        }
}

}  // namespace
}  // namespace vrx::tools::circuit
