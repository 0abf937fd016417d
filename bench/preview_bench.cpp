// Previewing 1,000 typical 4 x 6 in labels (text, a Code 128, a QR code, boxes) from their ZPL,
// DPL and SBPL to a PNG each, against the floor of making a blank PNG of the same size. The
// previews and the blank PNGs take turns every 20 labels, ROUNDS rounds (default 3) of each
// language; the median ratio of each language is printed. PNGs are encoded in memory, so that
// the disk takes no part.
//
//   build/bench/preview_bench [LABELS [ROUNDS [zpl|dpl|sbpl]...]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "preview/job_renderer.h"
#include "preview/label_font.h"
#include "preview/monochrome_png.h"
#include "preview/scene_painter.h"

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

// The same label in DPL: rows count up from the bottom, in hundredths of an inch.
std::string typicalDplLabel(int n) {
    std::string number = std::to_string(750104421 + n);
    return "\002L\r\nD11\r\n"
           "1X1100000100010b0380057800020002\r\n"
           "191102405400020ALMACENES DEL NORTE\r\n"
           "191101405100020Av. Constitucion 1250, Monterrey, N.L.\r\n"
           "1X1100005100010L380002\r\n"
           "191102004700020CAMISA POLO AZUL MARINO\r\n"
           "191101604400020TALLA 32   COLOR 410\r\n"
           "1E3308003400020" +
           number +
           "\r\n"
           "1W1d8800000800020https://zorvik.example/p/" +
           number +
           "\r\n"
           "1X1100002300236b0140007000350035\r\nA5\r\n191104002400246$199\r\nA2\r\n"
           "1X1100000850236B140100003003\r\n191101601300246PEDIDO\r\n"
           "191102401000246 4500816\r\n"
           "191101200300020Hecho en Mexico - " +
           number + "\r\nQ0001\r\nE\r\n";
}

// The same label in SBPL: dots from the top left corner.
std::string typicalSbplLabel(int n) {
    std::string number = std::to_string(750104421 + n);
    return "\033"
           "A\033"
           "A112180812\r\n"
           "\033H0020\033V0020\033FW0404V1178H0772\r\n"
           "\033H0040\033V0040\033L0202\033XSALMACENES DEL NORTE\r\n"
           "\033H0040\033V0110\033L0101\033SAv. Constitucion 1250, Monterrey, N.L.\r\n"
           "\033H0020\033V0170\033FW03H0772\r\n"
           "\033H0040\033V0200\033L0202\033XSCAMISA POLO AZUL MARINO\r\n"
           "\033H0040\033V0260\033L0101\033XMTALLA 32   COLOR 410\r\n"
           "\033H0040\033V0330\033"
           "DG03160>G" +
           number +
           "\r\n"
           "\033H0040\033V0560\033"
           "2D30,M,08,1,0\033"
           "DN0040,https://zorvik.example/p/" +
           number +
           "\r\n"
           "\033H0480\033V0600\033FW7070V0140H0280\r\n"
           "\033H0480\033V0780\033FW0606V0200H0280\r\n"
           "\033H0500\033V0820\033XMPEDIDO\r\n"
           "\033H0500\033V0880\033L0202\033XM4500816\r\n"
           "\033H0040\033V1040\033SHecho en Mexico - " +
           number + "\r\n\033Q1\r\n\033Z\r\n";
}

// Both the preview and the blank picture go through the writer of `zorvik preview`.
QByteArray png(const QImage& image) {
    return zorvik::preview::monochromePng(image).value_or(QByteArray());
}

// Labels [first, last) previewed to PNGs.
double previewSeconds(zorvik::PrinterLanguage language, const std::vector<std::string>& labels,
                      std::size_t first, std::size_t last, std::size_t& bytes) {
    auto start = Clock::now();
    for (std::size_t i = first; i < last; ++i) {
        zorvik::preview::JobPicture picture = *zorvik::preview::renderJob(language, labels[i]);
        bytes += png(zorvik::preview::labelImage(picture.labels.front())).size();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double blankSeconds(std::size_t count, QSize size, std::size_t& bytes) {
    auto start = Clock::now();
    for (std::size_t i = 0; i < count; ++i) {
        QImage blank(size, QImage::Format_Mono);
        blank.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        blank.fill(0);
        bytes += png(blank).size();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The labels previewed and as many blank PNGs made, taking turns every few labels so that both
// meet the same load of a shared machine: the seconds of each.
std::pair<double, double> sideBySide(zorvik::PrinterLanguage language,
                                     const std::vector<std::string>& labels, QSize size) {
    constexpr std::size_t kTurn = 20;
    double preview = 0;
    double blank = 0;
    std::size_t bytes = 0;
    for (std::size_t first = 0; first < labels.size(); first += kTurn) {
        std::size_t last = std::min(labels.size(), first + kTurn);
        preview += previewSeconds(language, labels, first, last, bytes);
        blank += blankSeconds(last - first, size, bytes);
    }
    return {preview, blank};
}

struct LanguageSet {
    const char* name;
    zorvik::PrinterLanguage language;
    std::string (*make)(int);
};

constexpr LanguageSet kLanguages[] = {
    {"zpl", zorvik::PrinterLanguage::Zebra, typicalLabel},
    {"dpl", zorvik::PrinterLanguage::Datamax, typicalDplLabel},
    {"sbpl", zorvik::PrinterLanguage::Sato, typicalSbplLabel},
};

struct LanguageRun {
    const LanguageSet* set;
    std::vector<std::string> labels;
    QSize size;
    std::vector<double> ratios;
};

LanguageRun prepare(const LanguageSet& set, int count) {
    LanguageRun run{&set, {}, {}, {}};
    for (int n = 0; n < count; ++n)
        run.labels.push_back(set.make(n));
    const zorvik::preview::LabelScene first =
        zorvik::preview::renderJob(set.language, run.labels.front())->labels.front();
    run.size = QSize(first.width, first.height);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    zorvik::preview::GuiForText gui;
    std::vector<LanguageRun> runs;
    for (const LanguageSet& set : kLanguages) {
        bool asked = argc <= 3 || std::any_of(argv + 3, argv + argc, [&](const char* name) {
                         return std::string(name) == set.name;
                     });
        if (asked)
            runs.push_back(prepare(set, count));
    }
    for (int round = 1; round <= rounds; ++round) {
        for (LanguageRun& run : runs) {
            auto [preview, blank] = sideBySide(run.set->language, run.labels, run.size);
            run.ratios.push_back(preview / blank);
            std::printf(
                "round %d %-4s: preview %.3f ms/label, blank PNG %.3f ms/label, ratio %.2f\n",
                round, run.set->name, 1000 * preview / count, 1000 * blank / count,
                preview / blank);
        }
    }
    for (LanguageRun& run : runs) {
        std::sort(run.ratios.begin(), run.ratios.end());
        std::printf("%s: median ratio to a blank PNG: %.2f (target at most 3)\n", run.set->name,
                    run.ratios[run.ratios.size() / 2]);
    }
    return 0;
}
