#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "distribution/file_walk.h"
#include "orders/label_options.h"
#include "print/label_job.h"

namespace zorvik {

// The style print: for each file of the walk, one label per record, filled with that record's
// values; kept in "C:\LISTBOX12_" + record + ".txt" (numbers restart with every file) and titled
// "Archivo Seleccionado " + the file's own summary line. Body lines coded "01" to "13" or "99"
// that are no field code are sent whole, code included.
class StylePrintJobs : public LabelJobSource {
  public:
    StylePrintJobs(FileWalk files, LabelOptions options);

    std::optional<LabelJob> next() override;
    std::size_t filesLeft() const override { return files_.filesLeft(); }
    void jobSent(const LabelJob& job) override {
        if (job.endsFile)
            files_.fileSent();
    }

  private:
    // Moves to the next file when the current one has printed every record; false at the end.
    bool haveRecordToPrint();

    FileWalk files_;
    LabelOptions options_;
    std::optional<PreparedFile> file_;
    std::string title_;
    std::size_t record_ = 0;  // the record printed last, from 1
};

}  // namespace zorvik
