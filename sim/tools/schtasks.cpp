// schtasks: the Windows Task Scheduler command, for the commands this program uses; the
// tasks are kept in the shared simulated machine ("tasks": {NAME: {"xml": definition}}).
//
//   schtasks /create /tn NAME /tr COMMAND /sc onlogon [/rl highest|limited] [/f]
//   schtasks /create /tn NAME /xml FILE [/f]        the file's encoding must be the one its
//                                                    XML declaration names
//   schtasks /query [/tn NAME] [/xml]                the definition as Windows exports it
//   schtasks /delete /tn NAME [/f]
// Success ends with 0, every error with 1 and an "ERROR: " line on standard error. A task
// that exists is replaced, and one is deleted, only with /f or a "Y" on standard input.
// simctl's program-* commands make it hang, answer slowly or fail.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "DeviceTree.h"
#include "Machine.h"
#include "ProgramRuns.h"
#include "StandIn.h"

namespace {

using standin::Err;
using standin::Out;

// Runs one create, query or delete command on the task definitions kept in the simulated machine
// and answers in the wording of the Windows command. main reports the start of the run, picks the
// verb and hands the arguments to its handler, which has Parse sort them into Options. A refused
// command prints its reason and throws Failure, which unwinds to main and becomes exit code 1.
// Create and Delete finish their checks and questions before they call Modify, so a refused
// command leaves the stored tasks as they were.
struct Failure {};

// Prints before it throws, because Failure carries no text and main's handler adds none. A
// declined question throws Failure directly instead, so it ends with 1 but without an "ERROR: "
// line.
[[noreturn]] void Fail(const std::string& message) {
  Err("ERROR: " + message + "\n");
  throw Failure{};
}

[[noreturn]] void InvalidArgument(const std::string& arg, const std::string& verb) {
  Fail("Invalid argument/option - '" + arg + "'.\nType \"SCHTASKS /" + verb + " /?\" for usage.");
}

// The switches of a command line: each "/name" with its value, when it takes one.
struct Options {
  // A switch given without a value is stored with an empty string, so Has tells "given" from
  // "absent" while Get returns an empty string for both.
  std::map<std::string, std::string> values;  // keyed by the lower-case switch
  bool Has(const std::string& s) const { return values.count(s) != 0; }
  std::string Get(const std::string& s) const { return Has(s) ? values.at(s) : std::string(); }
};

// Sorts the arguments after the verb, which is why the loop starts at 1. The lists must be in
// lower case, because the switch is lowered before it is looked up. For example /create /TN Demo
// /f gives "/tn" = "Demo" and "/f" = "".
Options Parse(const std::vector<std::string>& args, const std::string& verb,
              const std::vector<std::string>& withValue, const std::vector<std::string>& flags,
              const std::vector<std::string>& optionalValue = {}) {
  Options o;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string s = sim::ToLower(args[i]);
    auto in = [&](const std::vector<std::string>& list) { return std::find(list.begin(), list.end(), s) != list.end(); };
    // A repeated switch is refused; neither the first nor the last value wins. The message shows
    // the switch as it was typed, not the lowered form.
    if (o.Has(s)) InvalidArgument(args[i], verb);
    if (in(withValue)) {
      if (i + 1 >= args.size()) Fail("Invalid syntax. Value expected for '" + args[i] + "'.\nType \"SCHTASKS /" + verb + " /?\" for usage.");
      // The next argument is taken whatever it looks like, even when it starts with a slash, and
      // the index moves past it so that it is not read as a switch.
      o.values[s] = args[++i];
    } else if (in(optionalValue)) {
      // An optional value is taken when the next argument does not begin with a slash. In /query
      // /xml /tn Demo, "/xml" gets an empty value and "/tn" is still read as a switch.
      o.values[s] = i + 1 < args.size() && args[i + 1].rfind('/', 0) != 0 ? args[++i] : std::string();
    } else if (in(flags)) {
      o.values[s] = std::string();
    } else {
      InvalidArgument(args[i], verb);
    }
  }
  return o;
}

// Removes one leading backslash, the root folder, so "\Demo" and "Demo" name the same task. "\A\B"
// becomes "A\B", and a lone backslash becomes empty, which Create and Delete refuse.
std::string TaskName(const std::string& name) { return !name.empty() && name[0] == '\\' ? name.substr(1) : name; }

// The stored name of a task (names compare without regard to case); empty when none.
std::string Find(const sim::Json& m, const std::string& name) {
  // The JSON is const here, so a missing "tasks" key cannot be made by looking it up and has to be
  // tested first.
  if (!m.contains("tasks")) return {};
  for (auto& [stored, task] : m["tasks"].items())
    if (sim::EqualsNoCase(stored, name)) return stored;
  return {};
}

