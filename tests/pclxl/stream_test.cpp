// The stream's buffer, its failures and its encoders.
#include "pclxl/operators.h"
#include "support/rig.h"

namespace test {
namespace {

class Stream : public testing::Test {
protected:
    void Fill(std::size_t count) { PutRawBytes(*stream, std::vector<BYTE>(count, 'x')); }

    Rig rig;
    UniqueStream stream = OpenSpoolStream(rig.Enable().object);
};

TEST_F(Stream, IsNotCreatedWithoutCapacityCallbackOrMemory) {
    EXPECT_FALSE(StreamCreate(0, FlushStreamToSpool, nullptr));
    EXPECT_FALSE(StreamCreate(-1, FlushStreamToSpool, nullptr));
    EXPECT_FALSE(StreamCreate(16, nullptr, nullptr));
    for (const int skipped : {0, 1}) {
        rig.FailOnce("malloc", skipped);
        EXPECT_FALSE(OpenSpoolStream(rig.device->object));
    }
}

TEST_F(Stream, NeverSplitsANumberBetweenWrites) {
    Fill(4094);
    PutUInt32(*stream, 0x04030201);
    EXPECT_THAT(rig.job.writes, ElementsAre(4095));
    EXPECT_EQ(StreamDestroy(stream.release()), 4099U);
    EXPECT_THAT(rig.job.writes, ElementsAre(4095, 4));
    EXPECT_EQ(rig.job.spool.substr(4094), Bytes("C2 01 02 03 04"));
}

TEST_F(Stream, HandsOnAFullBufferOnlyWhenMoreComes) {
    Fill(100);
    Fill(2 * 4096 - 100);
    EXPECT_THAT(rig.job.writes, ElementsAre(4096));
    OpEndPage(*stream);
    EXPECT_THAT(rig.job.writes, ElementsAre(4096, 4096, 1));
}

TEST_F(Stream, CutsLongDataAtMultiplesOfItsCapacity) {
    std::string data;
    while (data.size() < 3 * 4096 - 5) data += static_cast<char>(data.size() % 251);
    PutEmbeddedData(*stream, oem::BytesOf(data));
    EXPECT_THAT(rig.job.writes, ElementsAre(4096, 4096));
    EXPECT_EQ(StreamDestroy(stream.release()), 3 * 4096U);
    EXPECT_TRUE(rig.job.spool == Bytes("FA FB 2F 00 00") + data);
}

TEST_F(Stream, ChoosesTheFormOfALength) {
    PutDataLength(*stream, 255);
    PutDataLength(*stream, 256);
    PutDataLength32(*stream, 5);
    PutRawUInt16(*stream, 0x1234);
    PutUByteArray(*stream, {});
    EXPECT_EQ(rig.job.spool, "");
    stream.reset();
    EXPECT_EQ(rig.job.spool, Bytes("FB FF  FA 00 01 00 00  FA 05 00 00 00  34 12  C8 C1 00 00"));
}

TEST_F(Stream, KnowsTheValidTagsAndIdentifiers) {
    int operators = 0;
    int attributes = 0;
    for (WORD code = 0; code < 0x200; ++code) {
        stream->status = StreamStatus::Healthy;
        PutOperator(*stream, Operator{code});
        operators += IsHealthy(*stream);
        stream->status = StreamStatus::Healthy;
        PutAttributeId(*stream, Attribute{code});
        attributes += IsHealthy(*stream);
    }
    EXPECT_EQ(operators, 92);
    EXPECT_EQ(attributes, 127);
}

TEST_F(Stream, WritesNothingAfterWhatItCannotEncode) {
    const std::vector<SHORT> values(65536);
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { PutOperator(*stream, Operator{0x45}); }, -2},
        {[&] { PutAttributeId(*stream, Attribute{0x0A}); }, -3},
        {[&] { PutUByteArray(*stream, std::vector<BYTE>(65536)); }, -6},
        {[&] { PutSInt16Array(*stream, values); }, -6},
        {[&] { PutUByteArrayFromWide(*stream, values); }, -6},
    };
    for (const auto& [put, status] : cases) {
        stream = OpenSpoolStream(rig.device->object);
        rig.job.spool.clear();
        PutUByte(*stream, 7);
        put();
        OpEndPageCopies(*stream, 1);
        EXPECT_EQ(static_cast<int>(stream->status), status);
        EXPECT_EQ(stream->errorCount, 1);
        EXPECT_EQ(rig.job.spool, "");
        stream.reset();
        EXPECT_EQ(rig.job.spool, Bytes("C0 07"));
    }
}

TEST_F(Stream, OffersAFailedOperatorOnceMore) {
    rig.FailOnce("DrvWriteSpoolBuf");
    OpPushGS(*stream);
    OpPopGS(*stream);
    EXPECT_EQ(static_cast<int>(stream->status), -7);
    stream.reset();
    EXPECT_EQ(rig.job.spool, Bytes("61"));
}

TEST_F(Stream, DropsABlockWhoseWriteFailed) {
    rig.FailOnce("DrvWriteSpoolBuf");
    Fill(10000);
    EXPECT_EQ(StreamDestroy(stream.release()), 4096U);
    EXPECT_EQ(rig.job.spool, "");
}

}  // namespace
}  // namespace test
