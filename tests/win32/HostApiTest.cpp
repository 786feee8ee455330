// The layer's host surface: WMI over the machine's host data, Automation values, Winsock's
// host name, the firmware query, locales and memory, and the checks of a "host" section.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "Machine.h"
#include "TestMachine.h"
#include "wbemidl.h"
#include "windows.h"
#include "winsock2.h"

namespace {

using sim::Json;

// The keys mix upper and lower case on purpose of lookup: the class Win32_Thing, its delay key
// win32_thing and the WIN32_THING a test asks for must meet as one. 4294967295 is the largest
// number that fits 32 bits. "List" holds only strings while "Mixed" does not, which decides the
// array type a caller receives.
const char* kMachine = R"({"name": "wmi", "host": {"hostName": "BOX", "firmware": "legacy",
  "wmi": {"ROOT\\CIMV2": {"Win32_Thing": [
            {"Text": "Grüße", "Number": 4294967295, "Flag": true, "Nothing": null, "List": ["a", "b"],
             "Mixed": ["a", 7]},
            {"Text": "second"}]},
          "root\\other": {}},
  "wmiDelayMs": {"win32_thing": 200}}})";

// Members are built before SetUp runs, so the simulated machine is in place when COM starts.
// TearDown also runs after a fatal failure in SetUp, which is why it tests locator_ for null.
class HostApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    IWbemLocator* locator = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                               reinterpret_cast<void**>(&locator)),
              S_OK);
    locator_ = locator;
  }
  void TearDown() override {
    // The locator goes before CoUninitialize, because an interface must not outlive the COM
    // initialization it was created under.
    if (locator_) locator_->Release();
    CoUninitialize();
  }
  // Returns a services pointer that the caller must release, or null when the connection fails. A
  // test of a failure passes the error it expects.
  IWbemServices* Connect(const char16_t* ns, HRESULT expected = WBEM_S_NO_ERROR) {
    BSTR name = SysAllocString(ns);
    IWbemServices* services = nullptr;
    EXPECT_EQ(locator_->ConnectServer(name, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services), expected);
    SysFreeString(name);
    return services;
  }

  testing_support::TestMachine machine_{kMachine};
  IWbemLocator* locator_ = nullptr;
};

// Namespace lookup ignores case and accepts the local-machine prefix: \\.\ROOT\OTHER finds the key
// root\other. That namespace has no classes and still connects, so only an absent key counts as
// invalid.
TEST_F(HostApiTest, NamespacesAndClassesFailAsWmiDoes) {
  EXPECT_EQ(Connect(u"ROOT\\Missing", WBEM_E_INVALID_NAMESPACE), nullptr);
  IWbemServices* other = Connect(u"\\\\.\\ROOT\\OTHER");
  ASSERT_NE(other, nullptr);
  other->Release();
  IWbemServices* services = Connect(u"root\\cimv2");
  ASSERT_NE(services, nullptr);
  BSTR missing = SysAllocString(u"Win32_Missing");
  IEnumWbemClassObject* e = nullptr;
  // A missing class is reported by this call itself, not by a later Next, and the enumerator
  // pointer stays null, so there is nothing to release.
  EXPECT_EQ(services->CreateInstanceEnum(missing, WBEM_FLAG_SHALLOW, nullptr, &e), WBEM_E_INVALID_CLASS);
  EXPECT_EQ(e, nullptr);
  SysFreeString(missing);
  services->Release();
}

