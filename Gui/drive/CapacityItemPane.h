#pragma once
// One line of a drive's capacity section: a title, a bar of used, free, unallocated and
// other space, and a text such as "100.00 GiB free of 400.00 GiB".
#include <QString>
#include <QWidget>
#include <cstdint>

namespace qel::trestan {

class Ui_CapacityItemPane;

class CapacityItemPane : public QWidget {
  Q_OBJECT
 public:
  explicit CapacityItemPane(QWidget* parent = nullptr);
  ~CapacityItemPane() override;

  void setTitle(const QString& title);
  // Volume items have no unallocated or other space.
  void hideDriveOnlySegments();
  // Byte counts. Free space beyond the capacity counts as the whole capacity free.
  void setCapacity(uint64_t capacity, uint64_t free, uint64_t unallocated, uint64_t other);

  // The stretch factors of the four segments for these byte counts: whole MiB, scaled down
  // together when the sum would not fit the layout's arithmetic.
  struct Stretches {
    int used = 0, free = 0, unallocated = 0, other = 0;
  };
  static Stretches stretchesFor(uint64_t used, uint64_t free, uint64_t unallocated, uint64_t other);

 private:
  Ui_CapacityItemPane* ui;
};

}  // namespace qel::trestan
