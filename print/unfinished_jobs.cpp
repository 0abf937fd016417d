#include "print/unfinished_jobs.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "jobs/cp1252.h"
#include "platform/drive_c.h"
#include "platform/process.h"
#include "print/delivery_tracker.h"
#include "print/print_history.h"

namespace zorvik {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRecordFolder = "C:\\ZORVIK\\en_curso";
// A job created this long before its note was written still counts as the note's.
constexpr long long kClockSlackSeconds = 2;

fs::path recordFolder() {
    try {
        return platform::mapDriveCPath(kRecordFolder);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

long long secondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A field of a note, and the tab that ends it: tabs, line ends and backslashes written as \t,
// \n, \r and \\. A note is written twice for every job, so the plain runs go in whole.
void appendField(std::string& note, std::string_view field, char end = '\t') {
    while (!field.empty()) {
        // The first byte to escape: each looked for on its own, as memchr does it fastest.
        std::size_t special = field.size();
        for (char c : {'\\', '\t', '\n', '\r'})
            special = std::min(special, field.substr(0, special).find(c));
        note.append(field.substr(0, special));
        if (special == field.size())
            break;
        char c = field[special];
        note += '\\';
        note += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c;
        field.remove_prefix(special + 1);
    }
    note += end;
}

std::string unescaped(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        char next = field[++i];
        text += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return text;
}

bool isNumber(const std::string& text, std::size_t longest) {
    return !text.empty() && text.size() <= longest &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

struct Note {
    std::string server;
    std::string jobName;
    long long startedAt = 0;
    TakenJob job;  // its printer, folder, file, record, title, and jobId once known
};

constexpr std::size_t kNoteFields = 10;

// SERVER, JOB NAME, JOB ID, STARTED AT, PRINTER, FOLDER, FILE, RECORD, RECIPE, TITLE; nothing
// from a note that is empty or cut short.
std::optional<Note> readNote(const fs::path& file) {
    std::optional<std::string> text = platform::readNoteFile(file);
    if (!text || text->empty())
        return std::nullopt;
    std::string line = text->substr(0, text->find('\n'));
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(unescaped(std::string_view(line).substr(start, tab - start)));
    fields.push_back(unescaped(std::string_view(line).substr(start)));
    if (fields.size() != kNoteFields || !isNumber(fields[2], 9) || !isNumber(fields[3], 18) ||
        !(fields[7].empty() || isNumber(fields[7], 9)) || !isNumber(fields[8], 2))
        return std::nullopt;
    Note note;
    note.server = fields[0];
    note.job.server = note.server;
    note.jobName = fields[1];
    note.job.jobId = std::stoi(fields[2]);
    note.startedAt = std::stoll(fields[3]);
    note.job.printer = fields[4];
    note.job.folder = fields[5];
    note.job.fileName = fields[6];
    if (!fields[7].empty())
        note.job.record = std::stoul(fields[7]);
    note.job.recipe = static_cast<JobRecipe>(std::stoi(fields[8]));
    note.job.title = fields[9];
    return note;
}

// What became of the job of `note` at the server: it prints (the server holds it whole), or it
// will not (it was cancelled now or before, or never created); nullopt while the server does not
// answer. `cancelled` counts the jobs cancelled.
std::optional<JobFate> settle(const Note& note, platform::Spooler& spooler, int& cancelled) {
    const TakenJob& job = note.job;
    if (job.jobId > 0) {
        std::optional<platform::JobFacts> facts = spooler.jobFacts(job.printer, job.jobId);
        if (spooler.serverProblem())
            return std::nullopt;
        if (facts && facts->complete())
            return JobFate::Prints;
        if (facts && !facts->ended()) {
            if (spooler.cancelJob(job.printer, job.jobId))
                ++cancelled;
            else if (spooler.serverProblem())
                return std::nullopt;
        }
        return JobFate::WillNotPrint;
    }
    // Stopped between creating the job and noting its number: the job, if any, has its name and
    // was created once the note was written; it holds no document, so it never prints.
    std::vector<platform::JobStatus> listed = spooler.jobs(job.printer);
    if (spooler.serverProblem())
        return std::nullopt;
    for (const platform::JobStatus& status : listed) {
        platform::JobFacts facts{status.state, 0};
        if (status.name == note.jobName &&
            status.createdAt >= note.startedAt - kClockSlackSeconds && !facts.ended() &&
            spooler.cancelJob(job.printer, status.id))
            ++cancelled;
    }
    return JobFate::WillNotPrint;
}

}  // namespace

UnfinishedJobRecord::UnfinishedJobRecord() {
    fs::path folder = recordFolder();
    if (!folder.empty())
        note_.emplace(folder / std::to_string(platform::currentProcessId()));
}

void UnfinishedJobRecord::starting(const std::string& server, const std::string& jobName,
                                   const TakenJob& label) {
    if (!note_)
        return;
    server_ = server;
    jobName_ = jobName;
    job_ = label;
    job_.jobId = 0;
    startedAt_ = secondsNow();
    holdsJob_ = true;
    write();
}

void UnfinishedJobRecord::started(int jobId, const std::string& printer) {
    if (!holdsJob_ || jobId <= 0)
        return;
    job_.jobId = jobId;
    job_.printer = printer;
    write();
}

void UnfinishedJobRecord::finished() {
    if (!holdsJob_)
        return;
    note_->clear();
    holdsJob_ = false;
}

std::optional<JobFate> UnfinishedJobRecord::settleInFlight(platform::Spooler& spooler) {
    if (!holdsJob_)
        return JobFate::WillNotPrint;
    int cancelled = 0;
    std::optional<JobFate> fate = settle({server_, jobName_, startedAt_, job_}, spooler, cancelled);
    if (fate == JobFate::WillNotPrint)
        finished();
    return fate;
}

void UnfinishedJobRecord::write() {
    std::string note;
    note.reserve(256 + job_.folder.size() + job_.title.size());
    appendField(note, server_);
    appendField(note, jobName_);
    appendField(note, std::to_string(job_.jobId));
    appendField(note, std::to_string(startedAt_));
    appendField(note, job_.printer);
    appendField(note, job_.folder);
    appendField(note, job_.fileName);
    appendField(note, job_.record ? std::to_string(*job_.record) : "");
    appendField(note, std::to_string(static_cast<int>(job_.recipe)));
    appendField(note, job_.title, '\n');
    note_->write(note);
}

AbandonedJobs settleAbandonedJobs(platform::Spooler& spooler) {
    AbandonedJobs found;
    fs::path folder = recordFolder();
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return found;
    std::string server = spooler.serverAddress();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (!isNumber(name, 9))
            continue;
        int owner = std::stoi(name);
        bool own = owner == platform::currentProcessId();
        // This process's own note is a job that an earlier run of it could not cancel.
        if (!own && platform::processIsRunning(owner))
            continue;
        std::optional<Note> note = readNote(entry.path());
        if (note && note->server != server)
            continue;  // another server's job: its own next run sees to it
        if (note) {
            std::optional<JobFate> fate = settle(*note, spooler, found.cancelled);
            if (!fate)
                continue;  // the server does not answer: the note waits for the next time
            if (*fate == JobFate::Prints)
                found.unlisted.push_back({owner, note->job});
        }
        std::error_code removeError;
        if (own)
            platform::clearNoteFile(entry.path());  // this process's note stays open
        else
            fs::remove(entry.path(), removeError);
    }
    return found;
}

std::vector<std::string> settleAbandonedJobsIntoHistory(platform::Spooler& spooler) {
    std::vector<std::string> messages;
    for (const AbandonedJobs::Unlisted& unlisted : settleAbandonedJobs(spooler).unlisted) {
        recordTakenJob(unlisted.job);
        messages.push_back(unlistedJobMessage(unlisted));
    }
    return messages;
}

std::string unlistedJobMessage(const AbandonedJobs::Unlisted& unlisted) {
    return "La impresión anterior (PID " + std::to_string(unlisted.processId) + ") envió " +
           describeJobFile(unlisted.job) + " a la impresora " + unlisted.job.printer +
           " (trabajo " + std::to_string(unlisted.job.jobId) + "), que no se listó.";
}

}  // namespace zorvik
