#include <QElapsedTimer>
#include <cstdio>
#include <algorithm>
#include <vector>

#include "ServerFixture.h"

namespace {

using sim::server::ServerFault;

class Transport : public ServerFixture {};

TEST_F(Transport, FetchesOverVerifiedTlsWithTheUserAgent) {
  QByteArray image(300000, '\0');
  for (int i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i % 251);
  Put("firmware/gp855_1_2/GP855.bin", image);
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_USER_AGENT_PREFIX, "drivesteward/1.0.0 zeduruz/3.1"), 0);

  const Fetched fetched = Get("firmware/gp855_1_2/GP855.bin");
  EXPECT_EQ(fetched.code, 0);
  EXPECT_EQ(fetched.body, image.toStdString());
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path.toStdString(), "/ssd/download/fwupdate/firmware/gp855_1_2/GP855.bin");
  EXPECT_EQ(requests[0].userAgent.toStdString(), std::string("drivesteward/1.0.0 zeduruz/3.1 libnet-") + LibNet_version());
}

TEST_F(Transport, EmptyBodyIsAFreeableBufferOfLengthZero) {
  Put("software/empty.txt", QByteArray());
  const Fetched fetched = Get("software/empty.txt");
  EXPECT_EQ(fetched.code, 0);
  EXPECT_TRUE(fetched.body.empty());
}

struct FaultCase {
  ServerFault fault;
  int code;
  const char* text;  // null: the code has no text
};

class TransportFaults : public ServerFixture, public testing::WithParamInterface<FaultCase> {};

TEST_P(TransportFaults, EachFaultGivesItsResultCodeAndText) {
  Put("firmware/gp855_1_2/GP855.bin", QByteArray(1000, 'x'));
  server_->setFault(GetParam().fault);
  const Fetched fetched = Get("firmware/gp855_1_2/GP855.bin");
  EXPECT_EQ(fetched.code, GetParam().code);
  if (GetParam().text)
    EXPECT_STREQ(LibNet_strerror(fetched.code), GetParam().text);
  else
    EXPECT_EQ(LibNet_strerror(fetched.code), nullptr);
  // The server works again once the fault is lifted.
  server_->setFault(ServerFault::None);
  EXPECT_EQ(Get("firmware/gp855_1_2/GP855.bin").code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TransportFaults,
    testing::Values(FaultCase{ServerFault::NotFound, 78, "No additional updates available"},
                    FaultCase{ServerFault::Forbidden, 9, "Access Denied"},
                    FaultCase{ServerFault::UntrustedCertificate, 93, "Network connection error"},
                    FaultCase{ServerFault::Refuse, 7, "Network connection error"},
                    FaultCase{ServerFault::UnknownHost, 6, "Network connection error"},
                    FaultCase{ServerFault::Stall, 28, "Connection timed out"}),
    [](const testing::TestParamInfo<FaultCase>& info) {
      std::string name = sim::server::ServerFaultName(info.param.fault).toStdString();
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return "Fault" + name;
    });

TEST_F(Transport, MissingFileIsNotFound) { EXPECT_EQ(Get("firmware/nothing/here.bin").code, 78); }

int Record(void* context, float percent) {
  static_cast<std::vector<float>*>(context)->push_back(percent);
  return 0;
}

// The fixture's idle time-out of 1 s ends the stall, not the default one of 15 s.
TEST_F(Transport, StallEndsAtTheTimeOutWithTheProgressSoFar) {
  Put("firmware/gp855_1_2/GP855.bin", QByteArray(200000, 'x'));
  server_->setFault(ServerFault::Stall);
  std::vector<float> progress;
  QElapsedTimer clock;
  clock.start();
  const Fetched fetched = Get("firmware/gp855_1_2/GP855.bin", nullptr, &Record, &progress);
  EXPECT_EQ(fetched.code, 28);
  EXPECT_GE(clock.elapsed(), 900);
  EXPECT_LT(clock.elapsed(), 15000) << "ended at the default time-out, not the one set";
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 50.0f) << "half of the known size had arrived";
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// A server that trickles its answer is never idle; the whole transfer's limit ends it all the
// same, and the limit grows with the file's size: where the least rate carries the file
// within its time, the file arrives whole. The trickle (a byte every tenth of a second) and
// the limits lie far apart, so neither case depends on how fast the machine is.
TEST_F(Transport, ATrickleEndsAtTheWholeTransfersLimitSuitedToTheSize) {
  server_->setFault(ServerFault::Trickle);
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_TRANSFER_TIME, 1), 0);
  // Only the whole transfer's limit may end a trickle: the idle one never comes near.
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_IDLE_TIMEOUT, 600), 0);
  const struct {
    int bytes;
    int rate;  // bytes per second the size is given time for
    int code;
  } cases[] = {{1200, 1000, LIBNET_TOO_LONG},  // a limit of 2.2 s; the trickle takes two minutes
               {40, 2, 0}};                    // a limit of 21 s; the trickle takes four seconds
  for (const auto& c : cases) {
    const QByteArray image(c.bytes, 't');
    Put("firmware/gp855_1_2/GP855.bin", image);
    ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_MIN_TRANSFER_RATE, c.rate), 0);
    std::vector<float> progress;
    QElapsedTimer clock;
    clock.start();
    const Fetched fetched = Get("firmware/gp855_1_2/GP855.bin", nullptr, &Record, &progress);
    EXPECT_EQ(fetched.code, c.code) << c.rate;
    if (c.code == 0) {
      EXPECT_EQ(fetched.body, image.toStdString());
      continue;
    }
    EXPECT_STREQ(LibNet_strerror(fetched.code), "The download took too long");
    EXPECT_GE(clock.elapsed(), 1000 + qint64{c.bytes} * 1000 / c.rate - 50) << "the limit grows with the size";
    EXPECT_LT(clock.elapsed(), qint64{c.bytes} * sim::server::kTrickleIntervalMs)
        << "ended at its limit, before the trickle's end";
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.back(), 0.0f) << "data was coming all the while";
  }
}

