#pragma once

#include <string>
#include <vector>

#include "jobs/operator.h"
#include "jobs/taken_job.h"
#include "platform/spooler.h"
#include "print/delivery_tracker.h"
#include "print/print_options.h"
#include "print/print_session.h"

namespace zorvik {

// The labels that "Reenviar" may send again, and those it must not.
struct ResendPlan {
    std::vector<TakenJob> labels;      // known not to have printed: cancelled, aborted
    std::vector<std::string> notSent;  // one line each: the label and why it is not sent again
};

// Cancels at the server every job of `tracker` that has not reached the printer, then asks the
// server again where each stands: a label is sent again only when its job is known to have ended
// without printing. A job that reached the printer meanwhile, or whose fate the server cannot
// tell (it forgot the job, or does not answer), is not: sending it again could print it twice.
// `tracker` records what it learns in the print history.
ResendPlan planResend(DeliveryTracker& tracker, platform::Spooler& spooler);

// Sends again each label of `labels` to the printer it went to, made from its file in its own
// folder as the run that sent it first made it (a job file whole, or one record of a data file),
// with `options`. The window's folder, selection and summary are left as they are. A label that
// cannot be made again exactly (its file is gone or no longer holds that record, or its run is
// not one that is repeated label by label) is not sent; those and `notSent` are named in one
// message at the end. Returns the outcome of the last run, or of the first that did not
// complete.
RunOutcome resendLabels(const PrintOptions& options, platform::Spooler& spooler, Operator& op,
                        const std::vector<TakenJob>& labels, std::vector<std::string> notSent = {});

}  // namespace zorvik
