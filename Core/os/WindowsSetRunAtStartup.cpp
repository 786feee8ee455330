#include "os/WindowsSetRunAtStartup.h"

#include <QDir>

#include "app/ErrorCategories.h"
#include "app/GlobalSettings.h"
#include "app/LogStream.h"
#include "os/CommandExecutor.h"
#include "os/RunAtStartupTask.h"
#include "os/ScriptFiles.h"
#include "os/TaskDefinition.h"
#include "windows.h"

namespace qel::trestan {

namespace {

constexpr int kCouldNotWriteFile = 16;

QString taskName() { return QLatin1String(RunAtStartupTask::kName); }

}  // namespace

WindowsSetRunAtStartup::WindowsSetRunAtStartup(bool enable) : Command(RunAtStartupTask::kTimeLimit), enable(enable) {}

ErrorCondition WindowsSetRunAtStartup::schtasks(const QStringList& arguments, QString& response) {
  CommandExecutor executor(QStringLiteral("schtasks"), arguments, false, timeLimit);
  const ErrorCondition result = executor.execute();
  response = executor.output();
  return result;
}

ErrorCondition WindowsSetRunAtStartup::execute(QString& response) {
  if (!enable) return schtasks({QStringLiteral("/delete"), QStringLiteral("/tn"), taskName(), QStringLiteral("/f")}, response);
  return create(response);
}

ErrorCondition WindowsSetRunAtStartup::writeDefinition(const QString& xml, QString& path) {
  QByteArray bytes;
  if (!TaskDefinition::encode(xml, bytes)) {
    LogStream(1) << "The task definition declares the encoding " << TaskDefinition::declaredEncoding(xml)
                 << ", which cannot be written\n";
    return ErrorCondition(kCouldNotWriteFile, TrestanCategory());
  }
  path = writePrivateFile(QStringLiteral("TaskCreate-XXXXXX.xml"), bytes);
  if (path.isEmpty()) {
    LogStream(1) << "Failed to open temp file: " << QDir::tempPath() << "/TaskCreate.xml" << "\n";
    return ErrorCondition(kCouldNotWriteFile, TrestanCategory());
  }
  return noError();
}

ErrorCondition WindowsSetRunAtStartup::createFromFile(const QString& path, QString& response) {
  QString windowsPath = path;
  windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
  const ErrorCondition result =
      schtasks({QStringLiteral("/create"), QStringLiteral("/tn"), taskName(), QStringLiteral("/XML"), windowsPath}, response);
  deleteScriptFile(path);
  return result;
}

ErrorCondition WindowsSetRunAtStartup::create(QString& response) {
  // /f: a task left from an earlier setting is replaced, not a reason to fail.
  // A highest-privilege task runs whatever file lies at the program's path: only one in
  // the Program Files folders is safe from being replaced by another user.
  const QString program = GlobalSettings::programWindowsPath();
  if (program.isEmpty() || !GlobalSettings::isProgramFilesPath(program)) {
    LogStream(1) << "WindowsSetRunAtStartup::execute: " << program
                 << " does not lie in a Program Files folder: no logon task is made for it\n";
    return ErrorCondition(ERROR_ACCESS_DENIED, Win32Category());
  }
  const QString command = QLatin1Char('"') + QString(program).replace(QLatin1Char('/'), QLatin1Char('\\')) +
                          QLatin1String("\" \"-minimise\"");
  ErrorCondition result = schtasks({QStringLiteral("/create"), QStringLiteral("/tn"), taskName(), QStringLiteral("/tr"),
                                    command, QStringLiteral("/sc"), QStringLiteral("onlogon"), QStringLiteral("/rl"),
                                    QStringLiteral("HIGHEST"), QStringLiteral("/f")},
                                   response);
  if (!result.succeeded()) return result;

  result = schtasks({QStringLiteral("/query"), QStringLiteral("/tn"), taskName(), QStringLiteral("/XML")}, response);
  if (!result.succeeded()) {
    LogStream(1) << "Response after XML query: response = " << response << " error.message() = " << result.message()
                 << "\n";
    return result;
  }
  // Both definitions are on disk before the task is deleted: the edited one to make the
  // task from, and the exported one to give the task back should the edited one be refused.
  // A file that cannot be made leaves the task as schtasks made it.
  const QString exported = response;
  QString editedPath, exportedPath;
  result = writeDefinition(TaskDefinition::editForLogon(exported), editedPath);
  if (!result.succeeded()) return result;
  result = writeDefinition(exported, exportedPath);
  if (!result.succeeded()) {
    deleteScriptFile(editedPath);
    return result;
  }

  result = schtasks({QStringLiteral("/delete"), QStringLiteral("/tn"), taskName(), QStringLiteral("/f")}, response);
  if (!result.succeeded()) {
    LogStream(2) << "WindowsSetRunAtStartup::execute: Delete task failed: response = " << response
                 << " error.message() = " << result.message() << "\n";
    deleteScriptFile(editedPath);
    deleteScriptFile(exportedPath);
    return result;
  }
  result = createFromFile(editedPath, response);
  if (result.succeeded()) {
    deleteScriptFile(exportedPath);
    return result;
  }
  // The task was deleted above: give the user back the one schtasks made.
  LogStream(0) << "WindowsSetRunAtStartup::execute: Creating the task from the edited definition failed: " << response
               << " error.message() = " << result.message() << "; restoring the task\n";
  QString restoreResponse;
  const ErrorCondition restored = createFromFile(exportedPath, restoreResponse);
  if (!restored.succeeded())
    LogStream(0) << "WindowsSetRunAtStartup::execute: Restoring the task failed: " << restoreResponse
                 << " error.message() = " << restored.message() << "\n";
  return result;
}

}  // namespace qel::trestan
