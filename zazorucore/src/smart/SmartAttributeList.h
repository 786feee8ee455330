#pragma once
#include <vector>

#include "smart/SmartAttributeRecord.h"

namespace qel::zazorucore::SmartAttributeList {

// Health figures read out of a list by attribute kind. Each answers 0 with *out set, or -27
// when the list holds no usable record of its kinds (*out untouched). The NVMe critical
// warning flags (spare, temperature, reliability, read-only) come from their own records,
// or from their bits of the whole critical warning byte where a log was decoded so.
int GetLifeLeft(const std::vector<SmartAttributeRecord>& list, int* out);
int GetTemperature(const std::vector<SmartAttributeRecord>& list, int* out);
int GetWarrantyExpired(const std::vector<SmartAttributeRecord>& list, int* out);
int GetInterfaceErrorCount(const std::vector<SmartAttributeRecord>& list, int* out);
int GetUnsafeShutdownCount(const std::vector<SmartAttributeRecord>& list, int* out);
int GetPowerCycleCount(const std::vector<SmartAttributeRecord>& list, int* out);
int GetSpareBelowThreshold(const std::vector<SmartAttributeRecord>& list, int* out);
int GetTemperatureCritical(const std::vector<SmartAttributeRecord>& list, int* out);
int GetReliabilityDegraded(const std::vector<SmartAttributeRecord>& list, int* out);
int GetReadOnlyMode(const std::vector<SmartAttributeRecord>& list, int* out);

// Test values written into every record of the setter's kinds; only the value's low byte
// is stored (the temperature of kind 153 excepted).
void SetLifeLeft(std::vector<SmartAttributeRecord>& list, int value);
void SetWarrantyExpired(std::vector<SmartAttributeRecord>& list, int value);
void SetInterfaceErrorCount(std::vector<SmartAttributeRecord>& list, int value);
void SetUnsafeShutdownCount(std::vector<SmartAttributeRecord>& list, int value);
void SetSpareBelowThreshold(std::vector<SmartAttributeRecord>& list, int value);
void SetReliabilityDegraded(std::vector<SmartAttributeRecord>& list, int value);
void SetReadOnlyMode(std::vector<SmartAttributeRecord>& list, int value);
void SetCapacitorFailed(std::vector<SmartAttributeRecord>& list, int value);
void SetTemperature(std::vector<SmartAttributeRecord>& list, int value);

}  // namespace qel::zazorucore::SmartAttributeList
