#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "distribution/file_walk.h"
#include "orders/label_options.h"
#include "print/label_job.h"

namespace zorvik {

// The store print: for each file of the walk that has a record of `store`, one store label
// (assembleStoreLabel), kept in "C:\VELMOR_1.txt" and titled "Archivo Seleccionado " +
// `summaryLine`. A file without the store prints nothing.
class StorePrintJobs : public LabelJobSource {
  public:
    StorePrintJobs(FileWalk files, std::string store, std::string summaryLine,
                   LabelOptions options);

    std::optional<LabelJob> next() override;
    std::size_t filesLeft() const override { return files_.filesLeft(); }
    void jobSent(const LabelJob& job) override {
        if (job.endsFile)
            files_.fileSent();
    }

  private:
    std::optional<LabelJob> storeJob(const PreparedFile& file) const;

    FileWalk files_;
    std::string store_;
    std::string title_;
    LabelOptions options_;
};

}  // namespace zorvik
