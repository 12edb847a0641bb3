// The three standard escapes, and the page block.
#include "print_processor.h"
#include "support/rig.h"

namespace test {
namespace {

constexpr ULONG kUnidrvs = 77;
const Features kPassThrough = {{"CVPCL6PassThrough", "FALSE"}};  // any option allows it

ULONG Send(Rig& rig, ULONG code, const std::string& input) {
    rig.Enable().unidrvResult = kUnidrvs;
    return rig.device->SendEscape(code, std::as_bytes(std::span(input)));
}

TEST(Escape, ClaimsAndWrapsPassThroughOnlyWhereDeclared) {
    const struct {
        ULONG code;
        const char* input;
        ULONG declared, undeclared;
        const char* written;
    } cases[] = {
        {8, "13 00 00 00", 1, 0, ""},
        {8, "14 00 00 00", 1, kUnidrvs, ""},
        {8, "30 0F 00 00", kUnidrvs, kUnidrvs, ""},
        {8, "13 00 00", 1, 1, ""},
        {19, "09 00 41 42 43", 1, 1, "BF FA 03 00 00 00 41 42 43"},
        {19, "00 00 41", 1, 1, "BF FA 01 00 00 00 41"},
        {19, "00 00", 1, 1, ""},
        {19, "01", 1, 1, ""},
        {3887, "", kUnidrvs, kUnidrvs, ""},
    };
    for (const auto& each : cases) {
        for (const bool declared : {true, false}) {
            Rig rig(declared ? kPassThrough : Features());
            EXPECT_EQ(Send(rig, each.code, Bytes(each.input)),
                      declared ? each.declared : each.undeclared)
                << each.input;
            EXPECT_EQ(rig.job.spool, declared ? Bytes(each.written) : "");
        }
    }
}

TEST(Escape, ReportsAnyFailedWriteOfPassThrough) {
    const std::string input(2 + 9000, 'd');  // the operator, then three blocks
    for (int write = 0; write <= 4; ++write) {
        Rig rig(kPassThrough);
        rig.FailOnce("DrvWriteSpoolBuf", write);
        EXPECT_EQ(Send(rig, 19, input), write == 4 ? 1U : 0U) << write;
        EXPECT_EQ(rig.job.spool.empty(), write == 0) << "an operator never goes out by itself";
    }

    Rig withoutMemory(kPassThrough);
    withoutMemory.FailOnce("malloc");
    EXPECT_EQ(Send(withoutMemory, 19, input), 0U);
}

TEST(Escape, NamesTheTechnologyWhereThereIsRoom) {
    for (const std::size_t size : {6U, 7U}) {
        Rig rig;
        std::string output(8, '-');
        const auto buffer = std::as_writable_bytes(std::span(output)).first(size);
        EXPECT_EQ(rig.Enable().SendEscape(20, {}, buffer), size == 7 ? 1U : 0U);
        EXPECT_EQ(output, size == 7 ? Bytes("50 43 4C 20 58 4C 00 2D") : "--------");
    }
}

TEST(Escape, TakesAMissingBufferAsEmpty) {
    Rig rig(kPassThrough);
    rig.Enable();
    for (const ULONG code : {8U, 19U, 20U, 3884U, 3885U, 3886U, 3888U, 3900U}) {
        const ULONG inputSize = code == 3884 ? 12 : 444;
        EXPECT_EQ(rig.device->CallHook<DrvEscapeFn>(INDEX_DrvEscape, code, inputSize, nullptr,
                                                    2000U, nullptr),
                  code == 20 ? 0U : 1U);
    }
}

TEST(Escape, TakesThePageBlockAtItsExactSizeOnly) {
    for (const std::size_t size : {443U, 444U, 445U}) {
        Rig rig;
        std::string block = host::BytesOf(host::PlacePage(3, 9, 1));
        block.resize(size);
        EXPECT_EQ(Send(rig, 3888, block), 1U);
        EXPECT_EQ(rig.state().pageInfo.lastPage, size == 444 ? 9U : 0U);
    }
}

}  // namespace
}  // namespace test
