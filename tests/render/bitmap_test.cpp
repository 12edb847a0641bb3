// The bitmap hooks: which transfers become JPEG, and what is written for them.
#include "clip_region.h"
#include "picture.h"
#include "render/jpeg/image_writer.h"
#include "support/rig.h"

namespace test {
namespace {

using host::Picture;

constexpr SIZEL kSize = {90, 70};
constexpr RECTL kWhole = {0, 0, 90, 70};
constexpr RECTL kTarget = {100, -200, 1000, 500};

// A rig whose printer takes every photograph.
struct PhotoRig : Rig {
    PhotoRig() : Rig(Features{{"JPEGEnable", "Maximum"}}) { Enable(); }

    Lines Transfer(ULONG rop4, CLIPOBJ* clip = nullptr, RECTL from = kWhole, RECTL to = kTarget) {
        job.spool.clear();
        EXPECT_TRUE(device->CallHook<DrvStretchBltROPFn>(INDEX_DrvStretchBltROP, &photo.surface,
                                                         nullptr, clip, nullptr, nullptr, nullptr,
                                                         &to, &from, nullptr, 0U, nullptr, rop4));
        return Describe(Decode(job.spool));
    }

    Picture photo{kSize, host::Photograph(kSize)};
};

Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Lines kImage = {"SetColorSpace 2", "BeginImage 0 2 90 70 900,700", "ReadImage 0 70 2",
                      "EndImage", "PopGS"};
const Lines kUnidrvsBox = {"PushGS", "SetBrushSource 0", "SetPenWidth 10",
                           "Rectangle 100,-200,1000,500", "PopGS"};
const Lines kHandedBack = Join({{"PopGS"}, kUnidrvsBox});

Lines Modes(int transparency, int rop3) {
    const std::string mode = std::to_string(transparency);
    return {"SetCursor 100,-200", "SetPaintTxMode " + mode, "SetSourceTxMode " + mode,
            "SetROP " + std::to_string(rop3)};
}

Lines Fill(const std::string& level) {
    return {"SetColorSpace 1",
            "SetBrushSource " + level,
            "SetPenSource 0",
            "NewPath",
            "RectanglePath 100,-200,1000,500",
            "PaintPath",
            "PopGS"};
}

TEST(Bitmap, DrawsByTheClassOfItsRasterOperation) {
    const std::set<int> sourceOnly = {0x11, 0x22, 0x33, 0x44, 0x66, 0x77,
                                      0x88, 0x99, 0xBB, 0xCC, 0xDD, 0xEE};
    PhotoRig rig;
    for (int rop3 = 0; rop3 < 256; ++rop3) {
        Lines rest = sourceOnly.contains(rop3) ? kImage : kHandedBack;
        if (rop3 == 0x00 || rop3 == 0xFF) rest = Fill(rop3 == 0 ? "0" : "1");
        if (rop3 == 0x55 || rop3 == 0xAA) rest = {"PopGS"};
        EXPECT_EQ(rig.Transfer(static_cast<ULONG>(rop3 * 0x101)),
                  Join({{"PushGS", "SetClipToPage"}, Modes(rop3 >> 4 == 0xA, rop3), rest}));
    }
    EXPECT_EQ(rig.Transfer(0xAACC), Join({{"PushGS", "SetClipToPage"}, Modes(1, 0xCC), kImage}));
}

Lines Clipped(const Lines& path) {
    return Join({{"PushGS", "SetClipMode 1", "NewPath"},
                 path,
                 {"SetClipReplace 0"},
                 Modes(0, 0xCC),
                 kImage});
}

TEST(BitmapClip, IsWrittenAsRectanglesUpToALimit) {
    PhotoRig rig;
    CLIPOBJ simple = {0, {1, 2, 3, 4}, DC_RECT, 0, TC_RECTANGLES, 0};
    EXPECT_EQ(rig.Transfer(0xCCCC, &simple), Clipped({"RectanglePath 1,2,3,4"}));
    simple.iDComplexity = DC_TRIVIAL;
    EXPECT_EQ(rig.Transfer(0xCCCC, &simple)[1], "SetClipToPage");

    host::ClipRegion region(TC_RECTANGLES);
    region.outline = {{PD_BEGINSUBPATH, {{16, 32}, {0, 0}}}};
    region.rectangles.assign(256, {5, 6, 7, 8});
    EXPECT_EQ(rig.Transfer(0xCCCC, &region),
              Clipped(Join({{"SetCursor 100,-200"}, Lines(256, "RectanglePath 5,6,7,8")})));
    region.rectangles.push_back({});
    EXPECT_EQ(rig.Transfer(0xCCCC, &region), Clipped({"SetCursor 1,2", "LinePath 1 3"}));
}

TEST(BitmapClip, ReachesNoFurtherThanSixteenBits) {
    PhotoRig rig;
    CLIPOBJ simple = {0, {0, 0, 4900, 40000}, DC_RECT, 0, TC_RECTANGLES, 0};
    EXPECT_EQ(rig.Transfer(0xCCCC, &simple), Clipped({"RectanglePath 0,0,4900,32767"}));

    host::ClipRegion region(TC_RECTANGLES);
    region.rectangles = {{-32769, INT32_MIN, 32768, 500}};
    EXPECT_EQ(rig.Transfer(0xCCCC, &region),
              Clipped({"SetCursor 100,-200", "RectanglePath -32768,-32768,32767,500"}));

    region.iMode = TC_PATHOBJ;
    region.outline = {{PD_BEGINSUBPATH, {{32768 * 16 - 1, -32768 * 16}, {0, 0}}}};
    EXPECT_EQ(rig.Transfer(0xCCCC, &region), Clipped({"SetCursor 32767,-32768", "LinePath 1 3"}));
}

TEST(BitmapClip, FollowsAPathInWholePixels) {
    PhotoRig rig;
    host::ClipRegion region(TC_PATHOBJ);
    region.outline = {{PD_BEGINSUBPATH | PD_CLOSEFIGURE, {{31, -1}, {-17, 4096}, {0, 15}}},
                      {PD_ENDSUBPATH | PD_CLOSEFIGURE, {}},
                      {PD_BEZIERS | PD_ENDSUBPATH | PD_CLOSEFIGURE, std::vector<POINTFIX>(65538)},
                      {PD_BEGINSUBPATH | PD_ENDSUBPATH, {{48, 48}}}};
    EXPECT_EQ(rig.Transfer(0xCCCC, &region),
              Clipped({"SetCursor 1,-1", "LinePath 2 3", "BezierPath 65535 3", "BezierPath 3 3",
                       "CloseSubPath", "SetCursor 3,3", "LinePath 0 3"}));
    EXPECT_THAT(rig.job.spool, HasSubstr(Bytes("9B FB 08 FE FF 00 01 00 00 00 00")));
}

TEST(BitmapClip, ThatYieldsNoUsablePathIsLeftToUnidrv) {
    std::vector<host::ClipRegion> regions = {host::ClipRegion(TC_PATHOBJ),
                                             host::ClipRegion(TC_RECTANGLES),
                                             host::ClipRegion(1),
                                             host::ClipRegion(TC_RECTANGLES),
                                             host::ClipRegion(TC_PATHOBJ),
                                             host::ClipRegion(TC_PATHOBJ),
                                             host::ClipRegion(TC_RECTANGLES)};
    regions[3].rectangles.resize(257);
    regions[4].outline = {{PD_BEGINSUBPATH, {}}};
    regions[5].outline = {{PD_BEGINSUBPATH, {{-32768 * 16 - 1, 0}, {0, 0}}}};
    regions[6].rectangles.resize(257);
    regions[6].outline = {{PD_BEGINSUBPATH, {{0, 0}, {16, 0}}}, {0, {{0, 32768 * 16}, {0, 16}}}};
    for (host::ClipRegion& region : regions) {
        PhotoRig rig;
        const Lines written = rig.Transfer(0xCCCC, &region);
        EXPECT_THAT(written, testing::Not(testing::Contains("SetClipReplace 0")));
        EXPECT_EQ(Lines(written.end() - std::ssize(kHandedBack), written.end()), kHandedBack);
    }
}

TEST(Bitmap, ThatCannotBePlacedGoesToUnidrvUntouched) {
    const std::pair<RECTL, RECTL> cases[] = {
        {{-1, 0, 89, 70}, kTarget},       {{0, -1, 90, 69}, kTarget},
        {{1, 0, 91, 70}, kTarget},        {{0, 1, 90, 71}, kTarget},
        {{90, 70, 0, 0}, kTarget},        {{INT32_MIN, 0, INT32_MAX, 70}, kTarget},
        {kWhole, {500, 0, 100, 100}},     {kWhole, {0, 100, 100, 100}},
        {kWhole, {32000, 0, 32768, 100}}, {kWhole, {0, -32769, 100, 0}},
    };
    for (const auto& [from, to] : cases) {
        PhotoRig rig;
        EXPECT_THAT(rig.Transfer(0xCCCC, nullptr, from, to),
                    ElementsAre("PushGS", "SetBrushSource 0", "SetPenWidth 10",
                                testing::StartsWith("Rectangle "), "PopGS"));
    }
}

TEST(Bitmap, ThatIsTooWideOrShortOfMemoryGoesToUnidrvUntouched) {
    const auto gray = [](LONG, LONG) { return host::Rgb{128, 128, 128}; };
    Picture wide({65536, 41}, gray);
    Picture cut(kSize, gray);
    cut.surface.cjBits /= 2;
    for (Picture* picture : {&wide, &cut}) {
        PhotoRig rig;
        rig.device->StretchPicture(picture->surface, kTarget);
        EXPECT_EQ(Describe(Decode(rig.job.spool)), kUnidrvsBox);
    }
}

TEST(Bitmap, TouchesNoMoreOfItsBufferThanTheJpegNeeds) {
    PhotoRig rig;
    BYTE last = 0;
    rig.job.sink = [&](std::string_view) {
        const std::span<const BYTE> buffer = rig.system.newestArray;
        if (rig.system.outstanding.contains(buffer.data())) last = buffer.back();
    };
    rig.device->StretchPicture(rig.photo.surface, kTarget);
    EXPECT_EQ(last, host::kUnwritten);
}

TEST(Bitmap, BecomesJpegBySettingPortAndColor) {
    const struct {
        const char* setting;
        WideString port;
        DWORD monochrome;
        bool jpeg;
    } cases[] = {{"maximum", u"FILE:", 0, true}, {"Maximum", u"USB:", 2, false},
                 {"Auto", u"DOT4:", 0, true},    {"Auto", u"FILE:", 0, false},
                 {"Auto", u"IP_1", 0, false},    {"Best", u"USB:", 0, false},
                 {"", u"USB:", 0, false}};
    Picture photo(kSize, host::Photograph(kSize));
    for (const auto& each : cases) {
        Rig rig(Features{{"JPEGEnable", each.setting}});
        rig.system.spooler.queue.port = each.port;
        rig.Enable().devMode.monochrome = each.monochrome;
        rig.device->StretchPicture(photo.surface, kTarget);
        EXPECT_EQ(rig.job.unidrvCalls.empty(), each.jpeg) << "row " << &each - cases;
    }
}

// White dots on black, each of which makes six hard steps, or three at the end of a row.
host::Painter Dots(LONG row, LONG dots, bool atEnd, BYTE level = 255) {
    return [=](LONG x, LONG y) {
        const bool dot = y == row && ((x % 2 == 1 && x < 2 * dots) || (atEnd && x == 199));
        return dot ? host::Rgb{level, level, level} : host::Rgb{0, 0, 0};
    };
}

TEST(Bitmap, IsPhotographicBySizeAndHardSteps) {
    const struct {
        SIZEL size;
        host::Painter paint;
        ULONG format;
        bool jpeg;
    } cases[] = {
        {{41, 60}, Dots(0, 0, false), BMF_24BPP, true},
        {{41, 59}, Dots(0, 0, false), BMF_24BPP, false},
        {{40, 200}, Dots(0, 0, false), BMF_24BPP, false},
        {{200, 40}, Dots(0, 0, false), BMF_24BPP, false},
        {{200, 64}, Dots(60, 38, false), BMF_24BPP, true},       // 228
        {{200, 64}, Dots(60, 38, true), BMF_24BPP, false},       // 231
        {{200, 64}, Dots(60, 90, false, 223), BMF_24BPP, true},  // not quite hard
        {{200, 64}, Dots(60, 90, false, 224), BMF_24BPP, false},
        {{200, 64}, Dots(61, 90, false), BMF_24BPP, true},  // between the samples
        {{200, 64}, Dots(0, 0, false), BMF_8BPP, false},
        {{200, 64}, Dots(0, 0, false), BMF_32BPP, false},
    };
    for (const auto& each : cases) {
        PhotoRig rig;
        Picture picture(each.size, each.paint, host::RowOrder::TopDown);
        picture.surface.iBitmapFormat = each.format;
        bool allocated = false;
        rig.system.fails = [&](std::string_view) { return !(allocated = true); };
        rig.device->StretchPicture(picture.surface, kTarget);
        EXPECT_EQ(rig.job.unidrvCalls.empty(), each.jpeg) << "row " << &each - cases;
        EXPECT_EQ(allocated, each.jpeg)
            << "a call that is only forwarded asks nothing of the system";
    }
}

// The largest difference between a JPEG and the part of `paint` that starts at `origin`.
int WorstError(const std::string& jpeg, const host::Painter& paint, POINTL origin, SIZEL size) {
    jpeg_decompress_struct decoder = {};
    jpeg_error_mgr errors = {};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const BYTE*>(jpeg.data()), jpeg.size());
    jpeg_read_header(&decoder, TRUE);
    jpeg_start_decompress(&decoder);
    EXPECT_TRUE(decoder.saw_JFIF_marker && !decoder.progressive_mode);
    EXPECT_EQ(decoder.max_h_samp_factor * decoder.max_v_samp_factor, 1);
    EXPECT_EQ(decoder.quant_tbl_ptrs[0]->quantval[63], 10);  // 99 in the standard's table, at 95
    EXPECT_EQ(std::pair(LONG(decoder.output_width), LONG(decoder.output_height)),
              std::pair(size.cx, size.cy));

