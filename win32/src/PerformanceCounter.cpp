// The performance counter: nanoseconds of CLOCK_MONOTONIC_RAW, which no time adjustment
// slews, so intervals measured with it are the hardware's.
#include <time.h>

#include "windows.h"

BOOL QueryPerformanceCounter(LARGE_INTEGER* value) {
  struct timespec now {};
  if (!value || ::clock_gettime(CLOCK_MONOTONIC_RAW, &now) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  value->QuadPart = static_cast<LONGLONG>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* value) {
  if (!value) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  value->QuadPart = 1000000000;
  return TRUE;
}