// The question goes to standard error, which keeps standard output for results. The answer must be
// the single letter y or Y; an empty one or any other text declines.
bool Confirmed(const std::string& question) {
  Err(question + " (Y/N)? ");
  const std::string answer = standin::ReadAnswer();
  Err("\n");
  return answer == "y" || answer == "Y";
}

// Escapes what matters in element text. Quotes stay as they are, so the result must not be put
// inside an attribute. Working character by character keeps the ampersand of an added entity from
// being escaped again.
std::string XmlText(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// Local time without a zone suffix. The text has 19 characters for a four-digit year, well within
// the buffer.
std::string Now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
  return buffer;
}

// The definition Windows writes for a task made on the command line.
std::string Definition(const sim::Json& m, const std::string& name, const std::string& command, bool highest) {
  const sim::Json process = m.contains("process") ? m["process"] : sim::Json::object();
  const std::string user = process.value("computerName", std::string("DESKTOP")) + "\\" +
                           process.value("user", std::string("user"));
  // The program is the first word, or the quoted start; the rest are its arguments.
  std::string program = command, arguments;
  // The command must not be empty here; Create has refused an empty /tr before this is called.
  // With neither a space nor a closing quote, the whole command stays the program and there are no
  // arguments.
  size_t split = command[0] == '"' ? command.find('"', 1) : command.find(' ');
  if (split != std::string::npos) {
    // Steps past the closing quote so that both quotes stay with the program. For "C:\a b.exe" -q
    // the closing quote is at 11, split becomes 12, and the arguments are -q once the space is
    // removed.
    if (command[0] == '"') ++split;
    program = command.substr(0, split);
    arguments = command.substr(split);
    while (!arguments.empty() && arguments[0] == ' ') arguments.erase(0, 1);
  }
  // The declaration names UTF-16 although this string is not in that encoding. Text that is to
  // come back through /xml must therefore be saved as UTF-16, or ReadDefinition refuses the file.
  std::string x =
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
      "<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\n"
      "  <RegistrationInfo>\n"
      "    <Date>" + Now() + "</Date>\n"
      "    <Author>" + XmlText(user) + "</Author>\n"
      "    <URI>\\" + XmlText(name) + "</URI>\n"
      "  </RegistrationInfo>\n"
      "  <Principals>\n"
      "    <Principal id=\"Author\">\n"
      "      <UserId>" + XmlText(user) + "</UserId>\n"
      "      <LogonType>InteractiveToken</LogonType>\n"
      "      <RunLevel>" + (highest ? "HighestAvailable" : "LeastPrivilege") + "</RunLevel>\n"
      "    </Principal>\n"
      "  </Principals>\n"
      "  <Settings>\n"
      "    <DisallowStartIfOnBatteries>true</DisallowStartIfOnBatteries>\n"
      "    <StopIfGoingOnBatteries>true</StopIfGoingOnBatteries>\n"
      "    <ExecutionTimeLimit>PT72H</ExecutionTimeLimit>\n"
      "    <IdleSettings>\n"
      "      <Duration>PT10M</Duration>\n"
      "      <WaitTimeout>PT1H</WaitTimeout>\n"
      "      <StopOnIdleEnd>true</StopOnIdleEnd>\n"
      "      <RestartOnIdle>false</RestartOnIdle>\n"
      "    </IdleSettings>\n"
      "    <Priority>7</Priority>\n"
      "  </Settings>\n"
      "  <Triggers>\n"
      "    <LogonTrigger>\n"
      "      <Enabled>true</Enabled>\n"
      "    </LogonTrigger>\n"
      "  </Triggers>\n"
      "  <Actions Context=\"Author\">\n"
      "    <Exec>\n"
      "      <Command>" + XmlText(program) + "</Command>\n";
  // The element is left out altogether when the command has no arguments.
  if (!arguments.empty()) x += "      <Arguments>" + XmlText(arguments) + "</Arguments>\n";
  x += "    </Exec>\n"
       "  </Actions>\n"
       "</Task>\n";
  return x;
}

