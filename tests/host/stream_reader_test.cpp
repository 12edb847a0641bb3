// The stream reader must refuse what a printer refuses, or its verdict on the plug-in means
// nothing.
#include "support/rig.h"

namespace test {
namespace {

const std::string kName = "C8 C1 01 00 46 F8 A8 ";
const std::string kFont =
    kName +
    "C0 00 F8 A9 4F  C1 0E 00 F8 A7 50 FB 0E 00 00 00 02 FE 00 00 01 FF FF 00 00 00 00  51 ";
const std::string kSetFont = kName + "C0 10 F8 A6 C1 02 00 F8 AA 6F  D3 00 00 00 00 F8 4C 6B ";
const std::string kCharacter =
    kName + "52  C1 07 00 F8 A2 C0 0B F8 A3 53 FB 0B 00 00 00 00 00 00 00 08 00 01 FF  54 ";
const std::string kText = "C8 C1 01 00 07 F8 AB A8 ";
const std::string kTwoCodes = kFont + kCharacter + kSetFont + "C8 C1 02 00 07 07 F8 AB ";
const std::string kGray = "C0 01 F8 03 6A ";

std::string Verdict(const std::string& pjl, const std::string& page) {
    return host::ReadJob("\x1B%-12345X" + pjl + "@PJL ENTER LANGUAGE=PCLXL\n) PCL XL;3;0\n" +
                         Bytes("D1 58 02 58 02 F8 89 C0 00 F8 86 41  C0 00 F8 88 C0 01 F8 82 48") +
                         Bytes("C0 00 F8 25 43 " + page + " 49 42") + "\x1B%-12345X")
        .error;
}

TEST(StreamReader, AcceptsASoundPage) {
    EXPECT_EQ(
        Verdict("@PJL JOB NAME=\"a\"\n", kFont + kName + "55 " + kFont + kCharacter + kSetFont +
                                             kText + kGray + "61 C5 00 00 80 3F F8 09 63 60 44"),
        "");
    EXPECT_EQ(Verdict("", kTwoCodes + "C8 C1 02 00 78 78 F8 AF A8 44"), "");
}

TEST(StreamReader, RefusesWhatAPrinterRefuses) {
    const std::pair<std::string, const char*> cases[] = {
        {kGray + "C5 00 00 7F 43 F8 09 63 44", "IllegalAttributeValue"},
        {"61 " + kGray + "60 C5 00 00 00 00 F8 09 63 44", "ColorSpaceMismatch"},
        {"C5 00 80 B4 C3 F8 A1 64 44", "IllegalAttributeValue"},
        {kFont + kFont + "44", "FontNameAlreadyExists"},
        {"BF 44", "MissingData"},
        {"BF FA 00 00 00 00 44", "empty PassThrough"},
        {"D3 00 00 00 00 F8 4C 6B C1 01 00 F8 4D C0 03 F8 50 9B FB 00 44", "MissingData"},
        {"", "IllegalOperatorSequence"},
        {"44 44", "IllegalOperatorSequence"},
        {"61 44", "IllegalOperatorSequence"},
        {"60 44", "IllegalOperatorSequence"},
        {kFont + kName + "52 44", "IllegalOperatorSequence"},
        {kSetFont + "44", "FontUndefined"},
        {kFont + kSetFont + kText + "44", "not downloaded"},
        {kTwoCodes + "A8 44", "one spot"},
        {kTwoCodes + "C8 C1 01 00 78 F8 AF A8 44", "one spot"},
        {"85 C0 00 F8 53 62 44", "clipped away"},
        {"C0 00 F8 28 44", "IllegalAttribute"},
        {"6B 44", "MissingAttribute"},
    };
    for (const auto& [page, error] : cases)
        EXPECT_THAT(Verdict("", page), HasSubstr(error)) << page;

    for (const char* pjl : {"@PJL JOB NAME=\"a\"b\"\n", "@PJL JOB NAME=\"a\n\"\n", "@PJL \x1B\n"}) {
        EXPECT_THAT(Verdict(pjl, "44"), HasSubstr("malformed")) << pjl;
    }
}

}  // namespace
}  // namespace test
