#pragma once

#include <string>
#include <string_view>

#include "core/util/StringUtils.h"
#include "platform/base/Static.h"

/// Runs commands on a developer's machine.
namespace volleyn::ProcessStarter {

inline Static<bool> sLogCommands{[] { return true; }};

/// Whether the game runs unattended, on the virtual clock.
bool IsBatchMode();

/// Runs the command and answers its output; in batch mode, its log text and its errors. The arguments are parted at
/// spaces outside double quotes, and only then is each "${key}" replaced, so a value stays within its argument.
///
/// With openShell the command runs in a terminal window and the answer is empty. The window then closes for a
/// positive shellExitType, waits for the enter key for a negative one, and stays for 0.
std::string StartProcess(std::string_view command, std::string_view arguments, bool openShell = false,
                         int shellExitType = 0, const StringUtils::Pairs& pairs = {});

}  // namespace volleyn::ProcessStarter
