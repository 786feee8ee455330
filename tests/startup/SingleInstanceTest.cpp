#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "ChildProcess.h"
#include "GlobalLock.h"
#include "QtLocalPeer.h"
#include "TestMachine.h"

using namespace qel::trestan;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;
using testing_support::TestMachine;
using namespace std::chrono_literals;

namespace {

const char* kMachine = R"({"process": {"session": 1}, "devices": []})";

// A session of its own for each test, so that tests running side by side never meet
// on one socket name.
std::string OwnSession() {
  static int counter = 0;
  return std::to_string(0x10000 + (::getpid() % 0x7000) * 8 + counter++);
}

QByteArray Frame(const QByteArray& text, quint32 announced) {
  uchar raw[4];
  qToBigEndian<quint32>(announced, raw);
  return QByteArray(reinterpret_cast<const char*>(raw), 4) + text;
}

// A local client of our own making, run on a thread of its own so that this thread's
// waits do not hide a server that blocks.
struct RawClient {
  explicit RawClient(const QString& path) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.toUtf8().constData(), sizeof addr.sun_path - 1);
    connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() { hangUp(); }
  void hangUp() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  bool send(const QByteArray& bytes) { return ::send(fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size(); }
  // What the server answered until it closed or the time ran out.
  QByteArray answer(std::chrono::milliseconds limit) {
    timeval tv{static_cast<time_t>(limit.count() / 1000), static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    QByteArray got;
    char buf[64];
    for (;;) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) {
        // Hung up: at the end of the stream, or dropping bytes it never read.
        closedByServer = n == 0 || errno == ECONNRESET;
        return got;
      }
      got.append(buf, n);
    }
  }
  int fd;
  bool connected;
  bool closedByServer = false;
};

class SingleInstance : public testing::Test {
 protected:
  void SetUp() override { env = {{"SIMULATED_MACHINE", tm.folder().string()}, {"SIMULATED_SESSION", OwnSession()}}; }

  // Starts the first instance and returns its socket path.
  QString startFirst() {
    first = std::make_unique<ChildProcess>(BuiltProgram("tests/startup/instance_probe"), std::vector<std::string>{},
                                           env);
    const std::string line = first->ReadLineStartingWith("first ");
    EXPECT_FALSE(line.empty()) << first->ErrorOutput();
    return QString::fromStdString(line.substr(6));
  }
  int startSecond(std::map<std::string, std::string> more = {}) {
    auto e = env;
    for (auto& [k, v] : more) e[k] = v;
    ChildProcess second(BuiltProgram("tests/startup/instance_probe"), {}, e);
    secondSaid = second.ReadLine();
    return second.Wait();
  }

  TestMachine tm{kMachine};
  std::map<std::string, std::string> env;
  std::unique_ptr<ChildProcess> first;
  std::string secondSaid;
};

TEST_F(SingleInstance, ASecondStartWakesTheFirstAndEnds) {
  startFirst();
  EXPECT_EQ(startSecond(), 0);
  EXPECT_EQ(secondSaid, "second sent=1");
  EXPECT_EQ(first->ReadLine(), "message wake up");
  EXPECT_EQ(first->ReadLine(), "visible 1");
}

TEST_F(SingleInstance, AFirstInstanceThatDiedLeavesTheWayFree) {
  startFirst();
  first->Kill();  // no clean-up at all: its mutex and its socket file stay behind
  first->Wait();
  startFirst();   // takes over, clearing what the dead one left
  EXPECT_EQ(startSecond(), 0);
  EXPECT_EQ(first->ReadLine(), "message wake up");
}

TEST_F(SingleInstance, AnotherLogonSessionFindsTheMutexButNoOneToWake) {
  startFirst();
  EXPECT_EQ(startSecond({{"SIMULATED_SESSION", OwnSession()}}), 3);
  EXPECT_EQ(secondSaid, "second sent=0");
}

