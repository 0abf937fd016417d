#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distribution/distribution_view.h"
#include "distribution/view_states.h"
#include "jobs/file_mask.h"
#include "jobs/folder_browser.h"
#include "jobs/summary_list.h"
#include "jobs/text_lines.h"
#include "orders/label_options.h"
#include "print/label_job.h"
#include "tests/printrun/recording_operator.h"
#include "tests/support/temp_folder.h"

namespace zorvik::testing {

// A distribution file of label type A, quantity 0001 and SKU "SKU-1": the field codes, the
// values, then the body.
inline std::string distributionFile(const std::string& codes, const std::string& values,
                                    const Lines& body) {
    Lines lines = {"A", "0001", "SKU-1", codes, values};
    lines.insert(lines.end(), body.begin(), body.end());
    return joinWithCrLf(lines);
}

// Every job of a source, in the order it gives them.
inline std::vector<LabelJob> drain(LabelJobSource& source) {
    std::vector<LabelJob> jobs;
    while (std::optional<LabelJob> job = source.next())
        jobs.push_back(std::move(*job));
    return jobs;
}

inline const LabelOptions kNoOptions = {};

// A job folder of the distribution customer and the view of it.
class DistributionFolderTest : public ::testing::Test {
  protected:
    void write(const std::string& name, const std::string& text) { folder.write(name, text); }

    // Points the view at the folder, as entering the distribution view does.
    void openView() {
        pointFileList(view.files, folder.path(), kJobFileMask);
        openDistributionView(view);
    }

    std::vector<std::string> summaryLines() const {
        std::vector<std::string> lines;
        for (const SummaryEntry& entry : summary)
            lines.push_back(entry.line);
        return lines;
    }

    TempFolder folder;
    DistributionView view;
    SummaryList summary;
    RecordingOperator op;
};

}  // namespace zorvik::testing
