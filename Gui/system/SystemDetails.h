#pragma once
// The system details page: the host computer's facts and the attached drives of other
// makers, as a two-column tree. Each time it is shown it asks the core for fresh data
// (getSystemDetails); the answer arrives in receivePropertiesMap.
#include <QElapsedTimer>
#include <QVariantMap>
#include <QWidget>

#include "app/ErrorCondition.h"
#include "app/ProgressListener.h"

class QShowEvent;
class QTreeWidgetItem;

namespace qel::trestan {

class ProgressListener;
class Ui_SystemDetails;

class SystemDetails : public QWidget {
  Q_OBJECT

 public:
  // How long a request may stay unanswered before a new showing asks again.
  static constexpr int kDefaultRequestTimeLimitMs = 30000;

  explicit SystemDetails(QWidget* parent = nullptr);
  ~SystemDetails() override;

  void setRequestTimeLimit(int milliseconds) { m_requestTimeLimitMs = milliseconds; }
  bool isRequestPending() const { return m_requestPending; }
  // A request still unanswered past the time limit: the next showing asks again.
  bool isRequestOverdue() const {
    return m_requestPending && m_requestAge.isValid() && m_requestAge.elapsed() >= m_requestTimeLimitMs;
  }

 public slots:
  void receivePropertiesMap(QVariantMap propertiesMap, QVariantMap otherDevices);
  void startBackgroundTask(QString operation);
  void stopBackgroundTask();
  void taskComplete(QString message, qel::trestan::ErrorCondition status);

 signals:
  void getSystemDetails(qel::trestan::ProgressListener* progressListener);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A label in the report's context, as the host report shows it.
  static QString reportText(const QString& text);
  void addRows(QTreeWidgetItem* section, const QVariantMap& rows);

  Ui_SystemDetails* ui;
  ProgressListener* m_listener;
  bool m_requestPending = false;
  QElapsedTimer m_requestAge;
  int m_requestTimeLimitMs = kDefaultRequestTimeLimitMs;
};

}  // namespace qel::trestan
