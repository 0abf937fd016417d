// Data-file assembly against its floor: a data file of 100,000 records (20 fields, 30 body
// lines) made into one label job per record by the selected-files pass, drained without sending
// (each job handed back once done, as the print session does), against reading the same file and
// writing its bytes once, both in FOLDER (default: the system's temporary folder). On a disk's
// file system the floor's write leaves block allocation and write-back to the kernel's threads,
// outside the CPU time measured; /dev/shm counts the whole cost of the write. Prints the
// records per second of each, their ratio, and the peak heap of the assembly against the file's
// size.
//
//   data_file_assembly_bench [RECORDS [FOLDER]]      (default 100000)
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jobs/folder_browser.h"
#include "orders/selected_files_pass.h"
#include "tests/support/heap_counter.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFields = 20;
constexpr int kBodyLines = 30;
constexpr int kRepetitions = 7;

// The two-character code of a field: F0 to F9, then G0 to G9.
std::string fieldCode(int field) {
    return {static_cast<char>('F' + field / 10), static_cast<char>('0' + field % 10)};
}

// Values of 6 to 10 characters; a body of ZPL lines, two thirds of them filled from a field.
std::string dataFile(int records) {
    std::string file = "A\r\n0001\r\nOC 4500816\r\n";
    for (int field = 0; field < kFields; ++field)
        file += (field > 0 ? "," : "") + fieldCode(field);
    file += "\r\n";
    char value[32];
    for (int record = 0; record < records; ++record) {
        for (int field = 0; field < kFields; ++field) {
            std::snprintf(value, sizeof value, "%s%0*d", record + field > 0 ? "," : "",
                          6 + field % 5, record * kFields + field);
            file += value;
        }
    }
    file += "\r\n00ETIQUETA\r\n";
    for (int line = 1; line < kBodyLines; ++line) {
        std::string position = "^FO50," + std::to_string(line * 20) + "^A0N,30,30^FD";
        file += line % 3 == 0 ? "00" + position + "TEXTO FIJO^FS\r\n"
                              : fieldCode(line % kFields) + position + "\r\n";
    }
    return file;
}

// Wall-clock and CPU seconds. The machine may be shared: the CPU time of this process is what
// the work itself costs, the wall clock adds what other programs took meanwhile.
struct Times {
    double wall = 0;
    double cpu = 0;
};

double cpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class Stopwatch {
  public:
    Times elapsed() const {
        return {std::chrono::duration<double>(Clock::now() - wall_).count(), cpuSeconds() - cpu_};
    }

  private:
    Clock::time_point wall_ = Clock::now();
    double cpu_ = cpuSeconds();
};

// The least of several runs, each measure on its own.
Times least(const std::vector<Times>& runs) {
    Times best = runs.front();
    for (const Times& run : runs) {
        best.wall = std::min(best.wall, run.wall);
        best.cpu = std::min(best.cpu, run.cpu);
    }
    return best;
}

// Reads the whole file and writes `size` bytes of it (over again where it is shorter) to `copy`.
// With the file's own size: the least that any assembly must do.
Times floorTimes(const fs::path& file, const fs::path& copy, std::size_t size) {
    Stopwatch stopwatch;
    std::string bytes(fs::file_size(file), '\0');
    int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t count = ::read(in, bytes.data() + got, bytes.size() - got);
        if (count <= 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    ::close(in);
    int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t put = 0;
    while (put < size && got > 0) {
        std::size_t from = put % got;
        ssize_t count = ::write(out, bytes.data() + from, std::min(got - from, size - put));
        if (count <= 0)
            break;
        put += static_cast<std::size_t>(count);
    }
    ::close(out);
    return stopwatch.elapsed();
}

struct Assembly {
    Times all;
    Times toFirstLabel;          // reading and preparing the file, and the first label
    std::size_t labelBytes = 0;  // what the labels send
};

// Drains the selected-files pass over the file; counts the labels.
Assembly assemble(const zorvik::FolderFiles& folder, std::size_t& labels) {
    zorvik::ControlFileView control;
    zorvik::PrintOptions printOptions;
    zorvik::LabelOptions options = {false, "", false, zorvik::PrinterLanguage::Zebra};
    Stopwatch stopwatch;
    zorvik::SelectedFilesPassJobs pass(folder, control, printOptions, options, "",
                                       zorvik::SerialPortHandOff({}));
    Assembly assembly;
    labels = 0;
    while (std::optional<zorvik::LabelJob> job = pass.next()) {
        if (++labels == 1)
            assembly.toFirstLabel = stopwatch.elapsed();
        assembly.labelBytes += job->sentText().size();
        pass.giveBack(std::move(*job));
    }
    assembly.all = stopwatch.elapsed();
    return assembly;
}

}  // namespace

