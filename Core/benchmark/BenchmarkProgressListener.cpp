#include "benchmark/BenchmarkProgressListener.h"

// The listener has nothing of its own but its signals; this file gives it its meta-object.