    int worst = 0;
    std::vector<BYTE> pixels(std::size_t{decoder.output_width} * 3);
    for (LONG y = origin.y; decoder.output_scanline < decoder.output_height; ++y) {
        BYTE* row = pixels.data();
        jpeg_read_scanlines(&decoder, &row, 1);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            worst = std::max(worst, std::abs(pixels[i] - paint(origin.x + LONG(i / 3), y)[i % 3]));
        }
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return worst;
}

TEST(Bitmap, EmbedsTheSourceRectangleOfEachHook) {
    const host::Painter paint = host::Photograph(kSize);
    for (const auto order : {host::RowOrder::BottomUp, host::RowOrder::TopDown}) {
        for (LONG width = 50; width < 56; ++width) {  // every remainder of the row swap
            PhotoRig rig;
            Picture picture(kSize, paint, order);
            SURFOBJ* source = &picture.surface;
            POINTL origin = {kSize.cx - width, 9};
            RECTL from = {origin.x, origin.y, kSize.cx, 69};
            RECTL to = {0, 0, width, 60};
            host::Device& device = *rig.device;
            device.CallHook<DrvCopyBitsFn>(INDEX_DrvCopyBits, source, nullptr, nullptr, &to,
                                           &origin);
            device.CallHook<DrvStretchBltFn>(INDEX_DrvStretchBlt, source, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, &to, &from, nullptr, 0U);
            for (POINTL* point : {&origin, static_cast<POINTL*>(nullptr)}) {
                device.CallHook<DrvBitBltFn>(INDEX_DrvBitBlt, source, nullptr, nullptr, nullptr,
                                             &to, point, nullptr, nullptr, nullptr, 0xCCCCU);
            }
            device.CallHook<DrvCopyBitsFn>(INDEX_DrvCopyBits, source, nullptr, nullptr, &to,
                                           nullptr);
            EXPECT_THAT(rig.job.unidrvCalls, ElementsAre("CopyBits"));

            const auto images = host::PrintedJob{{}, {}, Decode(rig.job.spool)}.All("ReadImage");
            ASSERT_EQ(images.size(), 4U);
            for (std::size_t i = 0; i < images.size(); ++i) {
                EXPECT_LE(WorstError(images[i].data.value_or(""), paint, i < 3 ? origin : POINTL{},
                                     {width, 60}),
                          6);
            }
        }
    }
}

TEST(Bitmap, WhoseJpegCannotBeMadeGoesToUnidrv) {
    // The stream takes two blocks, then come the JPEG's buffer and libjpeg's own.
    for (int granted = 2; granted < 7; ++granted) {
        PhotoRig rig;
        rig.system.fails = [left = granted](std::string_view call) mutable {
            return (call == "malloc" || call == "new[]") && left-- <= 0;
        };
        EXPECT_EQ(
            rig.Transfer(0xCCCC),
            Join({{"PushGS", "SetClipToPage"}, Modes(0, 0xCC), {"SetColorSpace 2"}, kHandedBack}));
    }
}

TEST(JpegWriter, StopsAtTheEndOfItsBuffer) {
    constexpr SIZEL kLarge = {300, 300};
    const Picture photo(kLarge, host::Photograph(kLarge));
    const auto compress = [&](std::size_t room) {
        std::vector<BYTE> buffer(room);
        JpegImageWriter writer;
        writer.SetOutput(buffer);
        return writer.Compress({0, 0, kLarge.cx, kLarge.cy}, photo.surface) ? writer.GetOutputSize()
                                                                            : 0;
    };
    const DWORD size = compress(photo.surface.cjBits);
    ASSERT_GT(size, 8192U);
    EXPECT_EQ(compress(size), size);
    EXPECT_EQ(compress(size - 1), 0U);
    EXPECT_EQ(compress(4096), 0U);
}

}  // namespace
}  // namespace test
