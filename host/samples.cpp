// What each sample prints.
#include "samples.h"

#include <cstdio>
#include <fstream>

#include "clip_region.h"
#include "jobcontrol/duplex_dialog.h"
#include "jobcontrol/job_info.h"
#include "picture.h"
#include "print_processor.h"
#include "printer/stream_reader.h"

namespace host {
namespace {

using oem::PrivateDevMode;

// Defines seven sample jobs, each a queue, settings and a function that draws on a Device, then
// prints and saves them. PrintSample opens the device with the sample's settings and runs its
// function, which fills the job's spool. SaveSample writes a spool to disk and reads the same
// bytes back through ReadJob, so a sample counts as good only if that finds no error.
constexpr DWORD kFourUpIndex = 3;

Sample NewSample(const std::string& name, const WideString& documentName) {
    Sample sample;
    sample.name = name;
    sample.documentName = documentName;
    return sample;
}

// Pages come out in the order of the list, which PrintBothSides uses to print 2 and 4 before 1 and
// 3.
void PrintNumberedPages(Device& device, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        device.PrintPage([&] { device.Label({200, 400}, "Page " + std::to_string(number)); });
    }
}

Sample Plain() {
    Sample sample = NewSample("plain", TEXT("Three pages"));
    sample.print = [](Device& device) {
        device.BeginDocument();
        PrintNumberedPages(device, {1, 2, 3});
        device.EndDocument();
    };
    return sample;
}

Sample NUp() {
    Sample sample = NewSample("nup", TEXT("Handout"));
    sample.queue.printProcessor = kMakerPrintProcessor;
    sample.settings.banded = true;
    sample.settings.publicDM.dmCopies = 2;
    sample.settings.choose = [](PrivateDevMode& chosen) {
        // Goes with the 4 that is passed to PlayDocument below; change them together, here and in
        // BitmapWatermark.
        chosen.pagesPerSheetIndex = kFourUpIndex;
    };
    sample.print = [](Device& device) { PlayDocument(device, 6, 4); };
    return sample;
}

// An arch: a straight foot and a curved top.
ClipRegion Arch() {
    // POINTFIX holds sixteenths of a pixel, so 2600 becomes 41600.
    const auto at = [](LONG x, LONG y) { return POINTFIX{x * 16, y * 16}; };
    ClipRegion arch(TC_PATHOBJ);
    // The foot runs from (2600, 2000) to (4800, 2000), where the curve takes over with two control
    // points at y = 0 and ends at the start. Its top is at (2000 + 0 + 0 + 2000) / 8 = 500, so the
    // arch fits inside the second picture's rectangle.
    arch.outline = {
        {PD_BEGINSUBPATH, {at(2600, 2000), at(4800, 2000)}},
        {PD_BEZIERS | PD_ENDSUBPATH | PD_CLOSEFIGURE, {at(4800, 0), at(2600, 0), at(2600, 2000)}}};
    return arch;
}

Sample Photo() {
    Sample sample = NewSample("photo", TEXT("Pictures"));
    sample.settings.features["JPEGEnable"] = "Auto";
    sample.print = [](Device& device) {
        constexpr SIZEL kSize = {240, 180};
        Picture photo(kSize, Photograph(kSize));
        Picture drawing(kSize, LineDrawing);
        ClipRegion arch = Arch();
        device.BeginDocument();
        device.PrintPage([&] {
            // Each target is 2400 by 1800, ten times the 240 by 180 source both ways. The photo is
            // drawn twice, plain and then through the arch, for comparison of the two paths.
            device.StretchPicture(photo.surface, {100, 200, 2500, 2000});
            device.StretchPicture(photo.surface, {2500, 200, 4900, 2000}, &arch);
            device.StretchPicture(drawing.surface, {100, 2400, 2500, 4200});
        });
        device.EndDocument();
    };
    return sample;
}

Sample Held() {
    Sample sample = NewSample("held", TEXT("Microsoft Word - Résumé für Zoë.doc"));
    sample.settings.features.insert({{"JobRetention", "INSTALLED"},
                                     {"CVJobAccounting", "CVJOBACCT_JOBACNT_TIMESTAMP"},
                                     {"CVPJLEncoding", "UTF8"},
                                     {"CVBornOnDate", "CVBOD"},
                                     {"CVSendPJLUsageCmd", "ON"}});
    // The id of "Letterhead" in the queue's default media types.
    sample.settings.publicDM.dmMediaType = 257;
    sample.settings.choose = [](PrivateDevMode& chosen) {
        chosen.retentionMode = oem::RetentionMode::Private;
        chosen.pin = 42;
        oem::CopyToField(chosen.jobUserName, TEXT("Zoë"));
        oem::CopyToField(chosen.appName, "winword.exe");
    };
    sample.print = [](Device& device) { PlayDocument(device, 1, 1); };
    return sample;
}

void PrintBothSides(Device& device) {
    // Zeroed, so if the escape fills nothing in, manualDuplexOn is 0 and no dialog is asked for.
    oem::JobInfoBlock info = {};
    device.SendEscape(oem::ESC_GET_JOB_INFO, {}, std::as_writable_bytes(std::span(&info, 1)));
    device.BeginDocument();
    PrintNumberedPages(device, {2, 4});
    if (info.manualDuplexOn == 1) {
        const oem::ManualDuplexRequest request = {DMORIENT_PORTRAIT, 0, 0, 1};
        // Sent between the two halves of the document, after the even pages and before the odd
        // ones.
        device.SendEscape(oem::ESC_MANUAL_DUPLEX_DIALOG, std::as_bytes(std::span(&request, 1)));
    }
    PrintNumberedPages(device, {1, 3});
    device.EndDocument();
}

// The printer's data list Letter, paper 1, among those that it cannot turn.
Sample Duplex() {
    Sample sample = NewSample("duplex", TEXT("Both sides"));
    // The count must equal the number of ids in the array, here 3.
    sample.queue.printerData = {
        {TEXT("CVFormCount"), BytesOf(DWORD{3})},
        {TEXT("CVFORMINFOREGDATA"), BytesOf(std::array<DWORD, 3>{20, 27, 1})}};
    sample.settings.features.insert(
        {{"ManualDuplex", "INSTALLED"}, {"CVManualDuplexDialogModel", "Modal"}});
    sample.settings.publicDM.dmDuplex = DMDUP_VERTICAL;
    sample.settings.choose = [](PrivateDevMode& chosen) {
        chosen.autoManualDuplex = 1;
        for (DWORD i = 0; i < 24; ++i) {
            // Gives each of the 24 slots its own number, so a mix-up shows. For i = 10 the slot is
            // [1][1][0] and the value 100 * 2 + 2 + 1 = 203. The numbers in kSampleDialogValues
            // are those with middle index 1, so a change here needs one there.
            chosen.duplexImages[i / 8][i % 8 / 2][i % 2] = 100 * (i / 8 + 1) + i % 8 + 1;
        }
    };
    sample.print = PrintBothSides;
    return sample;
}

void ChooseWatermark(PrivateDevMode& chosen, oem::WideView text) {
    chosen.watermarkOn = 1;
    oem::CopyToField(chosen.watermarkText, text);
    oem::CopyToField(chosen.watermarkFaceName, TEXT("DejaVu Sans"));
}

Sample Watermark() {
    Sample sample = NewSample("watermark", TEXT("Plans"));
    sample.queue.printProcessor = kMakerPrintProcessor;
    sample.settings.choose = [](PrivateDevMode& chosen) {
        ChooseWatermark(chosen, TEXT("Confidential 2026"));
        chosen.watermarkInk = 1;
        chosen.watermarkPattern = 4;
    };
    sample.print = [](Device& device) { PlayDocument(device, 3, 1); };
    return sample;
}

Sample BitmapWatermark() {
    Sample sample = NewSample("watermark-bitmap", TEXT("Projet"));
    sample.queue.printProcessor = kMakerPrintProcessor;
    // Unlike Watermark, it leaves the ink and the pattern unset and puts several pages on a sheet.
    sample.settings.choose = [](PrivateDevMode& chosen) {
        ChooseWatermark(chosen, TEXT("Brouillon privé"));
        chosen.pagesPerSheetIndex = kFourUpIndex;
    };
    sample.print = [](Device& device) { PlayDocument(device, 8, 4); };
    return sample;
}

}  // namespace

