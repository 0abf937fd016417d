/*
 * Holds the small work-file texts of each job in waiting_ until the next write, writeNow, flush or
 * putOnDisk. write drops any waiting file that the new job replaces, so a name is written only
 * with its last text. Larger texts are written at once. written_ tells putOnDisk whether anything
 * needs syncing.
 */
#include "print/work_file_writer.h"

#include <algorithm>
#include <utility>

#include "print/work_files.h"

namespace zorvik {

namespace {
// A larger work file is written at once: the run keeps no copy of a large job's text.
constexpr std::size_t kLargestWaitingFile = 64 * 1024;
}  // namespace

void WorkFileWriter::write(const LabelJob& job) {
    writeWaitingExceptThoseOf(&job);
    for (const WorkFile& file : job.workFiles) {
        std::string_view text = job.textOf(file);
        if (text.size() > kLargestWaitingFile)
            writeFile(file.windowsPath, text);
        else
            waiting_.push_back({file.windowsPath, std::string(text)});
    }
}

void WorkFileWriter::writeNow(const LabelJob& job) {
    flush();
    for (const WorkFile& file : job.workFiles)
        writeFile(file.windowsPath, job.textOf(file));
}

void WorkFileWriter::flush() {
    writeWaitingExceptThoseOf(nullptr);
}

void WorkFileWriter::putOnDisk() {
    flush();
    // Resetting written_ means a second putOnDisk with nothing new written skips the sync.
    if (std::exchange(written_, false))
        putWorkFilesOnDisk();
}

void WorkFileWriter::writeWaitingExceptThoseOf(const LabelJob* next) {
    // Moving out and then clearing leaves waiting_ empty, in a known state, before any file is
    // written.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Waiting& file : waiting) {
        bool replaced =
            next != nullptr &&
            std::any_of(next->workFiles.begin(), next->workFiles.end(), [&](const WorkFile& later) {
                return later.windowsPath == file.windowsPath;
            });
        if (!replaced)
            writeFile(file.windowsPath, file.text);
    }
}

void WorkFileWriter::writeFile(const std::string& windowsPath, std::string_view text) {
    writeWorkFile(windowsPath, text, platform::FileSync::Later);
    written_ = true;
}

}  // namespace zorvik
