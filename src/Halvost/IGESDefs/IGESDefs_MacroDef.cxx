/*
 * Stores the texts of a macro definition and hands out its statements by number. Init must accept
 * the statement list before any field changes.
 */
#include <IGESDefs_MacroDef.hxx>

#include <Standard_DimensionMismatch.hxx>
#include <Standard_OutOfRange.hxx>

IMPLEMENT_STANDARD_RTTI(IGESDefs_MacroDef, IGESData_IGESEntity)

IGESDefs_MacroDef::IGESDefs_MacroDef()
    : myEntityTypeID(0)
{
}

void IGESDefs_MacroDef::Init(const Handle(TCollection_HAsciiString)&        theMacro,
                             const Standard_Integer                         theEntityTypeID,
                             const Handle(Interface_HArray1OfHAsciiString)& theStatements,
                             const Handle(TCollection_HAsciiString)&        theEndMacro)
{
  // With a lower bound of 1, the length that NbStatements returns is also the last statement
  // number.
  if (!theStatements.IsNull() && theStatements->Lower() != 1)
    throw Standard_DimensionMismatch("IGESDefs_MacroDef : Init");
  myMacro        = theMacro;
  myEntityTypeID = theEntityTypeID;
  myStatements   = theStatements;
  myEndMacro     = theEndMacro;
  InitTypeAndForm(306, 0);
}

Handle(TCollection_HAsciiString) IGESDefs_MacroDef::LanguageStatement(const Standard_Integer theNum) const
{
  // A null list means no statements, so any theNum is out of range.
  if (myStatements.IsNull())
    throw Standard_OutOfRange("IGESDefs_MacroDef : LanguageStatement");
  return myStatements->Value(theNum);
}
