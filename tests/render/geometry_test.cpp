// The watermark's geometry, against figures worked out by hand.
#include "render/watermark/geometry.h"
#include "support/rig.h"

namespace test {
namespace {

struct Inputs {
    Inputs() {
        devMode.watermarkSize = 80;
        devMode.zoomPercent = devMode.scalePercent = 100;
    }

    std::optional<WatermarkGeometry> Geometry() const {
        return GetWatermarkGeometry(page, devMode, publicDM, pagesPerSheet);
    }

    PageInfo page = {1, {100, 200, 2501, 3400}, {0, 0, 4800, 6600}, DMORIENT_PORTRAIT, 1, 0};
    PrivateDevMode devMode = {};
    DEVMODEW publicDM = host::LetterDevMode();
    DWORD pagesPerSheet = 1;
};

TEST(WatermarkGeometry, TurnsTheAngleWithPageAndPaper) {
    const struct {
        DWORD useAngle;
        SHORT page, paper, chosen;
        DWORD pages, rotate90;
        float angle;
    } cases[] = {
        // The diagonal of 4800 by 6600 rises by 53.97 degrees.
        {0, 1, 1, 1, 4, 1, 53.97F},
        {0, 1, 2, 1, 1, 0, 53.97F},
        {0, 1, 1, 1, 6, 1, 143.97F},
        {0, 1, 2, 1, 2, 0, 126.03F},
        {0, 1, 2, 1, 4, 0, -53.97F},
        {0, 2, 1, 1, 6, 0, 306.03F},
        {0, 2, 1, 1, 9, 0, -233.97F},
        // The user chose 52.
        {1, 2, 1, 1, 1, 0, 52},
        {1, 2, 2, 1, 4, 0, 52},
        {1, 2, 1, 1, 4, 0, 142},
        {1, 1, 2, 2, 1, 0, 52},
        {1, 1, 1, 2, 4, 0, 52},
        {1, 1, 2, 2, 4, 0, -38},
        {1, 2, 2, 2, 2, 1, 142},
        {1, 1, 2, 1, 2, 0, 322},
        {1, 2, 3, 2, 2, 0, 322},
        {1, 2, 1, 2, 6, 0, -38},
        {1, 2, 1, 2, 1, 0, 322},
    };
    for (const auto& each : cases) {
        Inputs in;
        in.devMode.watermarkAngle = 52;
        in.devMode.watermarkUseAngle = each.useAngle;
        in.devMode.pageOrientation = each.chosen;
        in.page.orientation = each.page;
        in.page.rotate90 = each.rotate90;
        EXPECT_NEAR(GetWatermarkAngle(in.page, in.devMode, each.paper, each.pages), each.angle,
                    0.01)
            << "row " << &each - cases;
    }
}

TEST(WatermarkGeometry, BringsAnglesIntoRange) {
    // 2^31 is 128 more than a multiple of 360.
    const std::tuple<float, float, LONG> cases[] = {{53.97F, 53.97F, 530}, {360, 360, 3600},
                                                    {-360, -360, -3600},   {400, 40, 4000},
                                                    {720, 360, 7200},      {-400.5F, -40.5F, -4000},
                                                    {0x1p31F, 128, 1280},  {-0x1p31F, -128, -1280}};
    for (const auto& [angle, drawn, escapement] : cases) {
        EXPECT_EQ(GetDrawingAngle(angle), drawn);
        EXPECT_EQ(GetEscapement(angle), escapement);
    }
}

TEST(WatermarkGeometry, FollowsLayoutZoomAndFit) {
    const struct {
        std::function<void(Inputs&)> change;
        float points;
        LONG fontHeight;
        std::array<LONG, 6> centreAndClip;
    } cases[] = {
        {[](Inputs&) {}, 80, 666, {1300, 1800, 2500, 3500, 4901, 6700}},
        {[](Inputs& in) { in.pagesPerSheet = 4; },
         76.8F,
         640,
         {1300, 1800, 2500, 3500, 4901, 6700}},
        {[](Inputs& in) { in.pagesPerSheet = 2; },
         73.2F,
         610,
         {1300, 1800, 2500, 3500, 4901, 6700}},
        // (200 + 4900 / 2) / 5100 and (200 + 6400 / 2) / 6600 average 0.51738.
        {[](Inputs& in) {
             in.pagesPerSheet = 4;
             in.page.pageRect = {4900, 6400, 5100, 6600};
         },
         38.190F,
         318,
         {1300, 1800, 200, 300, 2601, 3500}},
        {[](Inputs& in) { in.devMode.zoomPercent = 90; },
         72,
         600,
         {1180, 1640, 90, 180, 2250, 3060}},
        {[](Inputs& in) {
             in.devMode.zoomPercent = 50;
             in.pagesPerSheet = 2;
         },
         36.6F,
         305,
         {700, 1000, 100, 200, 1300, 1800}},
        {[](Inputs& in) {
             in.devMode.fitToPaper = in.devMode.fitScale = 1;
             in.devMode.scalePercent = 50;
             in.devMode.zoomPercent = 200;
             in.page.pageRect = {4900, 6400, 5100, 6600};
         },
         40,
         333,
         {1300, 1800, 100, 100, 4900, 6400}},
        {[](Inputs& in) {
             in.page.imageRect = {INT32_MIN, 0, INT32_MAX, 40000};
         },
         80,
         666,
         {0, 20000, -32768, 3300, 32767, 32767}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Inputs in;
        each.change(in);
        const WatermarkGeometry g = in.Geometry().value_or(WatermarkGeometry{});
        EXPECT_NEAR(g.charSize, each.points * 600 / 72, 0.01);
        EXPECT_EQ(g.fontHeight, each.fontHeight);
        EXPECT_THAT(each.centreAndClip, ElementsAre(g.centre.x, g.centre.y, g.clip.x1, g.clip.y1,
                                                    g.clip.x2, g.clip.y2));
    }
}

TEST(WatermarkGeometry, IsMissingWithoutUsableInputs) {
    const std::function<void(Inputs&)> cases[] = {
        [](Inputs& in) { in.page.pageRect.right = 0; },
        [](Inputs& in) { in.page.pageRect.bottom = 0; },
        [](Inputs& in) {
            in.page.pageRect = {50000, 50000, 100, 100};
        },
        [](Inputs& in) { in.devMode.watermarkSize = 0; },
        [](Inputs& in) { in.devMode.watermarkSize = INT32_MAX; },
        [](Inputs& in) { in.devMode.watermarkSize = in.publicDM.dmPrintQuality = -4; },
        [](Inputs& in) { in.devMode.zoomPercent = 0; },
        [](Inputs& in) { in.devMode.zoomPercent = UINT32_MAX; },
    };
    for (const auto& change : cases) {
        Inputs in;
        in.pagesPerSheet = 4;
        change(in);
        EXPECT_FALSE(in.Geometry()) << "row " << &change - cases;
    }
}

// The text measures 802 by 602, so its half diagonal is 501.4 long and rises by 36.893 degrees.
TEST(WatermarkGeometry, CentresTheText) {
    const struct {
        float angle;
        DWORD pages;
        POINTL start, advance;
    } cases[] = {
        {90, 1, {1158, 1498}, {0, -301}},     // cos 108.446 and sin 96.149
        {90, 4, {1158, 1475}, {0, -301}},     // sin 108.446
        {400, 4, {738, 1427}, {230, -193}},   // 58.446
        {-120, 1, {1100, 542}, {-150, 260}},  // cos -101.554 and sin -113.851
    };
    const TextMetrics text = {2, {301, 501}, {802, 602}};
    for (const auto& each : cases) {
        const WatermarkGeometry geometry = {
            each.angle, 1, 1, 0.5F, {1000, 1000}, {}, {0, 0, 2316, 2950}, each.pages};
        const TextLayout layout = LayOutText(text, geometry);
        EXPECT_EQ(std::pair(layout.pens[0].x, layout.pens[0].y),
                  std::pair(each.start.x, each.start.y));
        EXPECT_EQ(layout.pens[1].x, each.start.x + each.advance.x);
        EXPECT_EQ(layout.pens[1].y, each.start.y + each.advance.y);
        EXPECT_EQ(layout.onImage[0], each.start.y <= 1475);
    }

    // A level text starts half its width to the left, and sin 18.446 below.
    const TextLayout level = LayOutText(text, {0, 1, 1, 1, {1000, 1000}, {}, {}, 1});
    EXPECT_NEAR(level.start.x, 599, 1);
    EXPECT_EQ(level.start.y, 1158);
}

}  // namespace
}  // namespace test