// Each simulated machine has its own local sockets, as each Windows machine has its own
// pipes: the first instance on another machine, in a session of the same number, neither
// removes nor takes this machine's socket.
TEST_F(SingleInstance, AnotherMachineLeavesThisMachinesSocketAlone) {
  const QString path = startFirst();
  const std::filesystem::path otherFolder = testing_support::MakeTempFolder("other-machine");
  sim::Machine::Create(otherFolder, kMachine);
  auto otherEnv = env;
  otherEnv["SIMULATED_MACHINE"] = otherFolder.string();
  ChildProcess other(BuiltProgram("tests/startup/instance_probe"), {}, otherEnv);
  const std::string line = other.ReadLineStartingWith("first ");
  EXPECT_FALSE(line.empty()) << other.ErrorOutput();
  EXPECT_NE(QString::fromStdString(line.substr(6)), path);
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_EQ(startSecond(), 0);
  EXPECT_EQ(first->ReadLine(), "message wake up");
  other.Kill();
  other.Wait();
  std::filesystem::remove_all(otherFolder);
}

// What a raw client does once it has sent its bytes.
enum class AfterSending {
  Listens,        // keeps the connection and waits for the answer
  ClosesItsSide,  // shuts down its writing side, still reading
  Leaves,         // closes the connection before any answer can come
};

// One raw client on a thread of its own: sends `bytes`, then does `after`; what it read
// until the first instance hung up.
QByteArray Exchange(const QString& path, const QByteArray& bytes, AfterSending after, const char* what) {
  QByteArray answer;
  std::thread([&] {
    RawClient client(path);
    ASSERT_TRUE(client.connected) << what;
    client.send(bytes);
    if (after == AfterSending::ClosesItsSide) ::shutdown(client.fd, SHUT_WR);
    if (after == AfterSending::Leaves) return client.hangUp();
    answer = client.answer(testing_support::hangGuard());  // until the first instance hangs up
    EXPECT_TRUE(client.closedByServer) << what << ": the first instance kept the connection open";
  }).join();
  return answer;
}

// What other local clients of this user send: too much is refused unanswered; any text,
// also one cut short, is a message that brings the window forward, answered wherever the
// sender still reads.
TEST_F(SingleInstance, EveryMessageIsAnsweredAndBringsTheWindowForward) {
  const QString path = startFirst();
  using enum AfterSending;
  struct Case {
    const char* what;
    QByteArray bytes;
    AfterSending after;
    QByteArray answer;
    const char* reported;  // what the first instance then prints, or null
  } cases[] = {
      {"a length of almost 4 GiB", Frame("x", 0xFFFFFFF0u), Listens, "", nullptr},
      {"a length above the limit", Frame(QByteArray(5000, 'a'), 5000), Listens, "", nullptr},
      // Its side closed: the bytes so far are the message, answered to the sender.
      {"less than announced, then its side closed", Frame("wak", 7), ClosesItsSide, "ack", "message wak"},
      // Gone: the same message; nobody is left to answer, and that harms nobody.
      {"less than announced, then gone", Frame("wa", 7), Leaves, "", "message wa"},
      {"the whole text, then its side closed", Frame("hi", 2), ClosesItsSide, "ack", "message hi"},
      // Silent: after the pause the bytes so far are the message, and answered.
      {"less than announced, then silent", Frame("wake", 7), Listens, "ack", "message wake"},
      {"another text", Frame("hello there", 11), Listens, "ack", "message hello there"},
      {"nothing", Frame("", 0), Listens, "ack", "message "},
  };
  for (const Case& c : cases) {
    const QByteArray answer = Exchange(path, c.bytes, c.after, c.what);
    if (c.after != Leaves) {
      EXPECT_EQ(answer, c.answer) << c.what;
    }
    if (c.reported) {
      EXPECT_EQ(first->ReadLine(), c.reported) << c.what;
      EXPECT_EQ(first->ReadLine(), "visible 1") << c.what;
    }
  }
  // Nothing else reached the first instance, and it still answers.
  EXPECT_EQ(startSecond(), 0);
  EXPECT_EQ(first->ReadLine(), "message wake up");
  EXPECT_EQ(first->ReadLine(), "visible 1");
}

