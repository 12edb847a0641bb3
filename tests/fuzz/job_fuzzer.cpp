// Devmodes, escapes, printer data, names, bitmaps and clips from outside, through a whole job.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <memory>

#include "clip_region.h"
#include "fuzz/fuzz_support.h"
#include "picture.h"
#include "print_processor.h"

namespace fuzz {
namespace {

using host::WideString;
using oem::PrivateDevMode;

// Turns one input into a damaged system, a job and a series of device calls, and then checks the
// spooled result. Every choice is drawn from Input in the order in which the code runs, so the
// same bytes replay the same job. SpoilSystem comes first, PrintJob then drives devices, pages,
// escapes and bitmaps, and RequireOwnLinesOnly looks at the PJL at the end. Rare cases hang on the
// highest value of a draw, since an exhausted input yields the lowest and so takes the usual path.
class Input : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    // Gives 0 to limit - 1, so the limit must be at least 1.
    int Below(int limit) { return ConsumeIntegralInRange(0, limit - 1); }

    // Mostly of a likely size, but any value can come.
    LONG Number(LONG likely) {
        // One draw in eight takes the full range of LONG, negative values included. The rest lie
        // from 0 to `likely`, which must not be negative.
        return Below(8) == 7 ? ConsumeIntegral<LONG>() : ConsumeIntegralInRange<LONG>(0, likely);
    }

    RECTL Rect(LONG likely) {
        // The four edges are independent, so a rectangle can be empty or have its right edge left
        // of its left one. Braces fix the order of the draws from left to right.
        return {Number(likely), Number(likely), Number(likely), Number(likely)};
    }

    // ASCII, bar the escaped characters; sometimes repeated to a great length.
    WideString Name() {
        WideString name;
        for (int left = Below(24); left > 0; --left) {
            const auto byte = ConsumeIntegral<BYTE>();
            // Bytes below 0xF0 stand for themselves, control characters and nulls included. A
            // higher byte is dropped and a whole 16-bit character is drawn in its place.
            name += byte < 0xF0 ? WCHAR{byte} : ConsumeIntegral<WCHAR>();
        }
        if (Below(16) == 15) {
            // Up to 6 doublings: 23 characters can grow to 23 * 64 = 1472, longer than a short
            // fixed field can hold.
            for (int doubling = Below(7); doubling > 0; --doubling) name += name;
        }
        return name;
    }

