/*
 * Keeps, per folder and printer, an account of one plain print run through keepRunRest, and reads
 * it back with readRunRest. runStarts writes the selected files marked running before the run.
 * jobTaken records, during the run, the last record sent of each file. runEnded then replaces the
 * plan with what is still selected and where each file should resume. A later `--rest` run calls
 * selectTheRest, which refuses an account still marked running, since that run never reached
 * runEnded.
 */
#include "app/cli/rest_account.h"

#include "app/cli/command.h"
#include "jobs/cp1252.h"
#include "jobs/error_guard.h"
#include "jobs/job_selection.h"
#include "print/run_rest.h"
#include "session/browsing.h"

namespace zorvik::cli {

RestAccount::RestAccount(std::string folder, std::string printer)
    : folder_(std::move(folder)), printer_(std::move(printer)) {}

// No account means nothing is pending, which gives kExitOk; a running account gives
// kExitRunTimeError.
std::optional<int> RestAccount::selectTheRest(MainState& state, Operator& op) const {
    std::optional<RunRest> rest = readRunRest(folder_, printer_);
    if (!rest) {
        op.showMessage("Nada pendiente: la última impresión de " + textForDisplay(folder_) +
                           " en " + printer_ + " se envió entera.",
                       MessageKind::Information);
        return kExitOk;
    }
    if (rest->running) {
        op.showError("La última impresión de " + textForDisplay(folder_) + " en " + printer_ +
                     " se interrumpió sin dejar cuenta de lo que faltaba; lo que envió está en "
                     "zorvik history.");
        return kExitRunTimeError;
    }
    JobFileList& files = state.folder.jobFiles;
    // Clearing every selection first leaves only the files of the account selected.
    files.selected.assign(files.names.size(), false);
    if (std::optional<std::string> notFound = selectJobFiles(state.folder, rest->files)) {
        op.showError("El archivo " + textForDisplay(*notFound) +
                     " que faltaba por enviar ya no "
                     "está en " +
                     textForDisplay(folder_) + ".");
        return kExitRunTimeError;
    }
    // The start records are set before refreshSummary reads the state.
    state.firstRecordOf = rest->firstRecord;
    // A summary error is reported but does not stop the run: the files that were listed still
    // print.
    runGuarded(op, [&] { refreshSummary(state); });
    return std::nullopt;
}

void RestAccount::runStarts(const MainState& state) const {
    RunRest plan;
    plan.files = state.folder.jobFiles.selectedNames();
    plan.firstRecord = state.firstRecordOf;
    plan.running = true;
    keepRunRest(folder_, printer_, plan);
}

// Jobs without a record number are ignored; a later job of the same file overwrites the earlier
// one, so the map holds the last record taken.
void RestAccount::jobTaken(const TakenJob& job) {
    if (job.record)
        lastRecordTaken_[job.fileName] = *job.record;
}

// For example, a file whose last record taken was 40 resumes at 41. A file with no job taken keeps
// the start record it began with, if it had one. The account is written even when nothing is left,
// which replaces the running plan.
void RestAccount::runEnded(const MainState& state, Operator& op,
                           const std::string& folderArgument) const {
    RunRest rest;
    rest.files = state.folder.jobFiles.selectedNames();
    for (const std::string& name : rest.files) {
        if (auto taken = lastRecordTaken_.find(name); taken != lastRecordTaken_.end())
            rest.firstRecord[name] = taken->second + 1;
        else if (auto before = state.firstRecordOf.find(name); before != state.firstRecordOf.end())
            rest.firstRecord[name] = before->second;
    }
    keepRunRest(folder_, printer_, rest);
    if (!rest.files.empty()) {
        op.showMessage(
            "Para enviar lo que falta: zorvik print --rest -d " + printer_ + " " + folderArgument,
            MessageKind::Information);
    }
}

}  // namespace zorvik::cli
