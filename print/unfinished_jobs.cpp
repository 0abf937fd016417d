#include "print/unfinished_jobs.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/drive_c.h"
#include "platform/process.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordFolder = "C:\\ZORVIK\\en_curso";

fs::path recordFolder() {
    try {
        return platform::mapDriveCPath(kRecordFolder);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

struct RecordedJob {
    std::string server;
    std::string printer;
    int id = 0;
};

// SERVER<TAB>PRINTER<TAB>JOB-ID; nothing from a file cut short by a kill.
std::optional<RecordedJob> readRecord(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    std::istringstream fields(line);
    RecordedJob job;
    std::string id;
    if (!std::getline(fields, job.server, '\t') || !std::getline(fields, job.printer, '\t') ||
        !std::getline(fields, id) || id.empty() ||
        id.find_first_not_of("0123456789") != std::string::npos || id.size() > 9)
        return std::nullopt;
    job.id = std::stoi(id);
    return job;
}

}  // namespace

UnfinishedJobRecord::UnfinishedJobRecord() {
    fs::path folder = recordFolder();
    if (!folder.empty())
        note_.emplace(folder / std::to_string(platform::currentProcessId()));
}

void UnfinishedJobRecord::started(const std::string& server, const std::string& printer,
                                  int jobId) {
    if (!note_ || jobId <= 0)
        return;
    note_->write(server + '\t' + printer + '\t' + std::to_string(jobId) + '\n');
    holdsJob_ = true;
}

void UnfinishedJobRecord::finished() {
    if (!holdsJob_)
        return;
    note_->clear();
    holdsJob_ = false;
}

int cancelAbandonedJobs(platform::Spooler& spooler) {
    fs::path folder = recordFolder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return 0;
    int cancelled = 0;
    std::string server = spooler.serverAddress();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos ||
            name.size() > 9)
            continue;
        int owner = std::stoi(name);
        // This process's own record is a job that an earlier run of it could not cancel.
        if (owner != platform::currentProcessId() && platform::processIsRunning(owner))
            continue;
        std::optional<RecordedJob> job = readRecord(entry.path());
        if (job && job->server != server)
            continue;  // another server's job: its own next run sees to it
        if (job && spooler.cancelJob(job->printer, job->id))
            ++cancelled;
        std::error_code removeError;
        if (owner == platform::currentProcessId())
            fs::resize_file(entry.path(), 0, removeError);  // this process's note stays open
        else
            fs::remove(entry.path(), removeError);
    }
    return cancelled;
}

}  // namespace zorvik
