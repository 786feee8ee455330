/*
 * Sends ATA commands on a handle the caller supplies, with DoAtaCommandOnHandle repeating SendOnce
 * after some drive errors.
 */
#pragma once
#include "paths/WindowsAtaDevicePathImpl.h"

namespace qel::zazorucore {

// A SATA drive on a driver that takes ATA pass-through.
class WindowsNativeAtaDevicePathImpl : public WindowsAtaDevicePathImpl {
 public:
  static constexpr const char* kTag = "ATA";
  WindowsNativeAtaDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath);
  int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeoutSeconds, LogCallback log) override;

 private:
  // Makes a single try. The task may come back holding output registers, so the caller must
  // restore it before another.
  static int SendOnce(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                      uint32_t timeoutSeconds, LogCallback log);
};

}  // namespace qel::zazorucore
