// The harness's line protocol; docs/drive.md lists the commands.
#pragma once

#include <string_view>

#include "drive/Driver.h"

namespace Drive {

// Carries out one command line. The answer is {"ok":true} unless the command has more to tell, and {"error":"..."}
// when it is malformed or fails. "quit" only asks the application to quit.
Engine::Json Execute(Driver& driver, std::string_view line);

}  // namespace Drive
