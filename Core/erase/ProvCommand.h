#pragma once
#include <QMetaType>

namespace qel::trestan {

// What an over-provisioning request asks of a volume.
enum class ProvCommand : int {
  Shrink = 0,          // shrink the volume: the drive's spare area grows
  Expand = 1,          // extend the volume: the spare area shrinks
  QueryShrinkMax = 2,  // ask how far the volume can shrink
};

// Makes the type known to queued signals; called by those who send it.
void registerProvCommand();

}  // namespace qel::trestan

Q_DECLARE_METATYPE(qel::trestan::ProvCommand)