// Records like Record and asks to stop once half has arrived.
int StopAtHalf(void* context, float percent) {
  Record(context, percent);
  return percent >= 50.0f ? 1 : 0;
}

int StopAtOnce(void*, float) { return 1; }

TEST_F(Transport, AProgressThatSaysStopCancelsTheTransfer) {
  Put("firmware/gp855_1_2/GP855.bin", QByteArray(200000, 'x'));
  // The server sends half and then waits: only the stop can end the transfer before the
  // idle time-out, here a minute.
  constexpr int kIdleSeconds = 60;
  ASSERT_EQ(LibNet_setOption(nullptr, LIBNET_OPT_IDLE_TIMEOUT, kIdleSeconds), 0);
  server_->setFault(ServerFault::Stall);
  std::vector<float> progress;
  QElapsedTimer clock;
  clock.start();
  const Fetched fetched = Get("firmware/gp855_1_2/GP855.bin", nullptr, &StopAtHalf, &progress);
  EXPECT_EQ(fetched.code, LIBNET_CANCELLED) << testing::PrintToString(progress);
  EXPECT_STREQ(LibNet_strerror(fetched.code), "Download cancelled");
  EXPECT_TRUE(fetched.body.empty()) << "a part of the file is not handed back";
  EXPECT_LT(clock.elapsed(), kIdleSeconds * 1000) << "ended at the stop, not at the time-out";
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 50.0f) << "no report after the stop" << testing::PrintToString(progress);

  server_->setFault(ServerFault::None);
  EXPECT_EQ(Get("firmware/gp855_1_2/GP855.bin", nullptr, &StopAtOnce).code, LIBNET_CANCELLED);
  EXPECT_EQ(Get("firmware/gp855_1_2/GP855.bin", nullptr, &Record, &progress).body.size(), 200000u);
}

TEST_F(Transport, ServerOfAnUnknownAuthorityIsRefusedWithoutTheTestAuthority) {
  Put("software/a.txt", "text");
  const QByteArray roots = qgetenv("TRESTAN_TRUSTED_ROOTS");
  qunsetenv("TRESTAN_TRUSTED_ROOTS");
  const int code = Get("software/a.txt").code;
  qputenv("TRESTAN_TRUSTED_ROOTS", roots);
  EXPECT_EQ(code, 93) << "verification stays on";
  EXPECT_EQ(Get("software/a.txt").code, 0);
}

TEST_F(Transport, ProxyRecordIsAppliedOrRefused) {
  Put("software/a.txt", "text");
  LibnetProxy proxy{};
  std::snprintf(proxy.text, sizeof proxy.text, "%s", "ftp://proxy.example:21");
  EXPECT_EQ(Get("software/a.txt", &proxy).code, 43);
  std::snprintf(proxy.text, sizeof proxy.text, "%s", "http://proxy.invalid");
  EXPECT_EQ(Get("software/a.txt", &proxy).code, 43);
  std::snprintf(proxy.text, sizeof proxy.text, "%s", "http://proxy.invalid:3128");
  EXPECT_EQ(Get("software/a.txt", &proxy).code, 5);
  EXPECT_TRUE(server_->requests().empty()) << "nothing went round the proxy";
  const LibnetProxy none{};
  EXPECT_EQ(Get("software/a.txt", &none).code, 0);
}

}  // namespace
