// The part of Win32 that the plug-in uses, for builds without Windows. host/system/ answers the
// calls. Records that never cross into a real system leave out the members that nobody reads.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
// Pastes a u in front, so TEXT("_") becomes u"_", whose char16_t units match WCHAR. An L literal
// would have 4-byte units on many systems other than Windows.
#define TEXT(literal) u##literal

// Basic types

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned;
using INT = int;
using BOOL = int;
using FLOAT = float;
using WCHAR = char16_t;
using HRESULT = LONG;
using LANGID = WORD;

using HANDLE = void*;
using HGDIOBJ = void*;
using HMODULE = struct ModuleHandle*;
using HINSTANCE = HMODULE;
using HKEY = struct KeyHandle*;
using HWND = struct WindowHandle*;
using HDC = struct DcHandle*;
using HFONT = struct FontHandle*;
using FARPROC = std::intptr_t (*)();

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
constexpr int MAX_PATH = 260;

// Keeps the low 16 bits, so 0x00010000 gives 0 although the whole value is not zero.
constexpr WORD LOWORD(DWORD value) {
    return static_cast<WORD>(value);
}
// Moves the upper half down, so 0x00050002 gives 5.
constexpr WORD HIWORD(DWORD value) {
    return static_cast<WORD>(value >> 16);
}

struct POINTL {
    LONG x, y;
};
using POINT = POINTL;

struct SIZEL {
    LONG cx, cy;
};
using SIZE = SIZEL;

struct RECTL {
    LONG left, top, right, bottom;
};

// Errors

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr LONG ERROR_INVALID_DATA = 13;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
// The spooler's BOOL calls leave this code for GetLastError when a buffer is too small. The
// registry calls and GetPrinterDataW return ERROR_MORE_DATA instead, so a retry has to test for
// the code of its own family.
constexpr LONG ERROR_INSUFFICIENT_BUFFER = 122;
constexpr LONG ERROR_MORE_DATA = 234;

extern "C" {
// The value means something only after a call has reported failure. EnableDevice sets it before it
// returns null for bad input.
void SetLastError(DWORD error);
DWORD GetLastError();
}

// COM

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// The literal does not fit a signed 32-bit LONG. The cast wraps it to a negative number, and that
// sign is what SUCCEEDED tests.
constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
// The low word is 14, so this is not ERROR_NOT_ENOUGH_MEMORY, which is 8, in HRESULT form.
constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
constexpr auto CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
constexpr auto CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);

// S_FALSE is 1 and passes too, so code that must tell it from S_OK has to compare with S_OK.
constexpr bool SUCCEEDED(HRESULT result) {
    return result >= 0;
}

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    // Compares member by member. The compiler also derives != from it, which
    // ComObject::QueryInterface uses.
    bool operator==(const GUID&) const = default;
};
using REFIID = const GUID&;
using REFCLSID = const GUID&;

