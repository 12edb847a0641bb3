// Code pages, through iconv; the locale; and time.
#include <iconv.h>

#include <bit>
#include <ctime>
#include <memory>
#include <mutex>

#include "system/system.h"

using host::System;
using host::WideString;

namespace {

// Nothing when `bytes` have no form in the encoding `to`.
std::optional<std::string> Convert(const std::string& from, const std::string& to,
                                   std::string bytes) {
    // Lets the unique_ptr below close its converter.
    struct Close {
        void operator()(iconv_t converter) const { iconv_close(converter); }
    };
    // The C library shares state between converters, under locks that ThreadSanitizer cannot see.
    static std::mutex mutex;
    // Opening a converter is done once for each pair of encodings; it then stays for later calls,
    // from any thread.
    static std::map<std::string, std::unique_ptr<void, Close>> converters;
    // Held until the end, as the converter itself is shared and iconv changes its state.
    const std::scoped_lock lock(mutex);
    auto& converter = converters[from + " " + to];
    if (!converter) converter.reset(iconv_open(to.c_str(), from.c_str()));

    // Room for four bytes from each input byte. UTF-16LE to UTF-8 takes at most 3 bytes for 2, and
    // a single-byte code page to UTF-16LE takes 2 for 1.
    std::string result(4 * bytes.size(), 0);
    char* in = bytes.data();
    char* out = result.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = result.size();
    if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == SIZE_MAX) return std::nullopt;
    // iconv counts `outLeft` down as it writes, so the difference is the length written.
    result.resize(result.size() - outLeft);
    return result;
}

// As on Windows, a character that the code page lacks becomes one that looks like it, or else "?".
std::string EncodeCharacter(std::u16string_view character, UINT codePage) {
    // ASCII is passed through without a converter, so the code page must agree with ASCII below
    // 0x80.
    if (character[0] < 0x80) return {static_cast<char>(character[0])};
    const std::string units(reinterpret_cast<const char*>(character.data()), 2 * character.size());
    // Every whole character has a UTF-8 form, so only half of a surrogate pair ends up as U+FFFD.
    if (codePage == CP_UTF8) return Convert("UTF-16LE", "UTF-8", units).value_or("\uFFFD");

    // Any code page other than CP_UTF8 is taken to be the system's ANSI one.
    const std::string& ansi = System::Current().locale.ansiCodePage;
    if (const auto exact = Convert("UTF-16LE", ansi, units)) return *exact;
    const std::string similar = Convert("UTF-16LE", ansi + "//TRANSLIT", units).value_or("");
    return similar.size() == 1 && character.size() == 1 ? similar
                                                        : std::string(character.size(), '?');
}

// A length of -1 takes in the terminator.
template <class Char>
std::basic_string_view<Char> InputOf(const Char* text, int length) {
    // Any negative length counts as -1: "abc" then gives 4 characters, while a length of 3 gives 3
    // and no terminator.
    return {text, length < 0 ? std::char_traits<Char>::length(text) + 1
                             : static_cast<std::size_t>(length)};
}

