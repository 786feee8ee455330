#include "QtLocalPeer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GlobalLock.h"
#include "LocalSocketNames.h"
#include "windows.h"

namespace qel::trestan {

namespace {

const QByteArray kAck = QByteArrayLiteral("ack");

QString lettersOnly(const QString& text) {
  QString out;
  for (QChar c : text)
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) out += c;
  return out;
}

QString sessionSuffix() {
  DWORD session = 0;
  if (!ProcessIdToSessionId(GetCurrentProcessId(), &session)) return {};
  return QLatin1Char('-') + QString::number(session, 16);
}

// One incoming connection, read as its data arrives. The length must come within
// kLengthWaitMs; after it, each pause in the text may last kTextWaitMs. A sender that
// pauses longer, or closes its side, short of what it announced has the bytes received so
// far taken as its message and answered. Reading the end of a stream closes the local
// socket, so the connection keeps a descriptor of its own for that answer; a sender that
// has gone entirely is not answered, and its going is no error. One that announces more
// than the size limit, or sends no length in time, is dropped without an answer.
class PeerConnection : public QObject {
 public:
  PeerConnection(QLocalSocket* socket, QtLocalPeer* peer) : QObject(peer), socket(socket), peer(peer) {
    socket->setParent(this);
    spare = ::fcntl(static_cast<int>(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    connect(socket, &QLocalSocket::readyRead, this, [this] { readAvailable(); });
    connect(socket, &QLocalSocket::disconnected, this, [this] { senderGone(); });
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, this, [this] { lengthKnown ? deliver() : finish(); });
    idle.start(QtLocalPeer::kLengthWaitMs);
    readAvailable();
  }
  ~PeerConnection() override { closeSpare(); }

 private:
  void readAvailable() {
    if (done) return;
    if (!lengthKnown) {
      if (socket->bytesAvailable() < 4) return;
      uchar raw[4];
      socket->read(reinterpret_cast<char*>(raw), 4);
      length = qFromBigEndian<quint32>(raw);
      if (length > QtLocalPeer::kMaxMessageBytes) {
        qWarning("QtLocalPeer: message of %u bytes refused", length);
        finish();
        return;
      }
      lengthKnown = true;
      message.reserve(static_cast<qsizetype>(length));
    }
    const qint64 wanted = static_cast<qint64>(length) - message.size();
    if (wanted > 0) message += socket->read(wanted);
    if (message.size() < static_cast<qsizetype>(length)) {
      idle.start(QtLocalPeer::kTextWaitMs);
      return;
    }
    deliver();
  }

  void senderGone() {
    if (done) return;
    if (!lengthKnown) return finish();
    message += socket->readAll().left(static_cast<qsizetype>(length) - message.size());
    deliver();
  }

  // Answers (where the sender still listens) and reports what arrived.
  void deliver() {
    done = true;
    idle.stop();
    if (socket->state() == QLocalSocket::ConnectedState) {
      socket->write(kAck);
      socket->disconnectFromServer();  // closes once the answer is written
    } else if (spare >= 0) {
      // The sender closed its side and may still read; one that has gone makes this fail
      // (without a signal).
      ::send(spare, kAck.constData(), static_cast<size_t>(kAck.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    closeSpare();
    emit peer->messageReceived(QString::fromUtf8(message));
    // The sender may still hold the connection open; do not wait for it.
    QTimer::singleShot(1000, this, [this] { deleteLater(); });
  }

  void finish() {
    if (finished) return;
    finished = true;
    if (!done) socket->abort();
    closeSpare();
    deleteLater();
  }

  void closeSpare() {
    if (spare >= 0) ::close(spare);
    spare = -1;
  }

  QLocalSocket* socket;
  int spare = -1;  // the same connection, still open once the local socket has closed
  QtLocalPeer* peer;
  QTimer idle;
  QByteArray message;
  quint32 length = 0;
  bool lengthKnown = false;
  bool done = false;
  bool finished = false;
};

}  // namespace

QtLocalPeer::QtLocalPeer(QObject* parent, const QString& appId) : QObject(parent), id(appId) {
  QString prefix = id;
  if (id.isEmpty()) {
    id = QCoreApplication::applicationFilePath().toLower();
    prefix = id.section(QLatin1Char('/'), -1);
  }
  prefix = lettersOnly(prefix).left(6);
  const quint16 checksum = qChecksum(QByteArrayView(id.toUtf8()));
  socketName = prefix + QLatin1Char('-') + QString::number(checksum, 16) + sessionSuffix();
  // The socket lives where the mutex does, in this machine: an instance of another machine
  // must never take or remove it.
  socketPath = win32qt::MachineLocalServerName(socketName);
  server = new QLocalServer(this);
  // Only processes of this user may talk to the first instance.
  server->setSocketOptions(QLocalServer::UserAccessOption);
  globalLock = std::make_unique<GlobalLock>(socketName + QStringLiteral("-lockfile"));
}

QtLocalPeer::~QtLocalPeer() = default;

unsigned long QtLocalPeer::lockFailure() const { return globalLock->failure(); }

QString QtLocalPeer::fullServerName() const { return server->fullServerName(); }

bool QtLocalPeer::isClient() {
  // A mutex that could not be made says nothing of another instance: no client, and no
  // server either (the caller asks lockFailure and stops).
  if (!globalLock->tryLock()) return globalLock->failure() == 0;
  if (server->isListening()) return false;
  bool listening = server->listen(socketPath);
  if (!listening && server->serverError() == QAbstractSocket::AddressInUseError) {
    // We hold the machine-wide mutex, so what is in the way was left by an instance that
    // died: clear it and listen again.
    QLocalServer::removeServer(socketPath);
    listening = server->listen(socketPath);
  }
  if (!listening)
    qWarning("QtSingleCoreApplication: listen on local socket failed, %s", qPrintable(server->errorString()));
  connect(server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection, Qt::UniqueConnection);
  return false;
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout) {
  if (!isClient()) return false;
  QLocalSocket socket;
  bool connected = false;
  for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
    if (attempt) QThread::msleep(250);
    socket.connectToServer(socketPath);
    connected = socket.waitForConnected(timeout / 2);
  }
  if (!connected) return false;

  const QByteArray bytes = message.toUtf8();
  uchar raw[4];
  qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), raw);
  socket.write(reinterpret_cast<const char*>(raw), 4);
  socket.write(bytes);
  if (!socket.waitForBytesWritten(timeout)) return false;

  QByteArray answer;
  while (answer.size() < kAck.size()) {
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeout)) break;
    answer += socket.read(kAck.size() - answer.size());
  }
  return answer == kAck;
}

void QtLocalPeer::receiveConnection() {
  while (QLocalSocket* socket = server->nextPendingConnection()) new PeerConnection(socket, this);
}

}  // namespace qel::trestan
