#pragma once

#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zorvik::fuzz {

// Stops the run when an invariant does not hold; libFuzzer keeps the input as a crash. The
// message also goes where the sanitizers report, which stays open when a target's own output
// is silenced (-close_fd_mask).
inline void require(bool holds, const char* invariant) {
    if (holds)
        return;
    std::string message = std::string("invariant broken: ") + invariant;
    std::fprintf(stderr, "%s\n", message.c_str());
    __sanitizer_report_error_summary(message.c_str());
    std::abort();
}

// The input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process under the system's temporary folder, made on first use and removed
// with everything in it when the process ends normally.
inline const std::filesystem::path& processFolder() {
    // Never destroyed, so that the removal at exit still finds it.
    static const std::filesystem::path* folder = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "zorvik-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        auto* made = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(processFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

// Replaces the file at `path` by `bytes`.
inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(out.good(), "the input can be written to a file");
}

}  // namespace zorvik::fuzz
