// A session dumper writes the own parameters of the session items it knows
// into a session file, and rebuilds such items from their class name and
// parameters when a session file is read back.
//
// Constructing a dumper enters it into the process-wide list of dumpers,
// which keeps it alive until the process ends; its creator need not keep a
// handle on it.  A session file asks the framework's own writer first,
// then each dumper in the order of registration: the first that answers
// true takes the item, one that answers false leaves it to the others.
// Registration is guarded by a lock; the list is only ever appended to.
#ifndef IFSelect_SessionDumper_HeaderFile
#define IFSelect_SessionDumper_HeaderFile

#include <MMgt_TShared.hxx>
#include <TCollection_AsciiString.hxx>

#include <vector>

class IFSelect_SessionFile;

DEFINE_STANDARD_HANDLE(IFSelect_SessionDumper, MMgt_TShared)

class IFSelect_SessionDumper : public MMgt_TShared
{
public:
  // Writes the own parameters of theItem (SendText, SendItem) and answers
  // true when theItem is of a class this dumper knows.
  Standard_EXPORT virtual Standard_Boolean WriteOwn(IFSelect_SessionFile&             theFile,
                                                    const Handle(Standard_Transient)& theItem) const = 0;
  // Rebuilds an item of class theType from the parameters of theFile
  // (NbParams, ParamValue, ItemValue) into theItem; false, theItem left
  // as it was, when the class is not known or the parameters do not fit.
  Standard_EXPORT virtual Standard_Boolean ReadOwn(IFSelect_SessionFile&          theFile,
                                                   const TCollection_AsciiString& theType,
                                                   Handle(Standard_Transient)&    theItem) const = 0;

  // The registered dumpers, in the order of their registration.
  Standard_EXPORT static std::vector<Handle(IFSelect_SessionDumper)> Dumpers();

  DEFINE_STANDARD_RTTI(IFSelect_SessionDumper)

protected:
  Standard_EXPORT IFSelect_SessionDumper();
};

#endif
