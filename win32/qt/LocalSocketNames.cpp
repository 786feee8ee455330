#include "LocalSocketNames.h"

#include <sys/un.h>

#include <QCryptographicHash>
#include <QDir>
#include <filesystem>
#include <system_error>

#include "Machine.h"

namespace win32qt {
namespace {

// A socket's path must fit the address structure, terminator included.
constexpr size_t kMaxSocketPath = sizeof(sockaddr_un::sun_path) - 1;

}  // namespace

QString MachineLocalServerName(const QString& name) {
  std::filesystem::path folder;
  try {
    folder = sim::Machine::Current().Folder();
  } catch (const sim::MachineError&) {
    return name;  // no machine: the host's own namespace
  }
  const std::filesystem::path pipes = folder / "pipes";
  std::error_code ec;
  std::filesystem::create_directories(pipes, ec);
  const QString inMachine = QString::fromStdString((pipes / name.toStdString()).string());
  if (!ec && static_cast<size_t>(inMachine.toUtf8().size()) <= kMaxSocketPath) return inMachine;
  // A machine folder too deep for a socket path: a folder of the host's named after the
  // machine's, so that the name still belongs to this machine alone.
  const QByteArray tag =
      QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha256).toHex().left(16);
  const QString host = QDir::tempPath() + QStringLiteral("/trestan-pipes-") + QString::fromLatin1(tag);
  QDir().mkpath(host);
  return host + QLatin1Char('/') + name;
}

}  // namespace win32qt