int main(int argc, char** argv) {
    int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    fs::path temporary = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path();
    std::string pattern = (temporary / "zorvik-bench-XXXXXX").string();
    fs::path folder = ::mkdtemp(pattern.data());
    fs::path file = folder / "DATOS.001";
    { std::ofstream(file, std::ios::binary) << dataFile(records); }
    std::size_t fileSize = fs::file_size(file);
    zorvik::FolderFiles files;
    zorvik::enterFolder(files, folder);
    files.jobFiles.selected.assign(files.jobFiles.names.size(), true);

    std::vector<Times> floors;
    std::vector<Times> labelFloors;
    std::vector<Times> assemblies;
    std::vector<Times> preparations;
    std::size_t labels = 0;
    std::size_t labelBytes = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        floors.push_back(floorTimes(file, folder / "copy.bin", fileSize));
        Assembly assembly = assemble(files, labels);
        assemblies.push_back(assembly.all);
        preparations.push_back(assembly.toFirstLabel);
        labelBytes = assembly.labelBytes;
    }
    for (int i = 0; i < kRepetitions; ++i)
        labelFloors.push_back(floorTimes(file, folder / "copy.bin", labelBytes));
    zorvik::testing::startCountingHeap();
    assemble(files, labels);
    zorvik::testing::stopCountingHeap();
    long peak = zorvik::testing::heapPeak();
    fs::remove_all(folder);
    if (labels != static_cast<std::size_t>(records)) {
        std::fprintf(stderr, "made %zu labels of %d records\n", labels, records);
        return 1;
    }
    Times floor = least(floors);
    Times labelFloor = least(labelFloors);
    Times assembly = least(assemblies);
    Times preparation = least(preparations);
    std::printf("data file: %d records, %d fields, %d body lines, %.1f MB (least of %d runs)\n",
                records, kFields, kBodyLines, static_cast<double>(fileSize) / 1e6, kRepetitions);
    std::printf("%-46s %9s %9s %14s\n", "", "wall ms", "CPU ms", "records/s CPU");
    std::printf("%-46s %9.1f %9.1f %14.0f\n", "floor (read the file, write its bytes once)",
                floor.wall * 1e3, floor.cpu * 1e3, records / floor.cpu);
    std::printf("%-46s %9.1f %9.1f %14.0f\n", "assembly (one label job per record)",
                assembly.wall * 1e3, assembly.cpu * 1e3, records / assembly.cpu);
    std::printf("%-46s %9.1f %9.1f\n", "  of which reading and preparing the file",
                preparation.wall * 1e3, preparation.cpu * 1e3);
    std::printf("%-46s %9.1f %9.1f\n", "for scale: read the file, write the labels' bytes",
                labelFloor.wall * 1e3, labelFloor.cpu * 1e3);
    std::printf("  (the labels send %.1f MB, %.1f x the file)\n",
                static_cast<double>(labelBytes) / 1e6,
                static_cast<double>(labelBytes) / static_cast<double>(fileSize));
    std::printf("assembly / floor = %.2f (CPU time), %.2f (wall clock)\n", assembly.cpu / floor.cpu,
                assembly.wall / floor.wall);
    std::printf("peak heap of the assembly: %.1f MB = %.2f x the file size\n",
                static_cast<double>(peak) / 1e6,
                static_cast<double>(peak) / static_cast<double>(fileSize));
    return 0;
}
