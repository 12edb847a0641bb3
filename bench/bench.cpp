// What the plug-in costs over the work that it cannot avoid. Each figure is a ratio: the median of
// paired runs in this one process.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "pclxl/encoders.h"
#include "picture.h"
#include "print_processor.h"
#include "render/jpeg/destination.h"
#include "render/jpeg/photographic.h"
#include "system/system.h"

namespace {

using Action = std::function<void()>;

// Times the plug-in's work against a baseline that does the same job without it, and prints one
// line per ratio. The Measure functions build their pictures and devices outside the timed part,
// then give Report a lambda that runs both sides one straight after the other, so that a slow
// spell of the machine tends to hit both. Printed bytes end in Printer's ring buffer, which keeps
// the growth of a spool string out of the figures.
constexpr std::size_t kBlockSize = 4096;

double Seconds(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// With an odd number of runs the middle element is the true median: 21 runs take index 10, with
// ten ratios on either side. One disturbed run therefore cannot move the figure far.
void Report(const char* name, int runs, const std::function<double()>& ratio) {
    ratio();  // warms the caches
    std::vector<double> ratios(static_cast<std::size_t>(runs));
    std::generate(ratios.begin(), ratios.end(), ratio);
    std::sort(ratios.begin(), ratios.end());
    std::printf("%s %.3f\n", name, ratios[ratios.size() / 2]);
}

// A device whose spool stream goes round and round in a buffer that is already in memory.
struct Printer {
    explicit Printer(const host::Settings& settings) {
        system.spooler.queue.printProcessor = host::kMakerPrintProcessor;
        // The lambda holds `this`, so a Printer must stay where it was built.
        job.sink = [this](std::string_view bytes) {
            // A chunk that would cross the end starts again at 0 and stays in one piece, as one
            // copy needs. With 100 bytes left, a block of 4096 goes to the front.
            if (next + bytes.size() > spool.size()) next = 0;
            next += bytes.copy(spool.data() + next, spool.size());
        };
        // Built last, because the device's constructor already calls the plug-in, which must find
        // the queue and the sink in place.
        device = std::make_unique<host::Device>(driver, job, settings);
    }

    host::System system;
    host::Job job = system.StartJob(u"Benchmark");
    host::Driver driver{host::kLinkedPlugin};
    std::unique_ptr<host::Device> device;
    // Filling the buffer touches its pages now, so that page faults on it fall neither into a
    // timing nor into a memory peak.
    std::vector<char> spool = std::vector<char>(std::size_t{32} << 20, 1);
    std::size_t next = 0;
};

// libjpeg alone, with the plug-in's settings. `setDestination` says where the JPEG goes.
void CompressBare(const SURFOBJ& source,
                  const std::function<void(j_compress_ptr)>& setDestination) {
    jpeg_compress_struct compressor = {};
    jpeg_error_mgr errors = {};
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);
    compressor.in_color_space = JCS_RGB;
    compressor.input_components = 3;
    compressor.image_width = static_cast<JDIMENSION>(source.sizlBitmap.cx);
    compressor.image_height = static_cast<JDIMENSION>(source.sizlBitmap.cy);
    // The defaults depend on the input colour space, so that is set before this call; quality and
    // sampling come after it, or it would overwrite them.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, 95, TRUE);
    // libjpeg's default halves the colour resolution both ways; a factor of 1 keeps it full.
    compressor.comp_info[0].h_samp_factor = compressor.comp_info[0].v_samp_factor = 1;
    setDestination(&compressor);
    jpeg_start_compress(&compressor, TRUE);
    for (std::ptrdiff_t y = 0; y < source.sizlBitmap.cy; ++y) {
        // `lDelta` is negative for a bottom-up bitmap, so y = 0 is the top row in either order.
        BYTE* row = static_cast<BYTE*>(source.pvScan0) + y * source.lDelta;
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
}

// Answers the JPEG's size.
std::size_t CompressToNewMemory(const SURFOBJ& source) {
    const auto memory = std::make_unique_for_overwrite<BYTE[]>(source.cjBits);
    BYTE* jpeg = memory.get();
    // Goes in as the buffer's capacity and comes back as the JPEG's length once compression has
    // finished.
    unsigned long size = source.cjBits;
    CompressBare(source,
                 [&](j_compress_ptr compressor) { jpeg_mem_dest(compressor, &jpeg, &size); });
    return size;
}

// The same compression, but the bytes leave through the job's sink as they are made. The sink must
// be set, since an empty std::function throws when it is called.
void CompressToSink(const SURFOBJ& source, host::Job& job) {
    const oem::JpegSink sink = [](void* context, std::span<const BYTE> bytes) {
        static_cast<host::Job*>(context)->sink(
            {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    };
    CompressBare(source, [&](j_compress_ptr compressor) {
        oem::jpeg_callback_dest(compressor, &job, sink);
    });
}

double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // The field is given with its colon, as in "VmRSS:". If it is absent, the stream runs out and
    // the answer is 0.
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

double PeakGrowth(const Action& action) {
    // Hands free heap pages back to the kernel. Otherwise the action could reuse pages that are
    // still resident, and its growth would look too small.
    malloc_trim(0);
    // The temporary stream closes at the end of this statement, so the digit reaches the kernel
    // before the measurement starts.
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak
    const double before = StatusBytes("VmRSS:");
    action();
    return StatusBytes("VmHWM:") - before;
}

void MeasurePhoto() {
    constexpr SIZEL kSize = {4800, 3200};
    host::Settings settings;
    settings.features["JPEGEnable"] = "Maximum";
    Printer printer(settings);
    host::Picture bottomUp(kSize, host::Photograph(kSize));
    // Picture reverses the colours of a bottom-up bitmap, so a painter that answers blue first
    // leaves red first in memory, the order that JCS_RGB reads.
    const host::Picture inOrder(kSize, [paint = host::Photograph(kSize)](LONG x, LONG y) {
        const auto [red, green, blue] = paint(x, y);
        return host::Rgb{blue, green, red};  // the same rows, but red comes first
    });
    const host::Picture topDown(kSize, host::Photograph(kSize), host::RowOrder::TopDown);
    const Action print = [&] {
        printer.device->unidrvArguments.clear();
        printer.device->StretchPicture(bottomUp.surface, {0, 0, 4800, 3200});
        // Arguments recorded here mean that the plug-in passed the call on to Unidrv's function;
        // the time would then not be that of its own compression. They are cleared before the call
        // because they outlast it.
        if (!printer.device->unidrvArguments.empty()) std::abort();  // it was handed back
    };
    const Action bare = [&] { CompressToNewMemory(inOrder.surface); };
    const Action streaming = [&] { CompressToSink(topDown.surface, printer.job); };
    const auto jpegSize = static_cast<double>(CompressToNewMemory(inOrder.surface));

    Report("photo_time_ratio", 21, [&] { return Seconds(print) / Seconds(bare); });
    Report("photo_streaming_ratio", 21, [&] { return Seconds(print) / Seconds(streaming); });
    // The divisor is the size of one finished JPEG, so 1.0 means that printing raised the peak by
    // as much memory as the JPEG takes.
    Report("photo_memory_ratio", 5, [&] { return PeakGrowth(print) / jpegSize; });
}

void MeasurePhotographicTest() {
    const host::Picture tall({4800, 6400}, host::Photograph({4800, 6400}));
    const host::Picture flat({4800, 200}, host::Photograph({4800, 200}));
    const auto test = [](const SURFOBJ& source) {
        return Seconds([&] {
            if (!oem::IsPhotographic(source, {0, 0, 4800, source.sizlBitmap.cy})) std::abort();
        });
    };
    // The tall picture has 6400 / 200 = 32 times the rows. A ratio near 1 says that the test's
    // cost does not depend on the height, one near 32 that it grows with the rows.
    Report("photo_test_ratio", 101, [&] { return test(tall.surface) / test(flat.surface); });
}

void MeasureEmbedding() {
    Printer printer({});
    const std::string data(std::size_t{16} << 20, 'd');
    const Action embed = [&] {
        oem::PutEmbeddedData(*oem::OpenSpoolStream(printer.device->object), oem::BytesOf(data));
    };
    const Action copy = [&] {
        // 16 MiB is exactly 4096 blocks of 4096 bytes, so the last block ends with the string.
        for (std::size_t at = 0; at < data.size(); at += kBlockSize)
            printer.job.sink({&data[at], kBlockSize});
    };
    Report("embed_time_ratio", 41, [&] { return Seconds(embed) / Seconds(copy); });
}

void MeasureLongJob() {
    host::Settings settings;
    settings.choose = [](oem::PrivateDevMode& chosen) {
        chosen.pagesPerSheetIndex = 3;
        chosen.watermarkOn = 1;
        oem::CopyToField(chosen.watermarkText, u"Confidential 2026");
        oem::CopyToField(chosen.watermarkFaceName, u"DejaVu Sans");
    };
    // Builds a new printer outside the timing and answers the seconds per page. The ratio stays
    // near 1 as long as a page costs the same late in a long job as in a short one.
    const auto perPage = [&](DWORD pages) {
        Printer printer(settings);
        return Seconds([&] { host::PlayDocument(*printer.device, pages, 4); }) / pages;
    };
    Report("long_job_ratio", 7, [&] { return perPage(10'000) / perPage(100); });
}

}  // namespace

int main() {
    MeasurePhoto();
    MeasurePhotographicTest();
    MeasureEmbedding();
    MeasureLongJob();
}
