#pragma once

#include "harnox/services/Completion.h"

#include <string_view>

namespace harnox {

/// Opens the web address `url` in the user's default browser.
///
/// On Windows the shell is asked ("ShellExecuteW" of shell32, looked up on each
/// call); the completion is ready when the call returns, and fails with
/// `ShellExecuteW failed for "<url>" (code N)` when the shell refuses the
/// address (N is the shell's return value, 32 or less).
///
/// Elsewhere `xdg-open` is started directly, with the address as its one
/// argument; the completion is ready when it exits, and fails with
/// `xdg-open failed for "<url>" (code N)` when it cannot be started (N is the
/// system's error number) or exits with a non-zero status N (a signal counts as
/// 128 and the signal's number).
///
/// A failure is also logged as one line on standard error; callers need not wait
/// for the completion nor handle its failure.
Completion openUrl(std::string_view url);

} // namespace harnox