// Writes one code point in one to four bytes, chosen by its size. 0x20AC falls in the three-byte
// range and gives E2 82 AC; 0x1F600 needs four and gives F0 9F 98 80.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Starts at `from`, which lets the caller step over a byte order mark. A single byte left over at
// the end is dropped, since the loop needs two.
std::string Utf16ToUtf8(const std::string& bytes, size_t from, bool bigEndian) {
  std::string out;
  auto unit = [&](size_t i) {
    // The casts to unsigned bytes matter: a plain char of 0x80 or more may be negative, and its
    // sign bits would spoil the combined value.
    const auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
    return static_cast<uint32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
  };
  for (size_t i = from; i + 1 < bytes.size(); i += 2) {
    uint32_t c = unit(i);
    // A high surrogate counts as half of a pair only if two more bytes follow, since unit(i + 2)
    // reads both of them.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Joins the two halves: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // extra step of 2 below keeps the low half from being written a second time.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

// The definition in a task file as text, after checking that the file is written in the
// encoding its declaration names.
std::string ReadDefinition(const std::string& path) {
  const auto bytes = standin::ReadFileBytes(path);
  if (!bytes) Fail("The system cannot find the file specified.");
  const std::string& b = *bytes;
  bool wide = false;
  std::string text;
  if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xFE) {
    wide = true, text = Utf16ToUtf8(b, 2, false);
  } else if (b.size() >= 2 && static_cast<uint8_t>(b[0]) == 0xFE && static_cast<uint8_t>(b[1]) == 0xFF) {
    wide = true, text = Utf16ToUtf8(b, 2, true);
  } else if (b.size() >= 2 && b[0] == '<' && b[1] == 0) {
    // No byte order mark, but a zero byte after the first "<" shows little-endian UTF-16, so the
    // conversion starts at 0.
    wide = true, text = Utf16ToUtf8(b, 0, false);
  } else {
    // A UTF-8 byte order mark is cut off, because the declaration pattern is anchored at the start
    // and allows just white space before "<?xml".
    text = b.rfind("\xEF\xBB\xBF", 0) == 0 ? b.substr(3) : b;
  }
  // The match refers into `text`, so `text` must not change while `declared` is in use.
  std::smatch declared;
  static const std::regex kDeclaration(R"(^\s*<\?xml[^>]*encoding\s*=\s*["']([^"']*)["'])");
  if (std::regex_search(text, declared, kDeclaration)) {
    const std::string name = sim::ToLower(declared[1].str());
    // The check separates 16-bit encodings from the rest and goes no finer: byte order is not
    // compared, and any other name passes for a file that is not wide. Without a declared encoding
    // there is no check.
    const bool declaredWide = name == "utf-16" || name == "unicode" || name == "utf-16le" || name == "utf-16be";
    if (declaredWide != wide) {
      // The column just after the closing quote, counted from 1. With version="1.0"
      // encoding="UTF-16" the name starts at 30 and is 6 long, so the message says (1,38).
      const size_t column = static_cast<size_t>(declared.position(1) + declared.length(1)) + 2;
      Fail("The task XML is malformed.\n(1," + std::to_string(column) + ")::ERROR: unable to switch the encoding");
    }
  }
  // Looks for the elements in this order and for a command that is not empty; it does not parse
  // the XML. The class after "<Task" keeps a longer element name from matching.
  static const std::regex kTask(R"(<Task[\s>][\s\S]*<Actions[\s>][\s\S]*<Exec>[\s\S]*<Command>[^<]+</Command>[\s\S]*</Task>)");
  if (!std::regex_search(text, kTask))
    Fail("The task XML is missing a required element or attribute.\n(1,1)::ERROR: incorrect document syntax");
  return text;
}

void Create(sim::Machine& machine, const std::vector<std::string>& args) {
  const Options o = Parse(args, "Create", {"/tn", "/tr", "/sc", "/rl", "/xml", "/ru"}, {"/f"});
  const std::string name = TaskName(o.Get("/tn"));
  // Also catches a name given as a lone backslash, which TaskName has reduced to nothing.
  if (name.empty()) Fail("Invalid syntax. Mandatory option '/tn' is missing.\nType \"SCHTASKS /CREATE /?\" for usage.");
  std::string definition;
  if (o.Has("/xml")) {
    if (o.Has("/tr") || o.Has("/sc")) Fail("Invalid syntax. '/xml' cannot be given with '/tr' or '/sc'.");
    definition = ReadDefinition(o.Get("/xml"));
  } else {
    if (!o.Has("/tr") || o.Get("/tr").empty()) Fail("Invalid syntax. Mandatory option '/tr' is missing.");
    // A missing /sc reads as empty and fails here too, so it is required without /xml. A logon
    // trigger is the one kind that Definition writes.
    if (!sim::EqualsNoCase(o.Get("/sc"), "onlogon"))
      Fail("Invalid value for /SC option: '" + o.Get("/sc") + "'.");
    // Leaving out /rl has the same effect as "limited": the flag passed to Definition is false and
    // the run level becomes LeastPrivilege.
    const std::string level = o.Get("/rl");
    if (!level.empty() && !sim::EqualsNoCase(level, "highest") && !sim::EqualsNoCase(level, "limited"))
      Fail("Invalid value for /RL option: '" + level + "'.");
    definition = machine.Read([&](const sim::Json& m) {
      return Definition(m, name, o.Get("/tr"), sim::EqualsNoCase(level, "highest"));
    });
  }
  // Existence is read first and the question asked outside any Read or Modify callback, so neither
  // is open while the user makes up their mind.
  const bool exists = machine.Read([&](const sim::Json& m) { return !Find(m, name).empty(); });
  if (exists && !o.Has("/f") &&
      !Confirmed("WARNING: The task name \"" + name + "\" already exists. Do you want to replace it"))
    throw Failure{};
  machine.Modify([&](sim::Json& m) {
    // Looked up again, because the machine is shared and may have changed during the question. The
    // old entry goes under its stored spelling; otherwise creating "Demo" over "demo" would leave
    // two tasks.
    const std::string stored = Find(m, name);
    if (!stored.empty()) m["tasks"].erase(stored);
    m["tasks"][name] = sim::Json{{"xml", definition}};
  });
  Out("SUCCESS: The scheduled task \"" + name + "\" has successfully been created.\n");
}

