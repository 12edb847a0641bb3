// What Unidrv writes from the printer description. It shares no code with the plug-in's encoders.
#include "unidrv_functions.h"

#include "device.h"

namespace host {
namespace {

using namespace std::string_literals;

const std::string kExitLanguage = "\x1B%-12345X";

std::string Words(std::initializer_list<LONG> values) {
    std::string bytes;
    for (const LONG value : values) bytes += BytesOf(static_cast<WORD>(value));
    return bytes;
}

std::string ByteArray(const std::string& bytes) {
    return "\xC8\xC1" + Words({static_cast<LONG>(bytes.size())}) + bytes;
}

// Notes the call, and answers its device.
template <class... Arguments>
Device& Enter(const char* name, SURFOBJ* surface, Arguments... arguments) {
    Device& device = Device::Of(static_cast<DEVOBJ*>(surface->dhpdev));
    if (!device.job.sink) device.job.unidrvCalls.emplace_back(name);
    device.unidrvArguments = {ToWord(arguments)...};
    return device;
}

BOOL WINAPI StartDocument(SURFOBJ* surface, WCHAR* name, DWORD jobId) {
    Device& device = Enter("StartDoc", surface, name, jobId);
    if (jobId == 0) return device.unidrvResult;  // the job goes on after a reset

    device.Write(kExitLanguage);
    for (const DWORD id : device.settings.jobCallbacks) device.RunCallback(id);
    device.Write("@PJL ENTER LANGUAGE=PCLXL\n) PCL XL;3;0\n");
    device.Write("\xD1" + Words({600, 600}) + "\xF8\x89\xC0\x00\xF8\x86\x41"s);  // BeginSession
    device.Write("\xC0\x00\xF8\x88\xC0\x01\xF8\x82\x48"s);                       // OpenDataSource
    return device.unidrvResult;
}

BOOL WINAPI EndDocument(SURFOBJ* surface, ULONG flags) {
    Device& device = Enter("EndDoc", surface, flags);
    device.Write("\x49\x42" + kExitLanguage);  // CloseDataSource, EndSession
    return device.unidrvResult;
}

BOOL WINAPI StartSheet(SURFOBJ* surface) {
    Device& device = Enter("StartPage", surface);
    for (const DWORD id : device.settings.pageCallbacks) device.RunCallback(id);
    const POINTL margin = device.settings.gdiInfo.ptlPhysOffset;
    const bool mono = device.settings.features["ColorMode"] == "Mono";
    device.Write("\xC0\x00\xF8\x25\x43"s);                                 // BeginPage, on Letter
    device.Write("\xD3" + Words({margin.x, margin.y}) + "\xF8\x2A\x75");   // SetPageOrigin
    device.Write(mono ? "\xC0\x01\xF8\x03\x6A" : "\xC0\x02\xF8\x03\x6A");  // SetColorSpace
    return device.unidrvResult;
}

// A Comment stands for whatever Unidrv holds back until the end of a page.
void FlushPage(Device& device) {
    device.Write(ByteArray("flush") + "\xF8\x81\x47");
}

BOOL WINAPI SendSheet(SURFOBJ* surface) {
    Device& device = Enter("SendPage", surface);
    FlushPage(device);
    return device.unidrvResult;
}

BOOL WINAPI StartBanding(SURFOBJ* surface, POINTL* position) {
    if (position != nullptr) *position = {0, 0};
    return Enter("StartBanding", surface, position).unidrvResult;
}

// A page has two bands.
BOOL WINAPI NextBand(SURFOBJ* surface, POINTL* position) {
    Device& device = Enter("NextBand", surface, position);
    if (position == nullptr) return device.unidrvResult;
    *position = position->y == 0 ? POINTL{0, kPrintable.cy / 2} : POINTL{-1, -1};
    if (position->y == -1) FlushPage(device);
    return device.unidrvResult;
}

BOOL WINAPI WriteText(SURFOBJ* surface, STROBJ* text, FONTOBJ* font, CLIPOBJ* clip, RECTL* extra,
                      RECTL* opaque, BRUSHOBJ* foreground, BRUSHOBJ* background, POINTL* origin,
                      ULONG mix) {
    Device& device = Enter("TextOut", surface, text, font, clip, extra, opaque, foreground,
                           background, origin, mix);
    if (text == nullptr) return device.unidrvResult;
    device.Write(ByteArray("Courier         ") + "\xF8\xA8\xC1" + Words({200}) + "\xF8\xA6\xC1" +
                 Words({629}) + "\xF8\xAA\x6F");  // SetFont
    device.Write("\xD3" + Words({text->position.x, text->position.y}) +
                 "\xF8\x4C\x6B");  // SetCursor

    constexpr char kAdvance = 120;  // Courier's, at that size
    const std::string spacing(text->text.size(), kAdvance);
    device.Write(ByteArray(text->text) + "\xF8\xAB" + ByteArray(spacing) + "\xF8\xAF\xA8");  // Text
    return device.unidrvResult;
}

ULONG WINAPI AnswerEscape(SURFOBJ* surface, ULONG code, ULONG inputSize, void* input,
                          ULONG outputSize, void* output) {
    return static_cast<ULONG>(
        Enter("Escape", surface, code, inputSize, input, outputSize, output).unidrvResult);
}

// A bitmap becomes the outline of its box.
BOOL DrawBox(Device& device, const RECTL* box) {
    if (box == nullptr) return device.unidrvResult;
    const std::string corners = Words({box->left, box->top, box->right, box->bottom});
    device.Write("\x61\xC0\x00\xF8\x04\x63"s);            // PushGS, SetBrushSource: none
    device.Write("\xC0\x0A\xF8\x4B\x7A");                 // SetPenWidth
    device.Write("\xE3" + corners + "\xF8\x42\xA0\x60");  // Rectangle, PopGS
    return device.unidrvResult;
}

BOOL WINAPI CopyBits(SURFOBJ* target, SURFOBJ* source, CLIPOBJ* clip, XLATEOBJ* colors, RECTL* to,
                     POINTL* from) {
    return DrawBox(Enter("CopyBits", target, source, clip, colors, to, from), to);
}

BOOL WINAPI TransferBits(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                         XLATEOBJ* colors, RECTL* to, POINTL* from, POINTL* maskPoint,
                         BRUSHOBJ* brush, POINTL* origin, ULONG rop4) {
    return DrawBox(Enter("BitBlt", target, source, mask, clip, colors, to, from, maskPoint, brush,
                         origin, rop4),
                   to);
}

BOOL WINAPI StretchBits(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                        XLATEOBJ* colors, void* adjustment, POINTL* origin, RECTL* to, RECTL* from,
                        POINTL* maskPoint, ULONG mode) {
    return DrawBox(Enter("StretchBlt", target, source, mask, clip, colors, adjustment, origin, to,
                         from, maskPoint, mode),
                   to);
}

BOOL WINAPI StretchBitsRop(SURFOBJ* target, SURFOBJ* source, SURFOBJ* mask, CLIPOBJ* clip,
                           XLATEOBJ* colors, void* adjustment, POINTL* origin, RECTL* to,
                           RECTL* from, POINTL* maskPoint, ULONG mode, BRUSHOBJ* brush,
                           ULONG rop4) {
    return DrawBox(Enter("StretchBltROP", target, source, mask, clip, colors, adjustment, origin,
                         to, from, maskPoint, mode, brush, rop4),
                   to);
}

template <class Function>
DRVFN Entry(ULONG index, Function* function) {
    return {index, reinterpret_cast<PFN>(function)};
}

}  // namespace

DRVENABLEDATA UnidrvTable() {
    // By index, which is not the order of the plug-in's table.
    static const DRVFN kTable[] = {
        Entry<DrvBitBltFn>(INDEX_DrvBitBlt, TransferBits),
        Entry<DrvCopyBitsFn>(INDEX_DrvCopyBits, CopyBits),
        Entry<DrvStretchBltFn>(INDEX_DrvStretchBlt, StretchBits),
        Entry<DrvTextOutFn>(INDEX_DrvTextOut, WriteText),
        Entry<DrvEscapeFn>(INDEX_DrvEscape, AnswerEscape),
        Entry<DrvPageFn>(INDEX_DrvSendPage, SendSheet),
        Entry<DrvPageFn>(INDEX_DrvStartPage, StartSheet),
        Entry<DrvEndDocFn>(INDEX_DrvEndDoc, EndDocument),
        Entry<DrvStartDocFn>(INDEX_DrvStartDoc, StartDocument),
        Entry<DrvBandFn>(INDEX_DrvStartBanding, StartBanding),
        Entry<DrvBandFn>(INDEX_DrvNextBand, NextBand),
        Entry<DrvStretchBltROPFn>(INDEX_DrvStretchBltROP, StretchBitsRop),
    };
    return {PRINTER_OEMINTF_VERSION, std::size(kTable), kTable};
}

}  // namespace host
