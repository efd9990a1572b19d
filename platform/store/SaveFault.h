#pragma once

namespace platform {

/// Why the store's saves are not reaching the disk, in the terms the player is told: a save that works makes it
/// `None` again.
enum class SaveFault {
    None,     ///< the last save reached the disk
    DiskFull, ///< no space left, or the user's quota used up
    ReadOnly, ///< the disk or the data folder may not be written
    Other,    ///< any other failure: the folder gone, a name taken, the disk failing
};

/// The fault that an errno of a failed write stands for; 0 or an errno of no known kind is `Other`.
SaveFault SaveFaultOf(int errorNumber);

} // namespace platform
