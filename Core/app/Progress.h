#pragma once

namespace qel::trestan {

// The application's progress sink: update takes 0..100 and answers true when the
// operation must stop. (The device library's QELProgress answers the other way round:
// true to continue; the adapters translate.)
class Progress {
 public:
  virtual bool update(float percent) = 0;
  virtual ~Progress() = default;
};

}  // namespace qel::trestan
