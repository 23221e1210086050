#pragma once

#include "drive/driver.h"

#include <iosfwd>
#include <string>

namespace Drive {

// One line for each command, for --help.
std::string CommandHelp();

// Carries out one command a line, answering each with one JSON line, until the input ends or a command fails. Blank
// lines are passed over. Returns the exit status.
int RunCommands(Driver& driver, std::istream& input, std::ostream& output);

} // namespace Drive
