#pragma once

#include "jobs/control_escapes.h"

namespace zorvik::cli {

// Job-file bytes for the terminal: see escapeControls.
using zorvik::escapeControls;

}  // namespace zorvik::cli