inline constexpr GUID IID_IUnknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IClassFactory = {1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// The order of the three methods fixes slots 0 to 2 of every interface here. There is no virtual
// destructor, because one would take up slots; an object is deleted by its own Release, which
// knows the concrete type.
struct IUnknown {
    virtual HRESULT QueryInterface(REFIID id, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

struct IClassFactory : IUnknown {
    // A non-null `outer` asks for aggregation, and CLASS_E_NOAGGREGATION is the answer of a class
    // that does not support it.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID id, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};

extern "C" {
HRESULT DllGetClassObject(REFCLSID classId, REFIID id, void** object);
// Answers S_OK when the module may be unloaded and S_FALSE when it must stay. Both pass SUCCEEDED.
HRESULT DllCanUnloadNow();
}

// Heap and modules

constexpr UINT LMEM_ZEROINIT = 0x40;

extern "C" {
// LocalBlock relies on two things here: null on failure, and zeroed memory when LMEM_ZEROINIT is
// given.
void* LocalAlloc(UINT flags, std::size_t size);
// Has to accept null, because OEMDisablePDEV passes on whatever pdevOEM held.
void* LocalFree(void* block);
HMODULE LoadLibraryW(const WCHAR* path);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, const char* name);
// Not a Win32 function. The Windows build defines it inline from the linker's __ImageBase, so both
// builds can call it by the same name.
HMODULE OwnModule();
DWORD GetModuleFileNameW(HMODULE module, WCHAR* path, DWORD capacity);
}

// Locale and time

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD MB_PRECOMPOSED = 1;
constexpr DWORD LOCALE_USER_DEFAULT = 0x400;
constexpr DWORD LOCALE_ICOUNTRY = 5;
// A flag to combine with a kind such as LOCALE_ICOUNTRY. It asks for the locale's own value in
// place of the user's changed one.
constexpr DWORD LOCALE_NOUSEROVERRIDE = 0x80000000;
constexpr DWORD DATE_SHORTDATE = 1;
constexpr WORD LANG_ARABIC = 0x01;
constexpr WORD LANG_HEBREW = 0x0D;
constexpr WORD LANG_THAI = 0x1E;

// The low ten bits hold the language and the upper six the regional variant. For example, 0x0401 &
// 0x3FF is 0x01, LANG_ARABIC.
constexpr WORD PRIMARYLANGID(LANGID language) {
    return language & 0x3FF;
}

struct SYSTEMTIME {
    WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};

// One 64-bit count of 100-nanosecond steps in two halves. The struct is only 4-byte aligned, so
// join the halves by shifting and not by casting the pointer.
struct FILETIME {
    DWORD dwLowDateTime, dwHighDateTime;
};

extern "C" {
// A capacity of 0 asks for the size. A length of -1 converts up to and including the terminator,
// while an explicit length adds none. With CP_UTF8 the last two arguments must be null.
int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* text, int length, char* out,
                        int capacity, const char* defaultChar, BOOL* usedDefault);
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, WCHAR* out,
                        int capacity);
int GetLocaleInfoW(DWORD locale, DWORD kind, WCHAR* out, int capacity);
// The flags must be 0 when a picture is given. The returned count includes the terminator, and 0
// means failure.
int GetDateFormatW(DWORD locale, DWORD flags, const SYSTEMTIME* date, const WCHAR* picture,
                   WCHAR* out, int capacity);
LANGID GetUserDefaultLangID();
LANGID GetUserDefaultUILanguage();
// Applies the daylight saving rule of the given date. FileTimeToLocalFileTime applies the offset
// in force now, so the two can differ by an hour for a date in the other half of the year.
BOOL SystemTimeToTzSpecificLocalTime(const void* zone, const SYSTEMTIME* utc, SYSTEMTIME* local);
BOOL SystemTimeToFileTime(const SYSTEMTIME* time, FILETIME* fileTime);
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* time);
}

// Versions

struct OSVERSIONINFOW {
    // The size must be set before GetVersionExW, which tells the two records apart by it: 5 * 4 +
    // 128 * 2 = 276 for this one, and 8 more bytes, 284, for the extended one below.
    DWORD dwOSVersionInfoSize, dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformId;
    WCHAR szCSDVersion[128];
};

struct OSVERSIONINFOEXW : OSVERSIONINFOW {
    WORD wServicePackMajor, wServicePackMinor, wSuiteMask;
    BYTE wProductType, wReserved;
};

// Each number packs two parts, so 0x00050002 in dwFileVersionMS reads as 5.2 through HIWORD and
// LOWORD.
struct VS_FIXEDFILEINFO {
    DWORD dwFileVersionMS, dwFileVersionLS;
};