// Pads but never cuts, so a name longer than its column pushes the rest of the row to the right.
std::string Padded(const std::string& s, size_t width) { return s.size() < width ? s + std::string(width - s.size(), ' ') : s; }

void Query(sim::Machine& machine, const std::vector<std::string>& args) {
  const Options o = Parse(args, "Query", {"/tn", "/fo"}, {"/v", "/nh"}, {"/xml"});
  const std::string name = TaskName(o.Get("/tn"));
  // The matching tasks are copied out, so printing takes place after the Read has ended. An empty
  // name selects them all.
  std::vector<std::pair<std::string, std::string>> tasks = machine.Read([&](const sim::Json& m) {
    std::vector<std::pair<std::string, std::string>> out;
    if (m.contains("tasks"))
      for (auto& [stored, task] : m["tasks"].items())
        if (name.empty() || sim::EqualsNoCase(stored, name)) out.emplace_back(stored, task.value("xml", std::string()));
    return out;
  });
  // Having no tasks is an error just when a name was asked for; a plain query then prints its
  // headings and succeeds.
  if (!name.empty() && tasks.empty()) Fail("The system cannot find the file specified.");
  if (o.Has("/xml")) {
    for (const auto& [stored, xml] : tasks) Out(xml + "\n");
    return;
  }
  Out("\nFolder: \\\n");
  if (!o.Has("/nh"))
    Out(Padded("TaskName", 40) + " " + Padded("Next Run Time", 22) + " " + Padded("Status", 15) + "\n" +
        std::string(40, '=') + " " + std::string(22, '=') + " " + std::string(15, '=') + "\n");
  // The widths 40, 22 and 15 must match the heading above. Run time and status are fixed texts, as
  // nothing of the kind is read from the stored task.
  for (const auto& [stored, xml] : tasks) Out(Padded(stored, 40) + " " + Padded("N/A", 22) + " " + Padded("Ready", 15) + "\n");
}

void Delete(sim::Machine& machine, const std::vector<std::string>& args) {
  const Options o = Parse(args, "Delete", {"/tn"}, {"/f"});
  const std::string name = TaskName(o.Get("/tn"));
  if (name.empty()) Fail("Invalid syntax. Mandatory option '/tn' is missing.\nType \"SCHTASKS /DELETE /?\" for usage.");
  // Checked before the question, so an unknown name is refused without asking, and /f does not
  // hide it.
  if (machine.Read([&](const sim::Json& m) { return Find(m, name).empty(); }))
    Fail("The system cannot find the file specified.");
  if (!o.Has("/f") && !Confirmed("WARNING: Are you sure you want to remove the task \"" + name + "\""))
    throw Failure{};
  // Erasing by key needs the exact spelling, so Find turns the typed name into the stored one.
  machine.Modify([&](sim::Json& m) { m["tasks"].erase(Find(m, name)); });
  Out("SUCCESS: The scheduled task \"" + name + "\" was successfully deleted.\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  sim::Machine& machine = sim::Machine::Current();
  // A failure set up for this program is acted out before the command line is looked at. The flow
  // counts on EndProgramRun not returning, here and in the handler below.
  if (auto failure = sim::BeginProgramRun(machine, "schtasks", args)) {
    Err(failure->output);
    sim::EndProgramRun(machine, failure->exitCode);
  }
  try {
    const std::string verb = args.empty() ? std::string() : sim::ToLower(args[0]);
    // Without arguments the command acts as /query. Parse skips the first element, so the list
    // made for that case has to hold the verb.
    if (verb == "/create") Create(machine, args);
    else if (verb == "/query" || verb.empty()) Query(machine, verb.empty() ? std::vector<std::string>{"/query"} : args);
    else if (verb == "/delete") Delete(machine, args);
    else InvalidArgument(args[0], "?");
  } catch (const Failure&) {
    sim::EndProgramRun(machine, 1);
  }
  sim::EndProgramRun(machine, 0);
}
