#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jobs/taken_job.h"
#include "jobs/text_lines.h"

namespace zorvik {

// What a work file holds: text of its own, or its job's text (whole, or the part that is sent),
// which is then not copied.
enum class WorkFileText { Own, WholeJob, SentPart };

// A work file that a job leaves on drive C for the operator to inspect.
struct WorkFile {
    std::string windowsPath;  // "C:\LIST.txt"
    std::string text;         // its lines, each followed by CR LF, when it holds text of its own
    WorkFileText holds = WorkFileText::Own;
};

// The work file that holds `lines`.
WorkFile workFileOf(std::string windowsPath, const Lines& lines);

// The document title of a job file's jobs: "Archivo Seleccionado " + a summary line.
std::string selectedFileTitle(const std::string& summaryLine);

// One label job, as a print run produces it and the print session sends it.
struct LabelJob {
    std::string fileName;               // the job file it comes from, by its real name
    std::optional<std::size_t> record;  // the record of a data file, from 1
    JobRecipe recipe = JobRecipe::Unrepeatable;
    std::string title;         // the spooler's document title (8-bit job text)
    std::string text;          // the job's bytes; the session adds the form feed
    std::size_t sentFrom = 0;  // what goes to the printer of `text` starts here
    // Written, in order, once the spooler took the job (before it, for a job sent instead).
    std::vector<WorkFile> workFiles;
    std::string labelChangeBefore;  // asked for before sending
    std::string labelChangeAfter;   // asked for once the job has been sent, when not empty
    bool unselectsFile = false;     // the file leaves the job-file selection once sent
    bool dropsSummaryLine = false;  // the file's summary line goes once the job is sent
    bool endsFile = true;           // the last job of its file
    // The session holds the job back until then, keeping the operator's window alive.
    std::chrono::steady_clock::time_point notBefore{};
    // For a job that reaches the printer some other way than the spooler: called once the work
    // files are written, in place of sending `text`.
    // Throws RunTimeError when the job did not reach the printer.
    std::function<void()> sendInstead;
    // The port that sendInstead hands the label to, listed in place of a job id; empty for a job
    // that only prepares another.
    std::string port;

    // The bytes that go to the printer.
    std::string_view sentText() const { return std::string_view(text).substr(sentFrom); }
    // What the work file `file` of this job holds.
    std::string_view textOf(const WorkFile& file) const;
};

// A print run, as the session sees it: the jobs to send, one at a time.
class LabelJobSource {
  public:
    virtual ~LabelJobSource() = default;
    // The next job; nullopt when the run has nothing more to send. Throws RunTimeError when a
    // file cannot be read or makes no sense; the jobs sent before stay sent.
    virtual std::optional<LabelJob> next() = 0;
    // The files still to send, the one of the job last produced included until it is sent.
    virtual std::size_t filesLeft() const = 0;
    // The session sent `job`, the job that next() produced last.
    virtual void jobSent(const LabelJob& job) { (void)job; }
    // The session is done with `job`, the job that next() produced last: the source may keep its
    // room for the jobs that follow.
    virtual void giveBack(LabelJob&& job) { (void)job; }
};

}  // namespace zorvik