// Answers the length, and the text as well unless `capacity` is 0.
template <class Char>
int Deliver(const std::basic_string<Char>& text, Char* out, int capacity) {
    // Adds no terminator of its own, so the caller's text must already hold one if it is wanted,
    // and it then counts in the length.
    const auto length = static_cast<int>(text.size());
    // Nothing is written on failure. Four characters into a capacity of 3 give
    // ERROR_INSUFFICIENT_BUFFER; an empty text is an error even when only the length is asked for.
    if (length == 0 || (capacity != 0 && capacity < length)) {
        SetLastError(length == 0 ? ERROR_INVALID_PARAMETER : ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (capacity != 0) text.copy(out, text.size());
    return length;
}

// A file time counts tenths of microseconds from 1601.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// From 1601 to 1970 there are 369 years with 89 leap days, which is 134774 days of 86400 seconds.
constexpr std::int64_t kSecondsBefore1970 = 11'644'473'600;

// Reads the fields as UTC. The weekday and the milliseconds are not looked at, and the last error
// is set only on a failure.
std::optional<std::time_t> ToSeconds(const SYSTEMTIME& time) {
    if (time.wYear < 1601 || time.wYear > 30827 || time.wMonth < 1 || time.wMonth > 12 ||
        time.wDay < 1 || time.wDay > 31 || time.wHour > 23 || time.wMinute > 59 ||
        time.wSecond > 59) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    std::tm fields = {};
    // A tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    fields.tm_year = time.wYear - 1900;
    fields.tm_mon = time.wMonth - 1;
    fields.tm_mday = time.wDay;
    fields.tm_hour = time.wHour;
    fields.tm_min = time.wMinute;
    fields.tm_sec = time.wSecond;
    // Unlike mktime, timegm ignores the time zone of the machine that runs this.
    return timegm(&fields);
}

// Also works out the weekday, which ToSeconds does not take from its input.
std::tm ToFields(std::time_t seconds) {
    std::tm fields = {};
    gmtime_r(&seconds, &fields);
    return fields;
}

SYSTEMTIME ToSystemTime(std::time_t seconds) {
    const std::tm fields = ToFields(seconds);
    const auto word = [](int value) { return static_cast<WORD>(value); };
    // SYSTEMTIME has the weekday between month and day. Both structures count it from Sunday as 0.
    return {word(fields.tm_year + 1900), word(fields.tm_mon + 1),
            word(fields.tm_wday),        word(fields.tm_mday),
            word(fields.tm_hour),        word(fields.tm_min),
            word(fields.tm_sec),         0};
}

// Drops any part of a second. The cast needs the low half of FILETIME to come first, as on a
// little-endian machine.
std::time_t ToSeconds(FILETIME time) {
    return std::bit_cast<std::int64_t>(time) / kTicksPerSecond - kSecondsBefore1970;
}

// The Unix time 0 becomes 116444736000000000.
FILETIME ToFileTime(std::time_t seconds) {
    return std::bit_cast<FILETIME>((seconds + kSecondsBefore1970) * kTicksPerSecond);
}

// One fixed offset for the whole year, with no daylight saving: 60 minutes add 3600 seconds.
std::time_t ToLocal(std::time_t utc) {
    return utc + std::time_t{60} * System::Current().locale.minutesEastOfUtc;
}

}  // namespace

extern "C" {

int WideCharToMultiByte(UINT codePage, DWORD, const WCHAR* text, int length, char* out,
                        int capacity, const char*, BOOL*) {
    if (System::Current().Fails("WideCharToMultiByte")) return 0;
    std::string result;
    // Goes character by character, so that one without a form in the code page is replaced alone
    // and does not spoil the rest.
    for (auto rest = InputOf(text, length); !rest.empty();) {
        // Shifted right by 10, a high surrogate is 0x36 and a low one 0x37. U+1F600 is D83D DE00
        // and is taken as two units; a half without its partner goes alone.
        const bool pair = rest.size() > 1 && rest[0] >> 10 == 0x36 && rest[1] >> 10 == 0x37;
        result += EncodeCharacter(rest.substr(0, pair ? 2 : 1), codePage);
        rest.remove_prefix(pair ? 2 : 1);
    }
    return Deliver(result, out, capacity);
}

int MultiByteToWideChar(UINT, DWORD, const char* text, int length, WCHAR* out, int capacity) {
    System& system = System::Current();
    if (system.Fails("MultiByteToWideChar")) return 0;
    const std::string input(InputOf(text, length));
    // Each byte is simply widened, which is already right for ASCII. A byte from 0x80 up gives a
    // unit of at least 0x80 whether char is signed or not, so the test below finds it.
    WideString result(input.begin(), input.end());
    if (std::any_of(result.begin(), result.end(), [](WCHAR c) { return c >= 0x80; })) {
        // A failed conversion leaves an empty text, which Deliver then reports as
        // ERROR_INVALID_PARAMETER.
        const auto units = Convert(system.locale.ansiCodePage, "UTF-16LE", input).value_or("");
        result.resize(units.size() / 2);
        units.copy(reinterpret_cast<char*>(result.data()), units.size());
    }
    return Deliver(result, out, capacity);
}

int GetLocaleInfoW(DWORD, DWORD kind, WCHAR* out, int capacity) {
    System& system = System::Current();
    // A kind other than LOCALE_ICOUNTRY gets 0 before Fails is asked, so such a call is not noted
    // there.
    if (kind != LOCALE_ICOUNTRY || system.Fails("GetLocaleInfoW")) return 0;
    // The added zero is the terminator and counts in the answer: "1" gives 2.
    return Deliver(system.locale.country + WCHAR{}, out, capacity);
}

int GetDateFormatW(DWORD, DWORD, const SYSTEMTIME* date, const WCHAR*, WCHAR* out, int capacity) {
    System& system = System::Current();
    const auto seconds = ToSeconds(*date);
    if (!seconds || system.Fails("GetDateFormatW")) return 0;
    // Going through seconds and back fills in the weekday, in case the format asks for it.
    const std::tm fields = ToFields(*seconds);
    char text[64];
    const std::size_t length =
        std::strftime(text, sizeof text, system.locale.shortDate.c_str(), &fields);
    // One more than strftime's length takes in the terminator. With the default format, 5 March
    // 2024 gives "3/5/2024" and an answer of 9.
    return Deliver(WideString(text, text + length + 1), out, capacity);
}

LANGID GetUserDefaultLangID() {
    return System::Current().locale.language;
}

LANGID GetUserDefaultUILanguage() {
    return System::Current().locale.interfaceLanguage;
}

// The time zone argument is ignored in favour of the locale's offset. At 60 minutes, 23:30 on 31
// December becomes 00:30 on 1 January of the next year. The milliseconds come out as 0.
BOOL SystemTimeToTzSpecificLocalTime(const void*, const SYSTEMTIME* utc, SYSTEMTIME* local) {
    const auto seconds = ToSeconds(*utc);
    if (!seconds || System::Current().Fails("SystemTimeToTzSpecificLocalTime")) return FALSE;
    *local = ToSystemTime(ToLocal(*seconds));
    return TRUE;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime) {
    const auto seconds = ToSeconds(*time);
    if (!seconds || System::Current().Fails("SystemTimeToFileTime")) return FALSE;
    *fileTime = ToFileTime(*seconds);
    return TRUE;
}

// Works in whole seconds, so a fraction in the input is lost.
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    if (System::Current().Fails("FileTimeToLocalFileTime")) return FALSE;
    *local = ToFileTime(ToLocal(ToSeconds(*utc)));
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* time) {
    if (System::Current().Fails("FileTimeToSystemTime")) return FALSE;
    *time = ToSystemTime(ToSeconds(*fileTime));
    return TRUE;
}

}  // extern "C"
