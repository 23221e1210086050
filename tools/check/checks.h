#pragma once

namespace Check {

// Runs every check on the asset folders. Each problem is an error line in the log, which names its file; what was
// looked at is summed up on standard output. Returns the number of problems.
int RunAll();

} // namespace Check