    // Copies at most Size characters, the null included if it fits. A longer name fills the field
    // to its end without a terminator, and a shorter one leaves the old characters after its null.
    template <std::size_t Size>
    void Fill(WCHAR (&field)[Size]) {
        (Name() + WCHAR{}).copy(field, Size);
    }
};

// Changes what the plug-in will ask the system for, and so has to run before the job starts and
// the first device is made.
void SpoilSystem(Input& in, host::System& system) {
    host::SpoolerData& spooler = system.spooler;
    spooler.queue.printProcessor = in.Below(4) == 3 ? in.Name() : host::kMakerPrintProcessor;
    for (WideString* name :
         {&spooler.queue.name, &spooler.machine, &spooler.queue.port, &spooler.driverPath,
          &spooler.dependentFiles[0], &spooler.queue.mediaTypes[0].name, &spooler.forms[0].name}) {
        if (in.ConsumeBool()) *name = in.Name();
    }
    for (auto& [key, values] : system.registry) {
        // Cutting off the first byte leaves a value that is not made of whole characters.
        if (in.ConsumeBool())
            values.begin()->second = host::BytesOf(in.Name()).substr(in.ConsumeBool());
    }
    for (const WCHAR* name : {u"CVFormCount", u"CVCustomPaperSizeCount"}) {
        // The count is drawn apart from the dimensions below, so it can be negative, huge or
        // simply at odds with them.
        if (in.ConsumeBool()) spooler.queue.printerData[name] = host::BytesOf(in.Number(4));
    }
    spooler.queue.printerData[u"CVFORMINFOREGDATA"] = in.ConsumeRandomLengthString(20);
    for (const WCHAR* name :
         {u"CVCustomPaperSizeDimensions", u"CVPresetRoot\\CVRestrictedUserGuid"}) {
        spooler.queue.printerData[name] = host::BytesOf(in.Name());
    }
    spooler.forms[0].id = in.ConsumeBool();
    spooler.namesLeftOut = in.Below(8) == 7;
    // Gives 12 down to 0. Month 0 is in no calendar, and an exhausted input gives 12.
    spooler.submitted.wMonth = static_cast<WORD>(12 - in.Below(13));
    // In CP932 and UTF-8 a character can take more than one byte, so converted names can be longer
    // than their character count.
    system.locale.ansiCodePage = in.PickValueInArray({"CP1252", "CP932", "UTF-8"});
    // 0x040D is Hebrew. With it, wide watermark text goes through the reversal for right-to-left
    // interfaces.
    system.locale.interfaceLanguage = in.PickValueInArray<LANGID>({0x0409, 0x040D});
    system.fonts.largestRendered = 200;
    system.fonts.file = "tiny";  // reading a real file for each page would only slow us down
    // One run in four has no font file at all.
    if (in.Below(4) == 3) system.fonts.file.reset();
}

// The layout stays the same through a job: `layout` holds the pages per sheet.
void SpoilDevMode(Input& in, PrivateDevMode& chosen, DWORD layout) {
    // Watermark and manual duplex start switched on, so that most inputs reach their code. The
    // random writes below can still switch them off.
    chosen.watermarkOn = chosen.autoManualDuplex = 1;
    chosen.watermarkSize = 4;
    chosen.pageDuplex = DMDUP_VERTICAL;
    chosen.retentionMode = oem::RetentionMode(in.Below(6));
    chosen.customJobNameOn = in.ConsumeBool();
    std::memset(chosen.duplexImages, 1, sizeof chosen.duplexImages);
    in.Fill(chosen.watermarkText);
    in.Fill(chosen.watermarkFaceName);
    in.Fill(chosen.jobUserName);
    in.Fill(chosen.customJobName);

    // The runs of fields that hold numbers, and then the whole record.
    const std::pair<std::size_t, std::size_t> runs[] = {
        {0, 0xAC}, {0x6AC, 0x738}, {0xB3C, 0xBD0}, {0, sizeof chosen}};
    // Up to 11 writes. The last run covers the whole record, so a write can also land in a text
    // field and overwrite its terminator.
    for (int left = in.Below(12); left > 0; --left) {
        const auto [first, end] = in.PickValueInArray(runs);
        const LONG value = in.Number(400);
        // Offsets are drawn in units of 4, which keeps each write aligned and inside its run. For
        // {0, 0xAC} the units go from 0 to 42, and the last write covers bytes 168 to 171.
        std::memcpy(reinterpret_cast<char*>(&chosen) +
                        in.ConsumeIntegralInRange(first / 4, end / 4 - 1) * 4,
                    &value, 4);
    }
    // The random writes can reach dwSize. A value above the true size would promise memory that is
    // not there, while smaller values are let through.
    chosen.header.dwSize = std::min<DWORD>(chosen.header.dwSize, sizeof chosen);
    // Set after the random writes, which could have changed both fields.
    chosen.pagesPerSheetIndex = layout;
    chosen.booklet = 0;
}

// Builds the settings of one device. A device reset calls it again with the same layout, so other
// choices can change within a job.
host::Settings MakeSettings(Input& in, DWORD layout) {
    host::Settings settings;
    settings.features = {
        {"JobRetention", "TRUE"},
        {"ManualDuplex", "TRUE"},
        {"JPEGEnable", "Maximum"},
        {"CVBornOnDate", "CVBOD"},
        {"CVJobByJobOverride", "JBJO"},
        {"CVSendPJLUsageCmd", "ON"},
        {"CVPCL6PassThrough", "ON"},
        {"CVEmulateOrbitonMargins", "TRUE"},
        {"CVJobAccounting", "CVJOBACCT_JOBACNT_TIMESTAMP"},
        {"CVPJLEncoding", in.PickValueInArray({"UTF8", "8bitEncoding", "7bitEncoding"})},
        {"CVManualDuplexDialogModel", in.PickValueInArray({"Modal", "Modeless"})},
        {"ColorMode", in.PickValueInArray({"Color", "Mono"})},
        {"ActualCustomRange", in.ConsumeRandomLengthString(12)}};
    settings.banded = in.ConsumeBool();
    DEVMODEW& publicDM = settings.publicDM;
    for (SHORT* field : {&publicDM.dmOrientation, &publicDM.dmPaperSize, &publicDM.dmPaperWidth,
                         &publicDM.dmPrintQuality, &publicDM.dmCopies, &publicDM.dmDuplex}) {
        // One field in four is replaced, mostly with 0 to 3. A full-range number is cut to its low
        // 16 bits.
        if (in.Below(4) == 3) *field = static_cast<SHORT>(in.Number(3));
    }
    settings.gdiInfo.ptlPhysOffset = {in.Number(200), in.Number(200)};
    settings.gdiInfo.ulLogPixelsX = static_cast<ULONG>(in.Number(1200));
    // Holds `in` by reference and draws from it only when the device calls it, so the input must
    // outlive the settings.
    settings.choose = [&in, layout](PrivateDevMode& chosen) { SpoilDevMode(in, chosen, layout); };
    return settings;
}

// Buffers are exactly as long as they are said to be.
void SendEscape(Input& in, host::Device& device) {
    const auto code = in.PickValueInArray<ULONG>({8, 19, 20, 3884, 3885, 3886, 3888, 3900, 1});
    // A lambda, so that input and output each get a size of their own.
    const auto size = [&] {
        return in.PickValueInArray<std::size_t>({0, 1, 2, 4, 7, 12, 444, 1143, 1144, 1864, 5000});
    };
    std::vector<std::byte> input = in.ConsumeBytes<std::byte>(std::size_t(in.Below(64)));
    // At most 63 bytes come from the fuzzer. Growing the vector adds zeros, and shrinking it can
    // cut those bytes short.
    input.resize(size());
    // Without this the vector could keep spare capacity, and a read past the stated size might go
    // unnoticed.
    input.shrink_to_fit();
    std::vector<std::byte> output(size());
    device.SendEscape(code, input, output);
}

// GDI's paths are well formed, but their points and lengths can be anything.
host::ClipRegion MakeClip(Input& in) {
    host::ClipRegion clip(static_cast<BYTE>(in.Below(3)));
    clip.iDComplexity = static_cast<BYTE>(in.Below(4));
    clip.rclBounds = in.Rect(5000);
    // One rectangle is drawn and repeated, so the copies are all alike. 257 makes a long list from
    // few input bytes.
    clip.rectangles.assign(in.PickValueInArray<std::size_t>({0, 2, 257}), in.Rect(5000));
    for (int left = in.Below(4); left > 0; --left) {
        // The first part of a path always begins a subpath. For later parts the random byte
        // decides.
        const ULONG flags =
            in.ConsumeIntegral<BYTE>() | (clip.outline.empty() ? PD_BEGINSUBPATH : 0);
        // Whole groups of three, as Bezier curves need, and one more for the starting point when a
        // subpath begins: two groups give 7 with the flag and 6 without. The points of one part
        // are all the same.
        const std::size_t count = 3 * std::size_t(in.Below(30)) + (flags & PD_BEGINSUBPATH);
        clip.outline.push_back(
            {flags, std::vector(count, POINTFIX{in.Number(80000), in.Number(80000)})});
    }
    return clip;
}

void TransferBitmap(Input& in, host::Device& device) {
    static constexpr SIZEL kSize = {53, 56};
    // Static, so the pictures are made once and reused by later inputs in the same process.
    static host::Picture pictures[] = {{kSize, host::Photograph(kSize)},
                                       {kSize, host::Photograph(kSize), host::RowOrder::TopDown},
                                       {kSize, host::LineDrawing}};
    SURFOBJ* source = &pictures[in.Below(3)].surface;
    host::ClipRegion clip = MakeClip(in);
    // The fixed pair is 52 by 56 on both sides, so without random rectangles the bitmap is copied
    // without scaling.
    RECTL from = in.ConsumeBool() ? in.Rect(60) : RECTL{1, 0, 53, 56};
    RECTL to = in.ConsumeBool() ? in.Rect(60) : RECTL{10, 10, 62, 66};
    POINTL origin = {from.left, from.top};
    // An exhausted input gives 0 and so 0xCCCC, a plain copy of the source. Any other 16-bit value
    // changes the operation.
    const ULONG rop4 = in.ConsumeIntegral<WORD>() ^ 0xCCCCU;
    if (in.ConsumeBool()) {
        // This call takes only the top left corner of `from`. Its size matters only to the
        // stretching call below.
        device.CallHook<DrvBitBltFn>(INDEX_DrvBitBlt, source, nullptr, &clip, nullptr, &to, &origin,
                                     nullptr, nullptr, nullptr, rop4);
    } else {
        device.CallHook<DrvStretchBltROPFn>(INDEX_DrvStretchBltROP, source, nullptr, &clip, nullptr,
                                            nullptr, nullptr, &to, &from, nullptr, 0U, nullptr,
                                            rop4);
    }
}

void PrintPage(Input& in, host::Device& device) {
    oem::WatermarkPageInfo page = host::PlacePage(1, 1, 1);
    // Gives 1 to 6. With 0 no watermark would be due, and the drawing code would not run.
    page.orientation = static_cast<SHORT>(1 + in.Below(6));
    page.rotate90 = in.ConsumeBool();
    if (in.ConsumeBool()) page.imageRect = in.Rect(7000);
    if (in.ConsumeBool()) page.pageRect = in.Rect(7000);
    // Sent before the page starts, since the plug-in needs it to place the watermark.
    host::SendPageInfo(device, page);
    device.PrintPage([&] {
        for (int left = in.Below(4); left > 0; --left) {
            (in.ConsumeBool() ? SendEscape : TransferBitmap)(in, device);
        }
    });
}

// The input is exactly as long as it says it is.
void ConvertDevMode(Input& in, host::Device& device) {
    // At least the size field itself, at most the whole record. The vector has exactly that
    // length, so reading beyond the stated size leaves its memory.
    const auto size = in.ConsumeIntegralInRange<DWORD>(sizeof(DWORD), sizeof(PrivateDevMode));
    std::vector<char> input(size);
    std::memcpy(input.data(), &device.devMode, size);
    // Written over the start of the copied record, so that the size it states matches the buffer.
    std::memcpy(input.data(), &size, sizeof size);

    PrivateDevMode output = device.devMode;
    DEVMODEW publicDM = device.settings.publicDM;
    // Half of the calls have no public input, while the public output is always there.
    DEVMODEW* publicIn = in.ConsumeBool() ? nullptr : &publicDM;
    OEMDMPARAM param = {sizeof param, nullptr,      &device, &device,      publicIn,
                        &publicDM,    input.data(), &output, sizeof output};
    // Conversion has to succeed for every size and content, so any other result ends the run.
    if (device.driver.plugin().DevMode(OEMDM_CONVERT, &param) != S_OK) Fail("no conversion");
}

// Whole sheets, as the print processor sends them, with device resets in between.
void PrintJob(Input& in, host::Job& job) {
    host::Driver driver(host::kLinkedPlugin);
    const auto layout = static_cast<DWORD>(1 + in.Below(3));
    // Layouts 1, 2 and 3 stand for 1, 2 and 4 pages per sheet.
    const int pagesPerSheet = 1 << (layout - 1);
    auto device = std::make_unique<host::Device>(driver, job, MakeSettings(in, layout));
    ConvertDevMode(in, *device);
    if (std::byte info[1864] = {}; in.ConsumeBool())
        device->SendEscape(oem::ESC_GET_JOB_INFO, {}, info);
    device->BeginDocument();
    // Keeps a job to 8 pages at most: with 4 pages per sheet there are one or two sheets.
    for (int sheets = 1 + in.Below(8 / pagesPerSheet); sheets > 0; --sheets) {
        for (int page = 0; page < pagesPerSheet; ++page) PrintPage(in, *device);
        // A reset follows one sheet in four, and only after the sheet is complete.
        if (in.Below(4) != 3) continue;
        auto next = std::make_unique<host::Device>(driver, job, MakeSettings(in, layout));
        // The new settings were drawn afresh, so the layout in use is copied over to keep the
        // pages per sheet unchanged.
        next->devMode.pagesPerSheetIndex = device->devMode.pagesPerSheetIndex;
        // The old device must still exist here. The assignment below destroys it, once the new one
        // has taken over.
        next->TakeOver(*device);
        device = std::move(next);
    }
    device->EndDocument();
}

// No name may add a line: each kind comes no more often than the plug-in writes it.
void RequireOwnLinesOnly(const std::vector<std::string>& lines) {
    std::map<std::string, int> allowed = {
        {"@PJL SET STRINGCODESET", 1}, {"@PJL JOB NAME", 1},      {"@PJL COMMENT ", 2},
        {"@PJL SET JOBATTR", 4},       {"@PJL SET TIMESTAMP", 1}, {"@PJL DMINFO ASCIIHEX", 1},
        {"@PJL SET HOLD", 1},          {"@PJL SET HOLDJOB", 1},   {"@PJL SET HOLDTYPE", 1},
        {"@PJL SET HOLDKEY", 1},       {"@PJL SET USERNAME", 2},  {"@PJL SET JOBNAME", 1},
        {"@PJL SET MANUALDUPLEX", 1},  {"@PJL USAGE ", 1}};
    for (const std::string& line : lines) {
        // The key is the text before the first "=" or quote, or the whole line if there is
        // neither, which is why some keys end in a space. Each line uses up one of its kind. An
        // unlisted kind starts at 0 in the map and so fails at its first line.
        if (allowed[line.substr(0, line.find_first_of("=\""))]-- == 0)
            Fail("an added line: " + line);
    }
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Lives until the end of the run, because the settings made in PrintJob refer to it.
    fuzz::Input in(data, size);
    host::System system;
    fuzz::SpoilSystem(in, system);
    host::Job job = system.StartJob(in.Name());
    fuzz::PrintJob(in, job);
    // By now PrintJob has returned and its devices and driver are gone, which the leak check
    // depends on. The PJL lines are examined only if the job could be parsed.
    fuzz::RequireOwnLinesOnly(fuzz::RequireSoundJob(system, job).pjl);
    return 0;
}
