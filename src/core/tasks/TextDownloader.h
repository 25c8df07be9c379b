#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Static.h"

namespace volleyn::TextDownloader {

/// Gets the text, or nothing after any error.
using Callback = std::function<void(const std::optional<std::string>& text)>;

inline constexpr int DefaultTimeout = 15;
inline Static<bool> sDbg;
/// Loads as a WWWAsyncTask does: files too, and with no time-out.
inline Static<bool> sUseOldWWW;

/// Makes a GET on the AsyncTaskScheduler. The time-out is in seconds.
void DownloadText(std::string url, Callback callback, int timeout = DefaultTimeout);

}  // namespace volleyn::TextDownloader