extern "C" {
BOOL GetVersionExW(OSVERSIONINFOW* version);
DWORD GetFileVersionInfoSizeW(const WCHAR* path, DWORD* ignored);
BOOL GetFileVersionInfoW(const WCHAR* path, DWORD ignored, DWORD size, void* block);
// Stores a pointer into `block`, so the value must not be used after the block is freed.
BOOL VerQueryValueW(const void* block, const WCHAR* name, void** value, UINT* size);
}

// Registry

#define HKEY_CURRENT_USER reinterpret_cast<HKEY>(0x80000001)
// A macro, because reinterpret_cast is not allowed in a constant expression.
#define HKEY_LOCAL_MACHINE reinterpret_cast<HKEY>(0x80000002)

constexpr DWORD KEY_QUERY_VALUE = 1;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_BINARY = 3;

extern "C" {
// The registry calls return the error code itself. Success is 0, the reverse of the BOOL
// functions.
LONG RegOpenKeyExW(HKEY root, const WCHAR* path, DWORD options, DWORD access, HKEY* key);
LONG RegCreateKeyExW(HKEY root, const WCHAR* path, DWORD reserved, WCHAR* keyClass, DWORD options,
                     DWORD access, void* security, HKEY* key, DWORD* disposition);
// `size` counts bytes, going in as the capacity and coming out as the length. Stored text may lack
// a terminator.
LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);
LONG RegCloseKey(HKEY key);
}

// Devmode and spooler

constexpr SHORT DMORIENT_PORTRAIT = 1;
constexpr SHORT DMORIENT_LANDSCAPE = 2;
constexpr SHORT DMCOLOR_COLOR = 2;
constexpr SHORT DMDUP_SIMPLEX = 1;
constexpr SHORT DMDUP_VERTICAL = 2;
constexpr SHORT DMTT_DOWNLOAD = 2;
constexpr SHORT DMCOLLATE_FALSE = 0;

struct DEVMODEW {
    WCHAR dmDeviceName[32];
    // dmSize covers the public part alone. The driver's private data follows it and is counted in
    // dmDriverExtra.
    WORD dmSpecVersion, dmDriverVersion, dmSize, dmDriverExtra;
    // Bits that say which of the members below hold a value. A member whose bit is clear should
    // not be relied on.
    DWORD dmFields;
    SHORT dmOrientation, dmPaperSize, dmPaperLength, dmPaperWidth, dmScale, dmCopies;
    SHORT dmDefaultSource, dmPrintQuality, dmColor, dmDuplex, dmYResolution, dmTTOption, dmCollate;
    WCHAR dmFormName[32];
    // Fills bytes 166 to 187, so that dmICMMethod falls on 188 as win32.h asserts.
    BYTE displaySettings[22];
    DWORD dmICMMethod, dmICMIntent, dmMediaType;
    DWORD laterSettings[5];
};

constexpr WORD DC_PAPERS = 2;
constexpr WORD DC_PAPERNAMES = 16;
constexpr WORD DC_MEDIATYPENAMES = 34;
constexpr WORD DC_MEDIATYPES = 35;
constexpr DWORD PRINTER_ATTRIBUTE_DIRECT = 0x2;
constexpr DWORD PRINTER_ATTRIBUTE_RAW_ONLY = 0x1000;
constexpr DWORD PRINTER_ALL_ACCESS = 0xF000C;
constexpr DWORD FORM_USER = 0;
constexpr DWORD FORM_BUILTIN = 1;

struct PRINTER_DEFAULTSW {
    WCHAR* pDatatype;
    DEVMODEW* pDevMode;
    DWORD DesiredAccess;
};

// The strings lie in the same block as the record that the query filled, so they live exactly as
// long as that block.
struct PRINTER_INFO_2W {
    WCHAR* pServerName;
    WCHAR* pPrinterName;
    WCHAR* pPortName;
    WCHAR* pPrintProcessor;
    DWORD Attributes;
};

struct DRIVER_INFO_3W {
    WCHAR* pDriverPath;
    // Several strings in a row, each with its terminator, and an empty one at the end.
    WCHAR* pDependentFiles;
};

