// Plays the maker's print processor: places logical pages on sheets and says where they are.
#pragma once

#include "device.h"
#include "render/escapes.h"

namespace host {

// The block for page `number` of `pageCount`, on portrait sheets of `pagesPerSheet`.
oem::WatermarkPageInfo PlacePage(DWORD number, DWORD pageCount, DWORD pagesPerSheet);

// Tells the plug-in where the next page lies.
void SendPageInfo(Device& device, const oem::WatermarkPageInfo& page);

// Prints a whole document, padding its last sheet with blank pages.
void PlayDocument(Device& device, DWORD pageCount, DWORD pagesPerSheet);

}  // namespace host
