#pragma once
#include "windows.h"

namespace qel::zazorucore {

class DevicePath;

// What DevicePath::Open returns: the owner of an open device.
class DeviceHandle {
 public:
  virtual ~DeviceHandle() = default;
};

// An open Windows handle on a device path; closed with the object.
class WindowsHandleT : public DeviceHandle {
 public:
  WindowsHandleT(DevicePath* path, HANDLE handle) : path_(path), handle_(handle) {}
  ~WindowsHandleT() override {
    if (handle_ && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  WindowsHandleT(const WindowsHandleT&) = delete;
  WindowsHandleT& operator=(const WindowsHandleT&) = delete;
  DevicePath* Path() const { return path_; }
  HANDLE Handle() const { return handle_; }

 private:
  DevicePath* path_;
  HANDLE handle_;
};

}  // namespace qel::zazorucore
