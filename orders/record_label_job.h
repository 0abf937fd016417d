#pragma once

#include <cstddef>
#include <string>

#include "jobs/text_lines.h"
#include "print/label_job.h"

namespace zorvik {

// The job of the finished label of record `record` (from 1) of `fileName`: the label is kept in
// the work file `workFile`, and its lines from the second on are sent.
LabelJob recordLabelJob(const std::string& fileName, std::size_t record, const std::string& title,
                        Lines label, const std::string& workFile);

}  // namespace zorvik
