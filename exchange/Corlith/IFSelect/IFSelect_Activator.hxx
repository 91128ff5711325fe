// A set of commands of the session pilot.  The derived activator registers
// its commands by name with a number of its own (Add for a plain command,
// AddSet for a command that makes an item and records it) and runs them in
// Do(number, pilot); Help(number) gives their help text.
//
// The registry is process-wide and keeps the activators alive; a command
// name registered again is taken by the later activator.  Not guarded
// against concurrent use: commands are registered at set-up.
// SetForGroup names the group (and the help file) of the next commands.
#ifndef IFSelect_Activator_HeaderFile
#define IFSelect_Activator_HeaderFile

#include <IFSelect_ReturnStatus.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_HSequenceOfHAsciiString.hxx>
#include <TCollection_AsciiString.hxx>

class IFSelect_SessionPilot;
DEFINE_STANDARD_HANDLE(IFSelect_SessionPilot, MMgt_TShared)
DEFINE_STANDARD_HANDLE(IFSelect_Activator, MMgt_TShared)

class IFSelect_Activator : public MMgt_TShared
{
public:
  Standard_EXPORT void Add(const Standard_Integer theNumber, const Standard_CString theCommand) const;
  Standard_EXPORT void AddSet(const Standard_Integer theNumber, const Standard_CString theCommand) const;
  Standard_EXPORT void SetForGroup(const Standard_CString theGroup, const Standard_CString theFile = "");
  Standard_CString     Group() const noexcept { return myGroup.ToCString(); }
  Standard_CString     File() const noexcept { return myFile.ToCString(); }

  Standard_EXPORT virtual IFSelect_ReturnStatus Do(const Standard_Integer               theNumber,
                                                   const Handle(IFSelect_SessionPilot)& thePilot) = 0;
  Standard_EXPORT virtual Standard_CString Help(const Standard_Integer theNumber) const = 0;

  // The activator of a command, its number and whether it makes an item;
  // false for an unknown command.
  Standard_EXPORT static Standard_Boolean Select(const Standard_CString theCommand, Standard_Integer& theNumber,
                                                 Handle(IFSelect_Activator)& theActor, Standard_Boolean& theIsSet);
  // The registered command names, in the order of registration.
  Standard_EXPORT static Handle(TColStd_HSequenceOfHAsciiString) Commands();

  DEFINE_STANDARD_RTTI(IFSelect_Activator)

private:
  void record(const Standard_Integer theNumber, const Standard_CString theCommand, const Standard_Boolean theSet) const;

  TCollection_AsciiString myGroup;
  TCollection_AsciiString myFile;
};

#endif
