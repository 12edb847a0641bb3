// An owner for each kind of handle, so that an early return is always safe.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/ddi.h"

namespace oem {

struct HandleCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
    void operator()(HMODULE module) const { FreeLibrary(module); }
    void operator()(HDC screen) const { ReleaseDC(nullptr, screen); }
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(PATHOBJ* path) const { EngDeletePath(path); }
};

template <class Handle>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleCloser>;

using UniqueKey = UniqueHandle<HKEY>;
using UniqueModule = UniqueHandle<HMODULE>;
using UniqueScreenDC = UniqueHandle<HDC>;
using UniqueFont = UniqueHandle<HFONT>;
using UniquePath = UniqueHandle<PATHOBJ*>;

// A printer handle has no type of its own to overload on.
struct PrinterCloser {
    void operator()(HANDLE printer) const { ClosePrinter(printer); }
};
using UniquePrinter = std::unique_ptr<void, PrinterCloser>;

}  // namespace oem
