/*
 * Sorts errno values into save faults with one stateless switch.
 */
#include "platform/store/SaveFault.h"

#include <cerrno>

namespace platform {

SaveFault SaveFaultOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return SaveFault::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return SaveFault::ReadOnly;
    // Even 0 lands here, so a failed write never yields None.
    default:
        return SaveFault::Other;
    }
}

} // namespace platform
