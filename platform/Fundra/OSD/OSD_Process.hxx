// Facts about the running process.
#ifndef OSD_Process_HeaderFile
#define OSD_Process_HeaderFile

#include <Quantity_Date.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TCollection_AsciiString.hxx>

class OSD_Process
{
public:
  DEFINE_STANDARD_ALLOC

  // The current date and local time of the system.
  Standard_EXPORT static Quantity_Date SystemDate();

  // The login name of the user running the process: the account of its
  // effective user id, else the environment variable USER, else LOGNAME;
  // empty when none is known.
  Standard_EXPORT static TCollection_AsciiString UserName();
};

#endif
