// Any bytes as the watermark's font file, through two whole pages.
#include "fuzz/fuzz_support.h"
#include "print_processor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::System system;
    system.spooler.queue.printProcessor = host::kMakerPrintProcessor;
    system.fonts.file = std::string(data, data + size);
    host::Job job = system.StartJob(u"Fuzz");

    host::Settings settings;
    settings.jobCallbacks = settings.pageCallbacks = {};
    settings.choose = [](oem::PrivateDevMode& chosen) {
        chosen.watermarkOn = 1;
        chosen.watermarkSize = 2;
        oem::CopyToField(chosen.watermarkText, u"AB A");
    };
    {
        host::Driver driver(host::kLinkedPlugin);
        host::Device device(driver, job, settings);
        host::PlayDocument(device, 2, 1);
    }

    // Whatever the file, one of the two routes draws the text.
    const host::PrintedJob printed = fuzz::RequireSoundJob(system, job);
    if (size != 0 && printed.All("BeginFontHeader").size() != 1) fuzz::Fail("no watermark");
    return 0;
}
