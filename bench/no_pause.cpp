// Preloaded into zorvik by bench/print_bench.sh to take the 5 ms pause after each job out, so
// that what is left is Zorvik's own cost per job: every sleep returns at once.
#include <time.h>

extern "C" int nanosleep(const struct timespec*, struct timespec*) {
    return 0;
}

extern "C" int clock_nanosleep(clockid_t, int, const struct timespec*, struct timespec*) {
    return 0;
}
