#pragma once

#include <cstddef>
#include <string>

#include "orders/data_file.h"
#include "orders/label_options.h"
#include "orders/label_plan.h"
#include "print/label_job.h"

namespace zorvik {

// The labels of one prepared job file in a data-file pass, one record at a time: assembled, with
// the options applied, and kept in the pass's work file of the record.
class RecordLabels {
  public:
    RecordLabels(std::string fileName, PreparedFile file, const LabelOptions& options,
                 PrintPass pass);
    RecordLabels(const RecordLabels&) = delete;  // the plan holds on to the file
    RecordLabels& operator=(const RecordLabels&) = delete;

    // Every record has been given out.
    bool done() const { return record_ == file_.records.recordCount; }
    const std::string& labelType() const { return file_.labelType; }
    // The file's own summary line.
    std::string summaryLine() const;

    // The job of the next record, untitled; it ends the file when it is the last record.
    LabelJob next();
    // The job of record `record` alone (from 1, at most the file's record count); next() goes on
    // after it.
    LabelJob jobOf(std::size_t record);
    // next() goes on with record `record` (from 1): the records before it are left out, as when
    // the rest of a stopped run is sent.
    void startAt(std::size_t record) { record_ = record > 0 ? record - 1 : 0; }
    std::size_t recordCount() const { return file_.records.recordCount; }
    // A job that next() gave out, whose room the next job takes over.
    void giveBack(LabelJob&& job);

  private:
    std::string fileName_;
    PreparedFile file_;
    LabelPlan plan_;
    PrintPass pass_;
    std::size_t record_ = 0;  // the record given out last, from 1
    // The room of the job given back last.
    std::string spareText_;
    std::string spareTitle_;
    std::vector<WorkFile> spareWorkFiles_;
};

}  // namespace zorvik
