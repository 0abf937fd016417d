// Loading a distribution file as choosing it in the view does, until its element list can show
// (its table of 5,000 records, and the element lines that the window's list draws at once),
// against the floor of reading the same file's lines once.
//
//   build/bench/distribution_load_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "distribution/file_loading.h"
#include "distribution/view_states.h"
#include "jobs/file_mask.h"
#include "jobs/folder_browser.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 5000;
constexpr int kStores = 40;
// The window's element list is 130 pixels high: fewer rows than this show at once. With rows of
// one height the list also asks for its last row, to size them all.
constexpr std::size_t kRowsDrawn = 10;

// A folder with one distribution file of kRecords records: a store code and a quantity each.
class DistributionFolder {
  public:
    DistributionFolder()
        : path_(fs::temp_directory_path() / ("zorvik-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
        std::ofstream file(path_ / "D001.001", std::ios::binary);
        file << "A\r\n0001\r\nSKU-1\r\n07,11\r\n";
        for (int r = 0; r < kRecords; ++r) {
            char values[32];
            std::snprintf(values, sizeof values, "%s%03d,%d", r == 0 ? "" : ",", r % kStores + 1,
                          r % 97 + 1);
            file << values;
        }
        file << "\r\n00\x1b"
                "A\r\n03:ESTILO 1\r\n04^FDX\r\n07\x1bSSUC:\r\n11\x1bQ\r\n00\x1bZ\r\n";
    }
    ~DistributionFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

const DistributionFolder& folder() {
    static DistributionFolder made;
    return made;
}

void BM_ReadTheFileOnce(benchmark::State& state) {
    for (auto _ : state) {
        zorvik::Lines lines = zorvik::readLines(folder().path() / "D001.001");
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_LoadTheDistributionFile(benchmark::State& state) {
    zorvik::DistributionView view;
    zorvik::SummaryList summary;
    zorvik::pointFileList(view.files, folder().path(), zorvik::kJobFileMask);
    zorvik::openDistributionView(view);
    for (auto _ : state) {
        zorvik::loadDistributionFile(view, summary, 0);
        for (std::size_t row = 0; row < kRowsDrawn; ++row)
            benchmark::DoNotOptimize(view.elements[row]);
        benchmark::DoNotOptimize(view.elements.back());
    }
    state.counters["elements"] = static_cast<double>(view.elements.size());
}

BENCHMARK(BM_ReadTheFileOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTheDistributionFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
