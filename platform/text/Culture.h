#pragma once

namespace platform {

/// Makes en-US-compatible number and date conventions the process-wide default, so nothing formats
/// with the machine's locale; call once at start-up, before other threads run.
void UseEnUsCulture();

} // namespace platform