// Every connection's descriptors are closed once it is answered, refused or lost, however
// its sender left.
TEST_F(SingleInstance, ClientsLeaveNoDescriptorOpenInTheFirstInstance) {
  const QString path = startFirst();
  const std::filesystem::path fds = "/proc/" + std::to_string(first->Pid()) + "/fd";
  const auto openDescriptors = [&] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fds)) ++n;
    return n;
  };
  using enum AfterSending;
  // A first message, so that whatever showing the window opens for good is open.
  EXPECT_EQ(Exchange(path, Frame("wak", 7), ClosesItsSide, "first"), "ack");
  EXPECT_EQ(first->ReadLine(), "message wak");
  EXPECT_EQ(first->ReadLine(), "visible 1");
  const std::size_t before = openDescriptors();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(Exchange(path, Frame("wak", 7), ClosesItsSide, "its side closed"), "ack");
    EXPECT_EQ(first->ReadLine(), "message wak");
    EXPECT_EQ(first->ReadLine(), "visible 1");
    Exchange(path, Frame("wa", 7), Leaves, "gone");
    EXPECT_EQ(first->ReadLine(), "message wa");  // reported once its connection is closed
    EXPECT_EQ(first->ReadLine(), "visible 1");
    EXPECT_EQ(Exchange(path, Frame("x", 5000), Listens, "refused"), "");
  }
  EXPECT_EQ(openDescriptors(), before);
}

TEST_F(SingleInstance, ATricklingClientDoesNotHoldUpTheFirstAndIsAnsweredWhenItPauses) {
  const QString path = startFirst();
  QByteArray trickleAnswer;
  std::atomic<bool> secondServed{false};
  std::atomic<int> sent{0};
  std::thread trickle([&] {
    RawClient client(path);
    client.send(Frame("", QtLocalPeer::kMaxMessageBytes));
    // A byte at a time, well within the pause the first instance allows, for as long as the
    // second start takes.
    while (!secondServed && sent < static_cast<int>(QtLocalPeer::kMaxMessageBytes) - 1) {
      if (!client.send("x")) break;
      ++sent;
      std::this_thread::sleep_for(200ms);
    }
    trickleAnswer = client.answer(20s);  // then it pauses: the first answers what arrived
  });
  // Served while the trickle goes on, however long a process takes to start here.
  EXPECT_EQ(startSecond(), 0);
  EXPECT_EQ(first->ReadLine(), "message wake up");
  EXPECT_EQ(first->ReadLine(), "visible 1");
  secondServed = true;
  trickle.join();
  EXPECT_EQ(trickleAnswer, QByteArray("ack"));
  EXPECT_EQ(first->ReadLine(), "message " + std::string(sent.load(), 'x'));
}

TEST_F(SingleInstance, ProcessesOfAnotherUserCannotConnect) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to be root to act as another user";
  const QString path = startFirst();
  const QByteArray native = path.toUtf8();
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, native.constData(), sizeof addr.sun_path - 1);
    ::_exit(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "another user reached the first instance";
}

class LocalPeerNames : public testing::Test {
 protected:
  TestMachine tm{kMachine};
};

TEST_F(LocalPeerNames, SocketNameFromIdChecksumAndSession) {
  qputenv("SIMULATED_SESSION", "42");
  const struct {
    QString id;
    QString prefix;
  } cases[] = {
      {QStringLiteral("Drive Steward"), QStringLiteral("DriveS")},
      {QStringLiteral("12 34"), QString()},  // no letters: the name starts with "-"
      {QStringLiteral("ab-9c"), QStringLiteral("abc")},
  };
  for (const auto& c : cases) {
    QtLocalPeer peer(nullptr, c.id);
    const QString sum = QString::number(qChecksum(QByteArrayView(c.id.toUtf8()), Qt::ChecksumIso3309), 16);
    EXPECT_EQ(peer.serverName(), c.prefix + "-" + sum + "-2a") << c.id.toStdString();
  }
  QtLocalPeer fromPath;
  EXPECT_EQ(fromPath.applicationId(), QCoreApplication::applicationFilePath().toLower());
  EXPECT_TRUE(fromPath.serverName().startsWith(QStringLiteral("startu-")));
  qunsetenv("SIMULATED_SESSION");
}

TEST_F(LocalPeerNames, TheMachineWideLockIsHeldByOneAtATime) {
  auto a = std::make_unique<GlobalLock>(QStringLiteral("ignored"));
  GlobalLock b(QStringLiteral("also ignored"));
  EXPECT_TRUE(a->tryLock());
  EXPECT_TRUE(a->tryLock());
  EXPECT_FALSE(b.tryLock());
  a.reset();
  EXPECT_TRUE(b.tryLock());
}

}  // namespace
