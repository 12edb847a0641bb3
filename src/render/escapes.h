// The private escapes, which other parts of the driver family send.
#pragma once

#include "platform/win32.h"

namespace oem {

constexpr ULONG ESC_MANUAL_DUPLEX_DIALOG = 3884;  // in: ManualDuplexRequest
constexpr ULONG ESC_GET_PRINTABLE_AREA = 3885;    // out: JobInfoBlock
constexpr ULONG ESC_GET_JOB_INFO = 3886;          // out: JobInfoBlock
constexpr ULONG ESC_SET_PAGE_INFO = 3888;         // in: WatermarkPageInfo
constexpr ULONG ESC_GET_JOB_STORAGE_INFO = 3900;  // out: JobStorageInfo

// Where the print processor has placed the page that ends next, in device pixels.
struct WatermarkPageInfo {
    DWORD pageNumber;  // from 1
    RECTL imageRect;   // from the corner of the printable area
    RECTL pageRect;    // printable width and height, then paper width and height
    SHORT orientation;
    WORD unused26;
    DWORD lastPage;  // the last one to mark; 0 for none
    BYTE unused2C[12];
    DWORD rotate90;
    BYTE unused3C[384];
};
static_assert(sizeof(WatermarkPageInfo) == 444);
static_assert(offsetof(WatermarkPageInfo, imageRect) == 4);
static_assert(offsetof(WatermarkPageInfo, pageRect) == 20);
static_assert(offsetof(WatermarkPageInfo, orientation) == 36);
static_assert(offsetof(WatermarkPageInfo, lastPage) == 40);
static_assert(offsetof(WatermarkPageInfo, rotate90) == 56);

}  // namespace oem
