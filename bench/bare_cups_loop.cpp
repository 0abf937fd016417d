// The floor for the print benchmark: the same raw jobs submitted by a bare libcups loop, with
// nothing around it (no file reading beyond the bytes, no work files, no pause).
//
//   bare_cups_loop QUEUE FILE...
//
// Prints the seconds it took to submit every file as one raw job.
#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool submit(cups_dest_t* dest, cups_dinfo_t* info, const std::string& title,
            const std::string& bytes) {
    int jobId = 0;
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &jobId, title.c_str(), 0, nullptr) !=
        IPP_STATUS_OK) {
        return false;
    }
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, jobId, title.c_str(), CUPS_FORMAT_RAW,
                              0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
        return false;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) !=
        HTTP_STATUS_CONTINUE) {
        return false;
    }
    return cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info) == IPP_STATUS_OK;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: bare_cups_loop QUEUE FILE...\n";
        return 2;
    }
    std::vector<std::string> contents;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto start = std::chrono::steady_clock::now();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, argv[1], nullptr);
    if (!dest) {
        std::cerr << "no queue " << argv[1] << ": " << cupsLastErrorString() << "\n";
        return 1;
    }
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (!submit(dest, info, "bare " + std::to_string(i), contents[i] + "\f")) {
            std::cerr << "job " << i << " refused: " << cupsLastErrorString() << "\n";
            return 1;
        }
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
    std::printf("%.3f\n", seconds);
    return 0;
}
