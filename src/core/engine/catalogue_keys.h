#pragma once
// Which catalogue steps the words of a text need: what a program that explains one line builds
// instead of the whole catalogue.
#include <string_view>

#include "core/catalogue/steps.h"

namespace quillo {

/// The steps that make or complete the records found under this name (a command name, alias or
/// the first word of a sub-command's name; PowerShell names in lower case), or none.
StepSet stepsForKey(std::string_view key);

/// The steps every partial catalogue holds, and those that every word of the text may name: the
/// words as written and with their quotes removed, cut at the shell's operators, quotes, `$`, `=`
/// and `/`, each also in lower case. A name the engine meets that none of these words gives (a
/// command put together from variables) is built when it is met.
StepSet stepsForText(std::string_view text);

/// Records whose steps alone did not give the record of the whole catalogue, when the table was
/// made: they are built with every step.
int widenedRecords();

}  // namespace quillo
