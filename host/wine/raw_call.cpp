// The one piece of assembly.
#include "wine/raw_call.h"

#include "wine/require.h"

// Answers the function's result in its low half, and the bytes that it left on the stack in its
// high half.
extern "C" std::uint64_t CallOnStack(PFN function, const std::uintptr_t* arguments,
                                     std::size_t count, std::uintptr_t misalignment);

asm(R"(
    .text
    .globl _CallOnStack
_CallOnStack:
    pushl %ebp
    movl  %esp, %ebp
    pushl %esi
    pushl %edi
    subl  $256, %esp          # room for the arguments, and for a callee that pops too many
    andl  $-16, %esp
    addl  20(%ebp), %esp
    movl  12(%ebp), %esi
    movl  16(%ebp), %ecx
    movl  %esp, %edi
    rep movsl                 # leaves in edi where the stack must end up
    call  *8(%ebp)
    movl  %edi, %edx
    subl  %esp, %edx
    leal  -8(%ebp), %esp
    popl  %edi
    popl  %esi
    popl  %ebp
    ret
)");

namespace host {

std::uintptr_t RawCall(PFN function, std::span<const std::uintptr_t> arguments,
                       std::uintptr_t misalignment) {
    const std::uint64_t answer =
        CallOnStack(function, arguments.data(), arguments.size(), misalignment);
    const auto left = static_cast<std::int32_t>(answer >> 32);
    if (left != 0) {
        Require(false, "a call with " + std::to_string(arguments.size()) + " arguments left " +
                           std::to_string(left) + " bytes on the stack");
    }
    return static_cast<std::uintptr_t>(answer);
}

}  // namespace host
