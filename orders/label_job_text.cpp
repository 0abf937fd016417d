/*
 * Drops a finished label's first line and joins the rest with CR LF.
 */
#include "orders/label_job_text.h"

namespace zorvik {

std::string labelJobText(const Lines& label) {
    if (label.empty())
        return {};
    return joinWithCrLf(Lines(label.begin() + 1, label.end()));
}

}  // namespace zorvik
