// The thread's system, its heaps, and the engine's clip services.
#include "system/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "clip_region.h"

namespace host {

// Sets up the state that stands for Windows on one thread, and the heap and clip calls that use
// it. The constructor makes the object current for its thread, and the calls find it there. Fails
// decides whether a call goes wrong, while Lend and TakeBack keep the set of blocks and handles
// still held. The C heap and non-throwing new work without a current object, but LocalAlloc and
// the last error need one.
System::System() {
    registry[kWindowsKey][TEXT("ProductName")] = BytesOf(WideString(TEXT("Windows XP")));
    registry[kWindowsKey + TEXT("\\Winlogon")][TEXT("DefaultDomainName")] = BytesOf(kLogonDomain);
    current_ = this;
}

// Leaves the thread with no system, not with an earlier one, so two should not overlap on a
// thread.
System::~System() {
    current_ = nullptr;
}

// Numbers start at 1 with the default data. The spooler keeps only this newest document and
// number, which are what GetJobW then answers for.
Job System::StartJob(const WideString& documentName) {
    spooler.document = documentName;
    Job job;
    // The address of the spooler data serves as a handle that needs no OpenPrinterW.
    job.printer = &spooler;
    job.id = ++spooler.jobId;
    job.documentName = documentName;
    // Holds a pointer to this System, so the job must not outlive it.
    job.fails = [this](std::string_view call) { return Fails(call); };
    return job;
}

// Without a rule nothing fails. The last error changes only when the call is to fail.
bool System::Fails(std::string_view call) {
    if (!fails || !fails(call)) return false;
    lastError = ERROR_NOT_ENOUGH_MEMORY;
    return true;
}

// Lend never records null, so giving back null aborts as well. Callers do this before they free,
// so a second release stops here.
void System::TakeBack(const void* resource) {
    if (outstanding.erase(resource) == 1) return;
    std::fputs("a block or handle was released that is not held\n", stderr);
    std::abort();
}

LONG CopyOut(const std::string& value, void* buffer, DWORD size, DWORD& needed) {
    // Set on both paths, so a caller who had too little room learns how much to bring. `needed`
    // may be the variable that `size` was read from, as `size` is a copy.
    needed = static_cast<DWORD>(value.size());
    if (size < value.size()) return ERROR_MORE_DATA;
    std::copy(value.begin(), value.end(), static_cast<char*>(buffer));
    return ERROR_SUCCESS;
}

namespace {

// The C heap and non-throwing new also serve threads that have no system.
template <class Allocate>
void* AllocateOrFail(std::string_view call, Allocate allocate) {
    // A failed allocation is null, which Lend passes on without recording it.
    System* system = System::CurrentIfAny();
    if (system == nullptr) return allocate();
    return system->Fails(call) ? nullptr : system->Lend(allocate());
}

// Unlike TakeBack, accepts a block that is not recorded, such as null or one allocated while the
// thread had no system.
void Forget(void* block) {
    if (System* system = System::CurrentIfAny()) system->outstanding.erase(block);
}

}  // namespace
}  // namespace host

using host::System;

extern "C" {

void SetLastError(DWORD error) {
    System::Current().lastError = error;
}

DWORD GetLastError() {
    return System::Current().lastError;
}

void* LocalAlloc(UINT flags, std::size_t size) {
    constexpr std::size_t kLargest = std::size_t{1} << 30;  // a 32-bit process has no more
    System& system = System::Current();
    if (system.Fails("LocalAlloc") || size > kLargest) return nullptr;
    // The fill makes a caller that reads memory it never set see 0xCD and not a lucky zero.
    return system.Lend(
        std::memset(::operator new(size), (flags & LMEM_ZEROINIT) ? 0 : host::kUnwritten, size));
}

// Null is allowed and skips the check, since it was never lent. The null result is how LocalFree
// reports success.
void* LocalFree(void* block) {
    if (block != nullptr) System::Current().TakeBack(block);
    ::operator delete(block);
    return nullptr;
}

// The linker's --wrap sends the plug-in's and libjpeg's calls here; see host/CMakeLists.txt.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
void* __real_malloc(std::size_t size);
void __real_free(void* block);
// These are the mangled names of the non-throwing new and new[], and of delete[]. The "m" is a
// size of type unsigned long.
void* __real__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag);
void* __real__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag);
void __real__ZdaPv(void* block);

void* __wrap_malloc(std::size_t size) {
    return host::AllocateOrFail("malloc", [&] { return __real_malloc(size); });
}

void __wrap_free(void* block) {
    host::Forget(block);
    __real_free(block);
}

// The COM objects, which DllCanUnloadNow counts.
void* __wrap__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) {
    // These objects can be made to fail but are not put among the outstanding blocks, unlike those
    // from malloc and new[].
    System* system = System::CurrentIfAny();
    return system != nullptr && system->Fails("new") ? nullptr
                                                     : __real__ZnwmRKSt9nothrow_t(size, tag);
}

void* __wrap__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) {
    auto* bytes = static_cast<BYTE*>(
        host::AllocateOrFail("new[]", [&] { return __real__ZnamRKSt9nothrow_t(size, tag); }));
    if (System* system = System::CurrentIfAny();
        system != nullptr && bytes != nullptr && size != 0) {
        // Remembers only the latest array, and is good only until that block is freed.
        system->newestArray = {bytes, size};
        bytes[size - 1] = host::kUnwritten;  // no more, or the benchmark would pay for the pages
    }
    return bytes;
}

void __wrap__ZdaPv(void* block) {
    host::Forget(block);
    __real__ZdaPv(block);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

ULONG CLIPOBJ_cEnumStart(CLIPOBJ* clip, BOOL all, ULONG type, ULONG direction, ULONG limit) {
    return host::StartRectangles(clip, all, type, direction, limit);
}

BOOL CLIPOBJ_bEnum(CLIPOBJ* clip, ULONG size, ENUMRECTS* rectangles) {
    return host::NextRectangle(clip, size, rectangles);
}

PATHOBJ* CLIPOBJ_ppoGetPath(CLIPOBJ* clip) {
    System& system = System::Current();
    // The path counts as held until EngDeletePath gives it back.
    return system.Fails("CLIPOBJ_ppoGetPath") ? nullptr : system.Lend(host::MakePath(clip));
}

void PATHOBJ_vEnumStart(PATHOBJ* path) {
    host::StartPath(path);
}

BOOL PATHOBJ_bEnum(PATHOBJ* path, PATHDATA* record) {
    return host::NextPathRecord(path, record);
}

void EngDeletePath(PATHOBJ* path) {
    System::Current().TakeBack(path);
    host::DeletePath(path);
}

}  // extern "C"
