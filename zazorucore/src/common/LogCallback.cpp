/*
 * Supplies a callback that discards the message and leaves its arguments unread.
 */
#include "common/LogCallback.h"

namespace qel::zazorucore {

void SilentLog(int, const char*, ...) {}

}  // namespace qel::zazorucore
