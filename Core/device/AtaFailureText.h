#pragma once
// The drive's own reason for an ATA command it failed, in words: what its error register
// says, with the command and the register's value for the support desk.
#include <QCoreApplication>
#include <QString>
#include <optional>

#include "common/AtaFailure.h"

namespace qel::trestan {

class AtaFailureText {
  Q_DECLARE_TR_FUNCTIONS(qel::trestan::AtaFailureText)

 public:
  static QString reason(const zazorucore::AtaFailure& failure);
  // The reason of the last failure recorded on this thread (then forgotten); empty when
  // the drive failed no command since the last call.
  static QString takeReason();
};

}  // namespace qel::trestan
