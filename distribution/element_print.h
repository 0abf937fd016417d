#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "distribution/file_walk.h"
#include "orders/label_options.h"
#include "orders/record_table.h"
#include "print/label_job.h"

namespace zorvik {

// The element print: for each file of the walk, one label of the body of that file filled with
// record `element` of `table` (the table loaded in the view, not the file's own), kept in
// "C:\VELMOR_" + element + ".txt" and titled "Archivo Seleccionado " + `summaryLine`.
class ElementPrintJobs : public LabelJobSource {
  public:
    ElementPrintJobs(FileWalk files, const RecordTable& table, std::size_t element,
                     std::string summaryLine, LabelOptions options);

    std::optional<LabelJob> next() override;
    std::size_t filesLeft() const override { return files_.filesLeft(); }
    void jobSent(const LabelJob& job) override {
        if (job.endsFile)
            files_.fileSent();
    }

  private:
    FileWalk files_;
    const RecordTable& table_;
    std::size_t element_;
    std::string title_;
    LabelOptions options_;
};

}  // namespace zorvik
