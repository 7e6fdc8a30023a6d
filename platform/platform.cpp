/*
 * Holds one process-wide pointer without owning it; install() must precede current().
 */
#include "platform/platform.h"

namespace platform {

namespace {
Platform* g_platform = nullptr;
}

Platform& current()
{
    Q_ASSERT(g_platform);
    return *g_platform;
}

void install(Platform* p)
{
    g_platform = p;
}

} // namespace platform
