/*
 * Holds the one mutex that both sides of every postTo lock.
 */
#include "threads/hand_over.h"

namespace threads {

std::mutex& handOverMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace threads
