/*
 * Builds the job of one finished record label: the whole label goes to its work file, and
 * labelJobText gives the text that is sent.
 */
#include "orders/record_label_job.h"

#include "orders/label_job_text.h"

namespace zorvik {

LabelJob recordLabelJob(const std::string& fileName, std::size_t record, const std::string& title,
                        Lines label, const std::string& workFile) {
    LabelJob job;
    job.fileName = fileName;
    job.record = record;
    job.title = title;
    job.text = labelJobText(label);
    job.workFiles.push_back(workFileOf(workFile, label));
    return job;
}

}  // namespace zorvik
