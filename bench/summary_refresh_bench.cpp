// Selecting every file of a large job folder: the summary refresh against the least work that
// any refresh must do, reading the first three lines of each file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jobs/job_folder.h"
#include "session/browsing.h"

namespace {
namespace fs = std::filesystem;

constexpr int kFiles = 10000;

// A job folder of kFiles job files; each file's printer data is padded to `fileSize` bytes
// (as a sparse file, so large folders cost no disk space).
class JobFolder {
  public:
    explicit JobFolder(off_t fileSize) {
        std::string pattern = (fs::temp_directory_path() / "zorvik-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::ofstream(path_ / "JOB.lsf", std::ios::binary)
            << "0042\r\n2\r\n3\r\n4\r\nACME\r\nConfirm:   1234567890\r\n"
               "Etiquetas: 100\r\nFecha:     12/12/2026\r\nZEBRA\r\n^PQ\r\n";
        for (int i = 0; i < kFiles; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "E%05d.%03d", i, i % 1000);
            fs::path file = path_ / name;
            {
                std::ofstream out(file, std::ios::binary);
                out << static_cast<char>('A' + i % 5) << i << "\r\n"
                    << (i % 90 + 1) << "\r\nSKU 7501" << i << "\r\n^XA\r\n^FO50,50^BCN,80^FD" << i
                    << "^FS\r\n^PQ1\r\n^XZ\r\n";
            }
            if (fileSize > 0)
                fs::resize_file(file, fileSize);
        }
    }
    ~JobFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

const JobFolder& smallFiles() {
    static JobFolder folder(0);
    return folder;
}

const JobFolder& largeFiles() {
    static JobFolder folder(1 << 20);
    return folder;
}

// The first three lines of a file, read as tightly as the system allows.
std::string firstThreeLines(const fs::path& file) {
    char buffer[4096];
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    const char* end = buffer;
    for (int line = 0; line < 3 && end < buffer + count; ++line) {
        const void* lineEnd = std::memchr(end, '\n', buffer + count - end);
        end = lineEnd ? static_cast<const char*>(lineEnd) + 1 : buffer + count;
    }
    return std::string(static_cast<const char*>(buffer), end);
}

void BM_ReadFirstThreeLines(benchmark::State& state) {
    std::vector<std::string> names = zorvik::listJobFiles(smallFiles().path());
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& name : names)
            bytes += firstThreeLines(smallFiles().path() / name).size();
        benchmark::DoNotOptimize(bytes);
    }
}

void refreshEveryFile(benchmark::State& state, const JobFolder& folder) {
    zorvik::MainState main;
    zorvik::openFolder(main, folder.path());
    main.folder.jobFiles.selected.assign(main.folder.jobFiles.names.size(), true);
    for (auto _ : state) {
        zorvik::refreshSummary(main);
        benchmark::DoNotOptimize(main.summary.size());
    }
    state.counters["lines"] = static_cast<double>(main.summary.size());
}

void BM_SummaryRefresh(benchmark::State& state) {
    refreshEveryFile(state, smallFiles());
}

void BM_SummaryRefreshOneMiBFiles(benchmark::State& state) {
    refreshEveryFile(state, largeFiles());
}

}  // namespace

BENCHMARK(BM_ReadFirstThreeLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryRefreshOneMiBFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
