#include "platform/store/PersistentStorage.h"

namespace platform {

void FlushPersistentStorage() {}

} // namespace platform
