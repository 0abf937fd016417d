// Previewing 1,000 typical 4 x 6 in labels (text, a Code 128, a QR code, boxes) from their ZPL
// to a PNG each, against the floor of making a blank PNG of the same size. The two run in turns,
// ROUNDS rounds (default 3); the median ratio is printed. PNGs are encoded in memory, so that the
// disk takes no part.
//
//   build/bench/preview_bench [LABELS [ROUNDS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>

#include "preview/label_font.h"
#include "preview/scene_painter.h"
#include "preview/zpl_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// A shipping label of 4 x 6 in at 8 dots/mm; `n` makes each one's data its own.
std::string typicalLabel(int n) {
    std::string number = std::to_string(750104421 + n);
    return "^XA^PW812^LL1218^CI28"
           "^FO20,20^GB772,1178,4^FS"
           "^FO40,40^A0N,60,50^FDALMACENES DEL NORTE^FS"
           "^FO40,110^A0N,36,30^FDAv. Constitución 1250, Monterrey, N.L.^FS"
           "^FO20,170^GB772,0,3^FS"
           "^FO40,200^A0N,50,40^FDCAMISA POLO AZUL MARINO^FS"
           "^FO40,260^A0N,40,34^FDTALLA 32   COLOR 410^FS"
           "^FO40,330^BY3^BCN,160,Y,N^FD" +
           number +
           "^FS"
           "^FO40,560^BQN,2,8^FDQA,https://zorvik.example/p/" +
           number +
           "^FS"
           "^FO480,600^GB280,140,140^FS^FO500,630^FR^A0N,90,70^FD$199^FS"
           "^FO480,780^GB280,200,6,B,4^FS^FO500,820^A0N,40,34^FDPEDIDO^FS"
           "^FO500,880^A0N,60,50^FD4500816^FS"
           "^FO40,1040^A0N,30,26^FDHecho en México - " +
           number + "^FS^PQ1^XZ";
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

double previewSeconds(const std::vector<std::string>& labels, std::size_t& bytes) {
    auto start = Clock::now();
    for (const std::string& zpl : labels) {
        zorvik::preview::JobPicture picture = zorvik::preview::renderZpl(zpl);
        bytes +=
            png(zorvik::preview::monochrome(zorvik::preview::labelImage(picture.labels.front())))
                .size();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double blankSeconds(std::size_t count, std::size_t& bytes) {
    auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        QImage blank(812, 1218, QImage::Format_Mono);
        blank.fill(1);
        bytes += png(blank).size();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    zorvik::preview::GuiForText gui;
    std::vector<std::string> labels;
    for (int n = 0; n < count; ++n)
        labels.push_back(typicalLabel(n));
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        std::size_t previewBytes = 0;
        std::size_t blankBytes = 0;
        double preview = previewSeconds(labels, previewBytes);
        double blank = blankSeconds(labels.size(), blankBytes);
        ratios.push_back(preview / blank);
        std::printf("round %d: preview %.2f ms/label, blank PNG %.2f ms/label, ratio %.2f\n", round,
                    1000 * preview / count, 1000 * blank / count, preview / blank);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio to a blank PNG: %.2f (target at most 3)\n",
                ratios[ratios.size() / 2]);
    return 0;
}
