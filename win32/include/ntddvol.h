#pragma once
// Volume controls beyond those of winioctl.h.
#include "winioctl.h"

#define IOCTL_VOLUME_PREPARE_FOR_CRITICAL_IO CTL_CODE(IOCTL_VOLUME_BASE, 19, METHOD_BUFFERED, FILE_ANY_ACCESS)

typedef struct _FILE_EXTENT {
  ULONGLONG VolumeOffset;
  ULONGLONG ExtentLength;
} FILE_EXTENT, *PFILE_EXTENT;

typedef struct _VOLUME_CRITICAL_IO {
  DWORD AccessType;
  DWORD ExtentsCount;
  FILE_EXTENT Extents[ANYSIZE_ARRAY];
} VOLUME_CRITICAL_IO, *PVOLUME_CRITICAL_IO;
