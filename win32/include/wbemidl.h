// WMI's client interfaces: the locator, a namespace's services, the instance enumerator and
// the class object, with just the methods the program calls. Served from the machine's
// "host" "wmi" data (see sim/machine/HostData.h).
#pragma once
#include "oleauto.h"

typedef LONG CIMTYPE;
struct IWbemContext;
struct IWbemServices;
struct IEnumWbemClassObject;

#define WBEM_S_TIMEDOUT ((HRESULT)0x40004L)
#define WBEM_E_FAILED ((HRESULT)0x80041001L)
#define WBEM_E_NOT_FOUND ((HRESULT)0x80041002L)
#define WBEM_E_ACCESS_DENIED ((HRESULT)0x80041003L)
#define WBEM_E_INVALID_PARAMETER ((HRESULT)0x80041008L)
#define WBEM_E_INVALID_CLASS ((HRESULT)0x80041010L)
#define WBEM_E_INVALID_NAMESPACE ((HRESULT)0x8004100EL)
#define WBEM_E_SHUTTING_DOWN ((HRESULT)0x80041033L)

#define WBEM_INFINITE 0xFFFFFFFF
#define WBEM_FLAG_RETURN_IMMEDIATELY 0x10
#define WBEM_FLAG_FORWARD_ONLY 0x20
#define WBEM_FLAG_SHALLOW 0x1
#define WBEM_FLAG_DEEP 0x0
#define WBEM_FLAG_CONNECT_USE_MAX_WAIT 0x80

// One instance of a class.
struct IWbemClassObject : IUnknown {
  // A property the class does not have gives WBEM_E_NOT_FOUND and leaves pVal VT_EMPTY; one
  // without a value is VT_NULL.
  virtual HRESULT Get(LPCWSTR wszName, LONG lFlags, VARIANT* pVal, CIMTYPE* pType, LONG* plFlavor) = 0;

 protected:
  ~IWbemClassObject() = default;
};

struct IEnumWbemClassObject : IUnknown {
  // WBEM_S_NO_ERROR with uCount objects, WBEM_S_FALSE with fewer at the end, WBEM_S_TIMEDOUT
  // when lTimeout (milliseconds) passed first.
  virtual HRESULT Next(LONG lTimeout, ULONG uCount, IWbemClassObject** apObjects, ULONG* puReturned) = 0;

 protected:
  ~IEnumWbemClassObject() = default;
};

struct IWbemServices : IUnknown {
  // Instances of the class by name; an unknown class gives WBEM_E_INVALID_CLASS.
  virtual HRESULT CreateInstanceEnum(const BSTR strFilter, LONG lFlags, IWbemContext* pCtx,
                                     IEnumWbemClassObject** ppEnum) = 0;

 protected:
  ~IWbemServices() = default;
};

struct IWbemLocator : IUnknown {
  // Only the local machine: an unknown namespace gives WBEM_E_INVALID_NAMESPACE.
  virtual HRESULT ConnectServer(const BSTR strNetworkResource, const BSTR strUser, const BSTR strPassword,
                                const BSTR strLocale, LONG lSecurityFlags, const BSTR strAuthority,
                                IWbemContext* pCtx, IWbemServices** ppNamespace) = 0;

 protected:
  ~IWbemLocator() = default;
};

DEFINE_GUID(CLSID_WbemLocator, 0x4590f811, 0x1d3a, 0x11d0, 0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24);
DEFINE_GUID(IID_IWbemLocator, 0xdc12a687, 0x737f, 0x11cf, 0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24);
DEFINE_GUID(IID_IWbemServices, 0x9556dc99, 0x828c, 0x11cf, 0xa3, 0x7e, 0x00, 0xaa, 0x00, 0x32, 0x40, 0xc7);
DEFINE_GUID(IID_IEnumWbemClassObject, 0x027947e1, 0xd731, 0x11ce, 0xa3, 0x57, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01);
DEFINE_GUID(IID_IWbemClassObject, 0xdc12a681, 0x737f, 0x11cf, 0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24);

// The CIM types that IWbemClassObject::Get reports.
#define CIM_EMPTY 0
#define CIM_SINT32 3
#define CIM_STRING 8
#define CIM_BOOLEAN 11
#define CIM_FLAG_ARRAY 0x2000
