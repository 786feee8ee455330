#pragma once
#include <QString>

#include "update/FirmwareSpecifier.h"

namespace qel::trestan {

class Progress;

// The application's door to the update server. Until the update client is linked in,
// every query answers kNotInitialised, which its callers treat as "no answer".
class NetQt {
 public:
  // The update client's code for a library that has not been initialised.
  static constexpr int kNotInitialised = 91;
  // The update client's "No additional updates available".
  static constexpr int kNoAdditionalUpdates = 78;

  static NetQt& instance();
  // Puts another object in place of the process-wide one (null restores the built-in
  // one) and returns the previous one; the caller keeps ownership. For tests.
  static NetQt* replaceInstance(NetQt* replacement);

  virtual ~NetQt() = default;

  // The update client's product code and category of a model; isEnterprise when the
  // category is "enterprise". 0 or a libnet result code.
  virtual int lookupModel(const QString& model, QString& productCode, QString& category, bool* isEnterprise);
  // Asks for the newest firmware of the drive the record names; 0 with the record filled,
  // 78 when there is nothing newer, or another libnet result code.
  virtual int queryLatestFirmware(FirmwareSpecifier& spec, Progress* progress);
  // The address of one of the maker's web pages from the update server's website reply;
  // query is "support" or the help query word. 0 with the address, or a libnet result
  // code. The address is the server's text: check it before keeping or opening it.
  virtual int getWebsiteAddress(const char* query, QString& address);
};

}  // namespace qel::trestan
