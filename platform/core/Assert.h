#pragma once

#include <cstdio>
#include <cstdlib>

// Misuse of an engine call is a programming error: say what to do instead and stop at once.
#define RH_ASSERT(condition, message)                                                                                  \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "rollhouse: %s (%s:%d)\n", message, __FILE__, __LINE__);                              \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)
