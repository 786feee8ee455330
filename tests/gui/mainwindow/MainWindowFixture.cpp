#include "mainwindow/MainWindowFixture.h"

#include <set>

namespace testing_support {

std::string mainWindowMachine() {
  // GH655 on SATA (disk 12), HS855 with three namespaces (disks 3 to 5), an HS755 adapter
  // without a namespace, the portable QJ355 (ATA security, disk 18), the portable NVMe drive
  // behind its USB bridge (disk 10), and a foreign SATA drive the program does not show.
  return defaultMachineWith({"sata-maker", "nvme3", "nvme-blank", "sata-qj355", "nvme-usb", "sata-foreign"},
                            {{"sata-qj355", "BRENMOR-QJ355"}, {"nvme-usb", "VEDRIX-VANDERA ZIDU Portable SSD"}});
}

}  // namespace testing_support