TEST_F(HostApiTest, PropertiesArriveAsVariantsAndASlowAnswerTimesOut) {
  IWbemServices* services = Connect(u"ROOT\\CIMV2");
  ASSERT_NE(services, nullptr);
  BSTR cls = SysAllocString(u"WIN32_THING");
  IEnumWbemClassObject* e = nullptr;
  ASSERT_EQ(services->CreateInstanceEnum(cls, WBEM_FLAG_SHALLOW | WBEM_FLAG_FORWARD_ONLY, nullptr, &e), S_OK);
  SysFreeString(cls);
  IWbemClassObject* o = nullptr;
  // Starts at a value no call here returns, so the zero checked below shows that Next writes the
  // count on a timeout too.
  ULONG n = 9;
  // The class answers after 200 ms, so a 50 ms wait runs out. The enumerator survives this, and
  // the endless wait that follows still delivers the first object.
  EXPECT_EQ(e->Next(50, 1, &o, &n), WBEM_S_TIMEDOUT);
  EXPECT_EQ(n, 0u);
  ASSERT_EQ(e->Next(LONG(WBEM_INFINITE), 1, &o, &n), WBEM_S_NO_ERROR);
  ASSERT_EQ(n, 1u);

  VARIANT v;
  VariantInit(&v);
  CIMTYPE type = -1;
  // The property is stored as "Text"; names of properties are matched without regard to case as
  // well.
  ASSERT_EQ(o->Get(u"text", 0, &v, &type, nullptr), S_OK);
  EXPECT_EQ(v.vt, VT_BSTR);
  EXPECT_EQ(type, CIM_STRING);
  EXPECT_EQ(std::u16string(v.bstrVal), u"Grüße");
  // The length counts UTF-16 units: 5 here, although the same text takes 7 bytes in UTF-8.
  EXPECT_EQ(SysStringLen(v.bstrVal), 5u);
  VariantClear(&v);
  // Numbers arrive as signed 32-bit values with their bits kept: 4294967295 is 0xFFFFFFFF and
  // reads as -1, so a reader has to cast lVal to unsigned. Numbers, flags and nulls own no memory,
  // hence no VariantClear between these reads.
  ASSERT_EQ(o->Get(u"Number", 0, &v, nullptr, nullptr), S_OK);
  EXPECT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, -1);
  ASSERT_EQ(o->Get(u"Flag", 0, &v, nullptr, nullptr), S_OK);
  EXPECT_EQ(v.vt, VT_BOOL);
  EXPECT_EQ(v.boolVal, VARIANT_TRUE);
  ASSERT_EQ(o->Get(u"Nothing", 0, &v, nullptr, nullptr), S_OK);
  EXPECT_EQ(v.vt, VT_NULL);
  // Back to VT_EMPTY, so the check after the failed Get cannot pass or fail because of the VT_NULL
  // left from before.
  VariantInit(&v);
  EXPECT_EQ(o->Get(u"Absent", 0, &v, nullptr, nullptr), WBEM_E_NOT_FOUND);
  EXPECT_EQ(v.vt, VT_EMPTY);

  ASSERT_EQ(o->Get(u"List", 0, &v, &type, nullptr), S_OK);
  EXPECT_EQ(v.vt, VT_ARRAY | VT_BSTR);
  EXPECT_EQ(type, CIM_STRING | CIM_FLAG_ARRAY);
  void* data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(v.parray, &data), S_OK);
  EXPECT_EQ(std::u16string(static_cast<BSTR*>(data)[1]), u"b");
  // SafeArrayAccessData locks the array, and a locked array cannot be freed. The failed clear
  // leaves v intact, so the same call succeeds once the access is ended.
  EXPECT_EQ(VariantClear(&v), DISP_E_ARRAYISLOCKED);
  SafeArrayUnaccessData(v.parray);
  EXPECT_EQ(VariantClear(&v), S_OK);
  ASSERT_EQ(o->Get(u"Mixed", 0, &v, nullptr, nullptr), S_OK);
  EXPECT_EQ(v.vt, VT_ARRAY | VT_VARIANT);
  VariantClear(&v);
  o->Release();

  IWbemClassObject* more[2] = {};
  // Two objects are asked for and one is left. The short answer is WBEM_S_FALSE, yet n is 1 and
  // that object must be released.
  EXPECT_EQ(e->Next(LONG(WBEM_INFINITE), 2, more, &n), WBEM_S_FALSE);
  ASSERT_EQ(n, 1u);
  more[0]->Release();
  e->Release();
  services->Release();
}

// COM initialization belongs to a thread, so a new thread supplies one that has none yet, whatever
// the test runner's own thread has done.
TEST(HostComApi, ComNeedsAnApartmentAndSecurityIsSetOnce) {
  testing_support::TestMachine machine(kMachine);
  std::thread([] {
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, &object),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    // A refused change of mode does not count as an initialization, but the S_FALSE of the next
    // call does. That makes two successful calls and so two CoUninitialize calls at the end.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
    // Security is set once per process. An earlier test in the same process may have done it, so
    // the first call may already be too late; the second has to be.
    const HRESULT first = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, 0, 3, nullptr, 0, nullptr);
    EXPECT_TRUE(first == S_OK || first == RPC_E_TOO_LATE);
    EXPECT_EQ(CoInitializeSecurity(nullptr, -1, nullptr, nullptr, 0, 3, nullptr, 0, nullptr), RPC_E_TOO_LATE);
    const GUID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(CoCreateInstance(other, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator, &object), REGDB_E_CLASSNOTREG);
    CoUninitialize();
    CoUninitialize();
  }).join();
}

