/*
 * Keeps a process-wide table from command name to activator, number and set flag. Add() and
 * AddSet() both go through record() and differ only in the flag; Select() looks a name up and
 * Commands() lists the names. record() keeps names unique, so the first match of a scan is the
 * only one.
 */
#include <IFSelect_Activator.hxx>

#include <string>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IFSelect_Activator, MMgt_TShared)

namespace
{
struct Command
{
  std::string                myName;
  Standard_Integer           myNumber;
  Handle(IFSelect_Activator) myActor;
  Standard_Boolean           mySet;
};
std::vector<Command>& commands()
{
  // Built on the first call, so activators may register from static initialisers of other
  // translation units.
  static std::vector<Command> theCommands;
  return theCommands;
}
} // namespace

void IFSelect_Activator::record(const Standard_Integer theNumber, const Standard_CString theCommand,
                                const Standard_Boolean theSet) const
{
  if (theCommand == nullptr || theCommand[0] == '\0')
    return;
  const Handle(IFSelect_Activator) aThis(const_cast<IFSelect_Activator*>(this));
  for (Command& aCommand : commands())
    if (aCommand.myName == theCommand)
    {
      // Replacing in place keeps the position of the name: after a=1, b=2, a=7 the list is still
      // a, b, and a has number 7. The handle on the former activator is released here.
      aCommand = Command{theCommand, theNumber, aThis, theSet};
      return;
    }
  commands().push_back(Command{theCommand, theNumber, aThis, theSet});
}

void IFSelect_Activator::Add(const Standard_Integer theNumber, const Standard_CString theCommand) const
{
  record(theNumber, theCommand, Standard_False);
}

void IFSelect_Activator::AddSet(const Standard_Integer theNumber, const Standard_CString theCommand) const
{
  record(theNumber, theCommand, Standard_True);
}

void IFSelect_Activator::SetForGroup(const Standard_CString theGroup, const Standard_CString theFile)
{
  myGroup = TCollection_AsciiString(theGroup);
  myFile  = TCollection_AsciiString(theFile);
}

Standard_Boolean IFSelect_Activator::Select(const Standard_CString theCommand, Standard_Integer& theNumber,
                                            Handle(IFSelect_Activator)& theActor, Standard_Boolean& theIsSet)
{
  for (const Command& aCommand : commands())
    if (theCommand != nullptr && aCommand.myName == theCommand)
    {
      theNumber = aCommand.myNumber;
      theActor  = aCommand.myActor;
      theIsSet  = aCommand.mySet;
      return Standard_True;
    }
  // The three output arguments keep the values the caller passed in.
  return Standard_False;
}

Handle(TColStd_HSequenceOfHAsciiString) IFSelect_Activator::Commands()
{
  Handle(TColStd_HSequenceOfHAsciiString) aList = new TColStd_HSequenceOfHAsciiString();
  for (const Command& aCommand : commands())
    aList->Append(new TCollection_HAsciiString(aCommand.myName.c_str()));
  return aList;
}
