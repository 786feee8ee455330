// The local update server as a program: scripts/run starts it beside the program.
//   updateserver [--root DIR] [--port N] [--certificates DIR] [--record FILE] [--fault NAME]
// It prints "listening <server>" with what the client takes as its server, then serves
// until it is ended.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "UpdateServer.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Content folder."), QStringLiteral("dir"),
                                QStringLiteral(SIM_SERVER_CONTENT));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: a free one)."),
                                QStringLiteral("n"), QStringLiteral("0"));
  const QCommandLineOption certificates(QStringLiteral("certificates"), QStringLiteral("Certificate folder."),
                                        QStringLiteral("dir"));
  const QCommandLineOption record(QStringLiteral("record"), QStringLiteral("Append each request to this file."),
                                  QStringLiteral("file"));
  const QCommandLineOption fault(QStringLiteral("fault"),
                                 QStringLiteral("none, 404, 403, untrusted, refuse, unknown-host, stall, malformed-xml, trickle."),
                                 QStringLiteral("name"), QStringLiteral("none"));
  parser.addOptions({root, port, certificates, record, fault});
  parser.process(application);

  sim::server::UpdateServerConfig config;
  config.root = parser.value(root);
  config.certificates = parser.value(certificates);
  config.recordFile = parser.value(record);
  config.generateBootMedia = true;
  bool portOk = false;
  config.port = static_cast<quint16>(parser.value(port).toUInt(&portOk));
  const auto chosenFault = sim::server::ParseServerFault(parser.value(fault));
  if (!portOk || !chosenFault) {
    std::fprintf(stderr, "updateserver: bad --port or --fault\n");
    return 2;
  }
  config.fault = *chosenFault;
  sim::server::UpdateServer server(config);
  if (!server.start()) {
    std::fprintf(stderr, "updateserver: cannot listen on 127.0.0.1:%u or load the certificates\n",
                 static_cast<unsigned>(config.port));
    return 1;
  }
  std::printf("listening %s\n", qPrintable(server.clientServer()));
  std::fflush(stdout);
  return application.exec();
}
