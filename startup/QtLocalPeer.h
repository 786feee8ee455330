#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace qel::trestan {

class GlobalLock;

// Decides whether this process is the first instance (the machine-wide mutex) and carries
// text messages from later instances to it over a local socket of this logon session.
//
// Receiving never blocks the GUI thread: each connection is read as its data arrives,
// within a size limit. A message cut short (its sender paused too long or closed its
// side) is reported and acknowledged with what arrived. Only processes of this user can
// connect.
class QtLocalPeer : public QObject {
  Q_OBJECT

 public:
  // Longest message accepted; the only message in use is "wake up".
  static constexpr quint32 kMaxMessageBytes = 4096;
  // Time a sender has, from connecting, to send the message's length.
  static constexpr int kLengthWaitMs = 5000;
  // Longest pause within the text; after it the text received so far is the message.
  static constexpr int kTextWaitMs = 2000;

  explicit QtLocalPeer(QObject* parent = nullptr, const QString& appId = QString());
  ~QtLocalPeer() override;

  // True when another process is the first instance. The first call of the first
  // process takes the mutex and starts listening.
  bool isClient();
  // The system's error when the first-instance mutex could not be made at all (the
  // machine cannot be used): then no process is the first instance, this one neither.
  unsigned long lockFailure() const;
  // Sends to the first instance; true when it acknowledged the whole message.
  bool sendMessage(const QString& message, int timeout);

  QString applicationId() const { return id; }
  QString serverName() const { return socketName; }
  // Where the socket lives (a path on this system); empty until listening.
  QString fullServerName() const;

 signals:
  void messageReceived(const QString& message);

 public slots:
  void receiveConnection();

 private:
  QString id;
  QString socketName;
  QString socketPath;  // the socket's full name in this machine's namespace
  QLocalServer* server;
  std::unique_ptr<GlobalLock> globalLock;
};

}  // namespace qel::trestan