TEST(HostSystemApi, HostNameFirmwareLocaleAndMemory) {
  testing_support::TestMachine machine(kMachine);
  char name[16] = {};
  WSADATA data;
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  EXPECT_EQ(data.wVersion, MAKEWORD(2, 2));
  EXPECT_EQ(gethostname(name, 16), 0);
  EXPECT_STREQ(name, "BOX");
  // "BOX" needs four bytes with its terminator, so three are too few.
  EXPECT_EQ(gethostname(name, 3), SOCKET_ERROR);
  EXPECT_EQ(WSAGetLastError(), WSAEFAULT);
  EXPECT_EQ(WSACleanup(), 0);

  // The call returns 0 under both kinds of firmware, so only the last error tells them apart.
  // Changing the machine below is seen by the next call without setting anything up again.
  EXPECT_EQ(GetFirmwareEnvironmentVariableA("", "{00000000-0000-0000-0000-000000000000}", nullptr, 0), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FUNCTION));
  machine.machine().Modify([](Json& m) { m["host"]["firmware"] = "uefi"; });
  EXPECT_EQ(GetFirmwareEnvironmentVariableA("", "{00000000-0000-0000-0000-000000000000}", nullptr, 0), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PRIVILEGE_NOT_HELD));

  // A machine without locale data is an English (United States) one.
  EXPECT_EQ(GetLocaleInfoEx(nullptr, LOCALE_SNAME, nullptr, 0), 6);
  // "en-US" is five characters and the returned size includes the terminator: six units fit
  // exactly and five are refused.
  WCHAR text[6];
  EXPECT_EQ(GetLocaleInfoEx(nullptr, LOCALE_SNAME, text, 5), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(GetLocaleInfoEx(LOCALE_NAME_SYSTEM_DEFAULT, LOCALE_SNAME, text, 6), 6);
  EXPECT_EQ(std::u16string(text), u"en-US");
  EXPECT_EQ(GetLocaleInfoEx(u"xx-YY", LOCALE_SNAME, text, 6), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetACP(), 1252u);
  EXPECT_EQ(GetOEMCP(), 437u);

  // The description has no "memory" entry, so the installed size is an error, while
  // GlobalMemoryStatusEx still reports a positive total.
  ULONGLONG kib = 0;
  EXPECT_FALSE(GetPhysicallyInstalledSystemMemory(&kib));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
  MEMORYSTATUSEX status{};
  EXPECT_FALSE(GlobalMemoryStatusEx(&status));  // the length must be set
  status.dwLength = sizeof status;
  EXPECT_TRUE(GlobalMemoryStatusEx(&status));
  EXPECT_GT(status.ullTotalPhys, 0u);
}

TEST(HostSection, FaultsOfAHostSectionAreNamed) {
  // Each text breaks one rule, and the fragment must occur somewhere in the message, not equal it.
  // 4294967296 is one more than the 32-bit maximum that kMachine uses with success.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"host": []})", "\"host\" is not an object"},
      {R"({"host": {"firmware": "efi"}})", "\"host\" \"firmware\" is neither"},
      {R"({"host": {"wmi": {"ROOT\\CIMV2": {"C": {}}}}})", "WMI class \"C\" is not a list"},
      {R"({"host": {"wmi": {"ROOT\\CIMV2": {"C": [{"P": {"x": 1}}]}}}})", "WMI property \"C.P\""},
      {R"({"host": {"wmi": {"ROOT\\CIMV2": {"C": [{"P": 4294967296}]}}}})", "WMI property \"C.P\""},
      {R"({"host": {"locale": {"user": {"ansiCodePage": -1}}}})", "is not a code page number"},
      {R"({"host": {"memory": {"installedKiB": "16G"}}})", "is not a whole number"},
      {R"({"host": {"wmiDelayMs": {"C": 1e9}}})", "\"wmiDelayMs\" \"C\""},
  };
  for (const auto& [text, fault] : cases) {
    SCOPED_TRACE(text);
    try {
      sim::Machine::Parse(text, "m");
      // Reached only when Parse does not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const sim::MachineError& e) {
      EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
