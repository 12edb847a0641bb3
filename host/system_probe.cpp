// One line for each question.
#include "system_probe.h"

#include <sstream>

namespace host {
namespace {

class Report {
public:
    // Notes what `call` answers, and the error that it sets when that is 0.
    void Call(const char* question, const std::function<long long()>& call) {
        SetLastError(0);
        const long long answer = call();
        const DWORD error = GetLastError();
        text_ << question << ": " << answer;
        if (answer == 0) text_ << ", error " << error;
        text_ << '\n';
    }

    void Note(const char* question, std::initializer_list<long long> answers) {
        text_ << question << ':';
        for (const long long answer : answers) text_ << ' ' << answer;
        text_ << '\n';
    }

    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

void ProbeText(Report& report) {
    char out[8] = {};
    const auto narrow = [&](UINT codePage, const WCHAR* text, int length, int capacity) {
        return WideCharToMultiByte(codePage, 0, text, length, out, capacity, nullptr, nullptr);
    };
    report.Call("size with terminator", [&] { return narrow(CP_UTF8, TEXT("é"), -1, 0); });
    report.Call("size without", [&] { return narrow(CP_UTF8, TEXT("é"), 1, 0); });
    report.Call("no text", [&] { return narrow(CP_UTF8, TEXT(""), 0, 0); });
    report.Call("no room", [&] { return narrow(CP_UTF8, TEXT("é"), 1, 1); });
    const WCHAR halfPair[] = {0xD83D};
    report.Note("half a pair", {narrow(CP_UTF8, halfPair, 1, 8), out[0], out[1], out[2]});
    report.Note("look-alikes",
                {narrow(CP_ACP, TEXT("\uFF02\u4E00é"), 3, 8), out[0], out[1], out[2]});
    report.Note("a pair in ANSI", {narrow(CP_ACP, TEXT("\U0001F600"), 2, 8), out[0]});

    WCHAR wide[16] = {};
    report.Call("to wide",
                [&] { return MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, "\xE9", -1, wide, 16); });
    report.Call("country size",
                [] { return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICOUNTRY, nullptr, 0); });
    report.Call("date size", [] {
        return GetDateFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE | DATE_SHORTDATE,
                              &kSubmitted, nullptr, nullptr, 0);
    });
    report.Note("cut module path", {GetModuleFileNameW(nullptr, wide, 2), wide[1] == 0});
    report.Call("zero time", [] {
        const SYSTEMTIME zero = {};
        SYSTEMTIME local;
        return SystemTimeToTzSpecificLocalTime(nullptr, &zero, &local);
    });
}

void ProbeSpooler(Report& report, const Job& job) {
    DWORD needed = 0;
    DWORD count = 0;
    HANDLE printer = job.printer;
    report.Call("printer size", [&] { return GetPrinterW(printer, 2, nullptr, 0, &needed); });
    report.Call("driver size",
                [&] { return GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &needed); });
    report.Call("job size", [&] { return GetJobW(printer, job.id, 2, nullptr, 0, &needed); });
    report.Call("forms size", [&] { return EnumFormsW(printer, 1, nullptr, 0, &needed, &count); });

    BYTE data[16];
    const auto read = [&](WideString name, BYTE* buffer, DWORD size) {
        return GetPrinterDataW(printer, name.data(), nullptr, buffer, size, &needed);
    };
    report.Note("data size", {read(TEXT("CVFORMINFOREGDATA"), nullptr, 0), needed});
    report.Note("data, no room", {read(TEXT("CVFORMINFOREGDATA"), data, 4), needed});
    report.Note("data", {read(TEXT("CVFORMINFOREGDATA"), data, sizeof data), needed});
    report.Note("no data", {read(TEXT("Missing"), data, sizeof data)});
}

void ProbeRegistry(Report& report) {
    HKEY key = nullptr;
    report.Note("no key",
                {RegOpenKeyExW(HKEY_LOCAL_MACHINE, TEXT("Missing"), 0, KEY_QUERY_VALUE, &key)});
    RegCreateKeyExW(HKEY_CURRENT_USER, TEXT("Software\\Probe"), 0, nullptr, REG_OPTION_NON_VOLATILE,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
    BYTE data[3] = {1, 2, 3};
    RegSetValueExW(key, TEXT("Value"), 0, REG_BINARY, data, sizeof data);

    DWORD size = 0;
    const auto read = [&](const WCHAR* name, BYTE* buffer, DWORD* room) {
        return RegQueryValueExW(key, name, nullptr, nullptr, buffer, room);
    };
    report.Note("value exists", {read(TEXT("Value"), nullptr, nullptr)});
    report.Note("no value", {read(TEXT("Missing"), nullptr, nullptr)});
    report.Note("value size", {read(TEXT("Value"), nullptr, &size), size});
    size = 2;
    report.Note("value, no room", {read(TEXT("Value"), data, &size), size});
    RegCloseKey(key);
}

void ProbeFonts(Report& report) {
    LOGFONTW description = {};
    description.lfHeight = -2048;  // one pixel to a font unit
    WideString(TEXT("DejaVu Sans")).copy(description.lfFaceName, LF_FACESIZE);
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ replaced = SelectObject(screen, font);

    BYTE data[16];
    report.Note("font file", {GetFontData(screen, 0, 0, nullptr, 0)});
    INT width = 0;
    report.Note("width", {GetCharWidth32W(screen, 'A', 'A', &width), width});
    SIZE extent = {};
    report.Note("extent",
                {GetTextExtentPoint32W(screen, TEXT("AB"), 2, &extent), extent.cx, extent.cy});
    report.Note("no extent",
                {GetTextExtentPoint32W(screen, TEXT(""), 0, &extent), extent.cx, extent.cy});

    GLYPHMETRICS box = {};
    const auto render = [&](UINT character, BYTE* buffer, DWORD size) {
        const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        return GetGlyphOutlineW(screen, character, GGO_BITMAP, &box, size, buffer, &identity);
    };
    report.Note("bar", {render('|', nullptr, 0), box.gmBlackBoxX, box.gmBlackBoxY,
                        box.gmptGlyphOrigin.x, box.gmptGlyphOrigin.y});
    report.Note("bar, no room", {render('|', data, sizeof data)});
    report.Note("space", {render(' ', nullptr, 0), box.gmBlackBoxX, box.gmBlackBoxY});
    report.Note("bytes of a space", {render(' ', data, sizeof data)});

    SelectObject(screen, replaced);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
}

}  // namespace

std::string ProbeSystem(const Job& job) {
    Report report;
    ProbeText(report);
    ProbeSpooler(report, job);
    ProbeRegistry(report);
    ProbeFonts(report);
    return report.text();
}

}  // namespace host
