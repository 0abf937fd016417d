#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "jobs/control_file.h"
#include "jobs/folder_files.h"
#include "jobs/summary_list.h"
#include "orders/label_change.h"
#include "orders/purchase_order_index.h"
#include "orders/summary_head.h"
#include "print/label_job.h"
#include "print/print_options.h"

namespace zorvik {

// "Imprimir" in the purchase-order view: the files of the chosen group from the head of the
// summary list, one job each (purchaseOrderFileJob). Before each file the folder's control file
// is read again into `control`, whose line 9 names the printer language. The operator is asked
// for other labels before the first file of each new label type. The run ends before the first
// data file, which stays first in the summary list.
class PurchaseOrderRangeJobs : public LabelJobSource {
  public:
    PurchaseOrderRangeJobs(const FolderFiles& folder, const SummaryList& summary,
                           ControlFileView& control, const PrintOptions& options,
                           JobFileRange range);

    std::optional<LabelJob> next() override;
    std::size_t filesLeft() const override { return group_.filesLeft(); }

    // The run ended at a data file: the first summary line names it.
    bool metDataFile() const { return metDataFile_; }
    // The label type of the file sent last; empty when none was.
    const std::string& labelTypeLoaded() const { return stock_.loaded(); }

  private:
    void readControlFile();

    const FolderFiles& folder_;
    ControlFileView& control_;
    const PrintOptions& options_;
    SummaryHead group_;
    LabelStock stock_;
    bool metDataFile_ = false;
};

}  // namespace zorvik