struct JOB_INFO_2W {
    WCHAR* pPrinterName;
    WCHAR* pMachineName;
    WCHAR* pDocument;
    WCHAR* pDatatype;
    SYSTEMTIME Submitted;
};

struct FORM_INFO_1W {
    DWORD Flags;
    WCHAR* pName;
};

struct DATATYPES_INFO_1W {
    WCHAR* pName;
};

extern "C" {
BOOL OpenPrinterW(WCHAR* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults);
BOOL ClosePrinter(HANDLE printer);
BOOL GetPrinterW(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
BOOL GetPrinterDriverW(HANDLE printer, WCHAR* environment, DWORD level, BYTE* buffer, DWORD size,
                       DWORD* needed);
BOOL GetJobW(HANDLE printer, DWORD jobId, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
// Returns an error code and not a BOOL, so 0 is success here and failure in GetPrinterW.
DWORD GetPrinterDataW(HANDLE printer, WCHAR* name, DWORD* type, BYTE* data, DWORD size,
                      DWORD* needed);
DWORD GetPrinterDataExW(HANDLE printer, const WCHAR* key, const WCHAR* name, DWORD* type,
                        BYTE* data, DWORD size, DWORD* needed);
// The records come first and their strings after them in one block, so the block's size does not
// give the number of records. With 8-byte records, 2 forms and 40 bytes of text make 56 bytes,
// which LocalBlock counts as 7 items until Shrink(2) is called with the returned count.
BOOL EnumFormsW(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count);
BOOL EnumPrintProcessorDatatypesW(WCHAR* server, WCHAR* processor, DWORD level, BYTE* buffer,
                                  DWORD size, DWORD* needed, DWORD* count);
// Returns a count, or -1 on failure; a null `out` only asks for the count. The call is not told
// the buffer's size, and entries differ by capability: a WORD for each of DC_PAPERS, 64 characters
// for each of DC_PAPERNAMES.
int DeviceCapabilitiesW(const WCHAR* device, const WCHAR* port, WORD capability, WCHAR* out,
                        const DEVMODEW* devMode);
}

// Escapes and fonts

constexpr ULONG QUERYESCSUPPORT = 8;
constexpr ULONG PASSTHROUGH = 19;
constexpr ULONG GETTECHNOLOGY = 20;

// The failure value of GetFontData and GetGlyphOutlineW. It is unsigned, so compare for equality,
// as a test for less than zero never holds.
constexpr DWORD GDI_ERROR = 0xFFFFFFFF;
constexpr UINT GGO_BITMAP = 1;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE THAI_CHARSET = 222;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr int LF_FACESIZE = 32;

struct LOGFONTW {
    // A negative lfHeight asks for a character height and a positive one for a cell height, which
    // includes the internal leading.
    LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
    BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
    BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};

struct GLYPHMETRICS {
    UINT gmBlackBoxX, gmBlackBoxY;
    POINT gmptGlyphOrigin;
};

// The number is value + fract / 65536, so 1.5 is value 1 with fract 32768, and -0.5 is value -1
// with fract 32768.
struct FIXED {
    WORD fract;
    SHORT value;
};

struct MAT2 {
    FIXED eM11, eM12, eM21, eM22;
};

extern "C" {
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HFONT CreateFontIndirectW(const LOGFONTW* description);
// Returns the object that was selected before. Select that one again before deleting the new one,
// since a font must not be deleted while a DC holds it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
DWORD GetFontData(HDC dc, DWORD table, DWORD offset, void* buffer, DWORD size);
DWORD GetGlyphOutlineW(HDC dc, UINT character, UINT format, GLYPHMETRICS* metrics, DWORD size,
                       void* buffer, const MAT2* transform);
BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, INT* widths);
BOOL GetTextExtentPoint32W(HDC dc, const WCHAR* text, int length, SIZE* extent);
}
