#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "jobs/summary_list.h"
#include "orders/label_change.h"
#include "orders/label_options.h"
#include "orders/record_labels.h"
#include "orders/summary_head.h"
#include "print/label_job.h"

namespace zorvik {

// The purchase-order pass over data files: the rest of the chosen group, `count` files from the
// head of the summary list. A data file gives one label per record, kept in "C:\OC_" + record +
// ".txt" and titled with the file's summary line, which goes after its last record. A file of the
// group in the usual ordinary form (holdsPrinterDataFromLine5) gives the one job that the
// purchase-order view makes of it (purchaseOrderFileJob); any other file without data is one
// record of body lines from line 6 on, read through the line codes like a data file's. The operator
// is asked for other labels before the first label of each new label type; `labelTypeLoaded` is the
// stock in the printer when the pass starts (empty when unknown).
class PurchaseOrderPassJobs : public LabelJobSource {
  public:
    PurchaseOrderPassJobs(std::filesystem::path folder, const SummaryList& summary,
                          std::size_t count, LabelOptions options, std::string labelTypeLoaded);

    std::optional<LabelJob> next() override;
    void giveBack(LabelJob&& job) override;
    std::size_t filesLeft() const override { return group_.filesLeft(); }

    // The label type of the file sent last, else the one the pass started with.
    const std::string& labelTypeLoaded() const { return stock_.loaded(); }

  private:
    LabelJob firstJobOf(const SummaryEntry& entry);
    LabelJob recordJob();

    std::filesystem::path folder_;
    LabelOptions options_;
    SummaryHead group_;
    LabelStock stock_;
    std::optional<RecordLabels> file_;
    std::string title_;
};

}  // namespace zorvik