std::vector<Sample> AllSamples() {
    return {Plain(), NUp(), Photo(), Held(), Duplex(), Watermark(), BitmapWatermark()};
}

bool PrintSample(const Sample& sample, Driver& driver, Job& job) {
    Device device(driver, job, sample.settings);
    // Nothing is drawn on a refused device, and the caller learns of it only from the result.
    if (!device) return false;
    sample.print(device);
    return true;
}

bool SaveSample(const std::string& directory, const std::string& name, const std::string& spool) {
    const std::string path = directory + "/" + name + ".prn";
    // The flush brings a write error out while the stream can still be tested; otherwise it could
    // surface in the destructor, unseen. The directory must exist already, as ofstream creates
    // none.
    const bool saved =
        static_cast<bool>(std::ofstream(path, std::ios::binary) << spool << std::flush);
    const PrintedJob job = ReadJob(spool);
    // A failed write hides any fault in the job itself, and either one makes the result false.
    const std::string problem = saved ? job.error : "cannot be written";
    if (!problem.empty()) {
        std::printf("%s: %s\n", path.c_str(), problem.c_str());
        return false;
    }
    std::printf("%-29s %6zu bytes  PJL lines: %2zu  sheets: %zu  images: %zu  soft fonts: %zu\n",
                path.c_str(), spool.size(), job.pjl.size(), job.All("EndPage").size(),
                job.All("BeginImage").size(), job.All("BeginFontHeader").size());
    return true;
}

}  // namespace host
