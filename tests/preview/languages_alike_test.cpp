// One label written in ZPL, DPL, SBPL and Monarch: a frame, a Code 128, a text and (but in
// Monarch) a QR code at the same places. Each previews alike: every part within a millimetre
// (8 dots) of where ZPL puts it.
#include <span>

#include <gtest/gtest.h>

#include "preview/job_renderer.h"
#include "preview/scene_painter.h"
#include "tests/preview/picture_checks.h"

namespace zorvik::preview {
namespace {

using testing::inkBox;

const char* kZpl =
    "^XA^PW812^LL406\r\n^FO0,0^GB812,406,4^FS\r\n^FO40,40^BY2^BCN,100,N^FD12345678^FS\r\n"
    "^FO40,200^A0N,30,30^FDPRECIO^FS\r\n^FO500,40^BQN,2,4^FDQA,SKU-1^FS\r\n^XZ\r\n";

// Hundredths of an inch up from the lower left corner of a 2 in label.
const char* kDpl =
    "\002L\r\nD11\r\n1X1100000000000b0400020000020002\r\n1e220490132002012345678\r\n"
    "1911S0100880020"
    "00300030PRECIO\r\n1W1d4400001400246SKU-1\r\nE\r\n";

const char* kSbpl =
    "\033"
    "A\033"
    "A104060812\r\n\033H0000\033V0000\033FW0404V0406H0812\r\n"
    "\033H0040\033V0040\033"
    "BG02100>H12345678\r\n\033H0040\033V0200\033L0101\033XMPRECIO\r\n"
    "\033H0500\033V0040\033"
    "2D30,M,04,1,0\033"
    "DN0005,SKU-1\r\n\033Z\r\n";

// Dots up from the lower left corner of a 406-dot label; no QR code.
const char* kMonarch =
    "{F,1,A,R,G,406,812,\"IGUAL\" |\r\nQ,0,0,406,812,4,\"\" |\r\n"
    "B,1,20,V,266,40,8,2,100,8,L,0 |\r\nC,176,40,0,1,2,2,B,L,0,0,\"PRECIO\",0 |\r\n}\r\n"
    "{B,1,N,1 |\r\n1,\"12345678\" |\r\n}\r\n";

QImage picture(PrinterLanguage language, const char* job) {
    std::optional<JobPicture> drawn = renderJob(language, job);
    EXPECT_TRUE(drawn && drawn->notDrawn.empty());
    return drawn && !drawn->labels.empty() ? labelImage(drawn->labels.front()) : QImage();
}

TEST(LanguagesAlike, EveryPartWithinAMillimetreOfTheZplLabel) {
    QImage zpl = picture(PrinterLanguage::Zebra, kZpl);
    const QRect kParts[] = {QRect(10, 10, 460, 170), QRect(10, 185, 460, 100),
                            QRect(480, 10, 300, 170)};
    struct Version {
        PrinterLanguage language;
        const char* job;
        std::size_t parts;
    };
    for (auto [language, job, parts] :
         {Version{PrinterLanguage::Datamax, kDpl, 3}, Version{PrinterLanguage::Sato, kSbpl, 3},
          Version{PrinterLanguage::Monarch, kMonarch, 2}}) {
        QImage other = picture(language, job);
        ASSERT_FALSE(other.isNull());
        for (const QRect& part : std::span(kParts, parts)) {
            QRect expected = inkBox(zpl, part);
            QRect found = inkBox(other, part);
            ASSERT_FALSE(found.isEmpty()) << job;
            EXPECT_NEAR(found.left(), expected.left(), 8) << job;
            EXPECT_NEAR(found.top(), expected.top(), 8) << job;
            EXPECT_NEAR(found.bottom(), expected.bottom(), 8) << job;
        }
        // The frame along the label's edges.
        EXPECT_NEAR(inkBox(other).width(), inkBox(zpl).width(), 8) << job;
        EXPECT_NEAR(inkBox(other).height(), inkBox(zpl).height(), 8) << job;
    }
}

}  // namespace
}  // namespace zorvik::preview
