/*
 * Implements the reading, writing, checking and dumping steps shared by the solid and surface
 * tools, without any state of its own. The reading steps build on each other: ReadDirection calls
 * ReadOptionalXYZ, which calls ReadOptionalReal per coordinate, and each moves the reader's
 * cursor, so the order of calls is the order of the parameters. Problems met while reading go to
 * the reader, those found later to the Interface_Check passed in. Directions are normalised
 * through IGESSolid_Directions::Unit when they are compared, written or dumped.
 */
#include <IGESSolid_ToolValues.hxx>

#include <IGESData_ParamCursor.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <IGESSolid_Directions.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <Message_Msg.hxx>

#include <string>

void IGESSolid_ToolValues::ReadOptionalReal(IGESData_ParamReader&  thePR,
                                            const Standard_CString theName,
                                            Standard_Real&         theValue,
                                            const Standard_Real    theDefault)
{
  // DefinedElseSkip itself steps over a void parameter, so this branch must not advance the cursor
  // again, or the next value would be lost.
  if (!thePR.DefinedElseSkip())
  {
    theValue = theDefault;
    return;
  }
  thePR.ReadReal(thePR.Current(), theName, theValue);
}

gp_XYZ IGESSolid_ToolValues::ReadOptionalXYZ(IGESData_ParamReader&  thePR,
                                             const Standard_CString theBase,
                                             const Standard_CString theSuffixes,
                                             const gp_XYZ&          theDefault)
{
  // These zeros are what remains of a coordinate whose read fails; the default replaces omitted
  // ones alone.
  Standard_Real aCoords[3] = {0.0, 0.0, 0.0};
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    const std::string aName = std::string(theBase) + " (" + theSuffixes[i] + ")";
    // Coord counts from 1, hence i + 1: with base "Center" and "XYZ", i = 1 reads "Center (Y)"
    // with the default Coord(2). The parameters 2.0, void, 3.0 with the origin as default give (2,
    // 0, 3).
    ReadOptionalReal(thePR, aName.c_str(), aCoords[i], theDefault.Coord(i + 1));
  }
  return gp_XYZ(aCoords[0], aCoords[1], aCoords[2]);
}

gp_XYZ IGESSolid_ToolValues::ReadDirection(IGESData_ParamReader&  thePR,
                                           const Standard_CString theBase,
                                           const gp_XYZ&          theDefault,
                                           const Standard_CString theNullFail)
{
  // Defaults are filled in per coordinate before the null test. With default (0, 0, 1), I = 0 and
  // J = 0 with K omitted gives (0, 0, 1) and no fail, while three explicit zeros fail.
  const gp_XYZ aRead = ReadOptionalXYZ(thePR, theBase, "IJK", theDefault);
  if (!IGESSolid_Directions::IsNull(aRead))
    return aRead;
  thePR.AddFail(theNullFail, "");
  return theDefault;
}

gp_XYZ IGESSolid_ToolValues::ReadTriple(IGESData_ParamReader& thePR, const Standard_CString theName)
{
  gp_XYZ aRes(0.0, 0.0, 0.0);
  // One item of three parameters, taken as a block; unlike ReadOptionalXYZ, no default stands in
  // for a missing coordinate.
  thePR.ReadXYZ(thePR.CurrentList(1, 3), theName, aRes);
  return aRes;
}

void IGESSolid_ToolValues::ReadListCount(IGESData_ParamReader&  thePR,
                                         const Standard_CString theName,
                                         const Standard_CString theNotPositive,
                                         Standard_Integer&      theNb,
                                         const Standard_Integer theItemSize)
{
  const IGESData_ToolHelpers::CountStatus aStatus = IGESData_ToolHelpers::ReadCount(thePR, theName, theNb, theItemSize);
  // Tested first, so that a count that is too large is reported once and not also as not positive.
  if (aStatus == IGESData_ToolHelpers::CountTooLarge)
    IGESData_ToolHelpers::ReportCount(thePR, aStatus, theName);
  else if (theNb <= 0)
    thePR.AddFail(theNotPositive, "");
  // A count of -3 has had its fail above and becomes 0, so a loop over the items does not run.
  if (theNb < 0)
    theNb = 0;
}

void IGESSolid_ToolValues::WarnNotUnit(IGESData_ParamReader&  thePR,
                                       const gp_XYZ&          theRead,
                                       const Standard_CString theWarning)
{
  // The tolerance applies to each coordinate: (0, 0, 1.1) is 0.1 away from its unit form and
  // warns, (0, 0, 1.000001) does not.
  if (!theRead.IsEqual(IGESSolid_Directions::Unit(theRead), 1.0e-5))
    thePR.AddWarning(theWarning, "");
}

void IGESSolid_ToolValues::SendStatusFail(IGESData_ParamReader&  thePR,
                                          const Standard_CString theKey,
                                          const IGESData_Status  theStatus)
{
  // A null key means that the status has no failure to report.
  const Standard_CString aWhy = IGESGeom_ToolHelpers::ReferenceKey(theStatus);
  if (aWhy == nullptr)
    return;
  // Two messages are nested: the text found under the status key becomes the argument of the text
  // under theKey.
  Message_Msg aMsg(theKey);
  aMsg.Arg(Message_Msg(aWhy).Value());
  thePR.SendFail(aMsg);
}

void IGESSolid_ToolValues::SendDirection(IGESData_IGESWriter& theIW, const gp_XYZ& theStored)
{
  // Uses the same normalisation as DumpDirection, so the file and the dump show the same
  // direction.
  SendXYZ(theIW, IGESSolid_Directions::Unit(theStored));
}

IGESData_DirChecker IGESSolid_ToolValues::Checker(const Standard_Integer theType,
                                                  const Standard_Integer theLow,
                                                  const Standard_Integer theUp)
{
  // Built locally and returned by value, so a caller can add rules, as PrimitiveChecker does,
  // without affecting other checkers.
  IGESData_DirChecker aDC(theType, theLow, theUp);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  return aDC;
}

IGESData_DirChecker IGESSolid_ToolValues::PrimitiveChecker(const Standard_Integer theType,
                                                           const Standard_Integer theUp,
                                                           const Standard_Boolean theHierarchyIgnored)
{
  // The two bases differ in the hierarchy status: GeometryChecker ignores it, Checker sets no rule
  // for it.
  IGESData_DirChecker aDC =
    theHierarchyIgnored ? IGESGeom_ToolSupport::GeometryChecker(theType, 0, theUp) : Checker(theType, 0, theUp);
  aDC.UseFlagRequired(0);
  return aDC;
}

Standard_Boolean IGESSolid_ToolValues::CheckDirection(const Handle(Interface_Check)& theCheck,
                                                      const gp_XYZ&                  theStored,
                                                      const Standard_CString         theNullFail)
{
  // The result lets CheckFrame stop before it compares an axis that has no direction.
  if (!IGESSolid_Directions::IsNull(theStored))
    return Standard_True;
  theCheck->AddFail(theNullFail, "");
  return Standard_False;
}

void IGESSolid_ToolValues::CheckFrame(const Handle(Interface_Check)& theCheck,
                                      const gp_XYZ&                  theXAxis,
                                      const gp_XYZ&                  theZAxis)
{
  // Both axes are tested before either result is used, so two null axes give two fails; joining
  // the calls with && would hide the second.
  const Standard_Boolean aX = CheckDirection(theCheck, theXAxis, "XAxis : Null vector");
  const Standard_Boolean aZ = CheckDirection(theCheck, theZAxis, "ZAxis : Null vector");
  if (!aX || !aZ)
    return;
  // Normalising makes the limit one on the angle and not on the lengths: X (1000, 0, 0) and Z
  // (0.00001, 0, 1) have a raw dot product of 0.01 but a normalised one of about 1e-5, which
  // passes.
  const Standard_Real aDot = IGESSolid_Directions::Unit(theXAxis).Dot(IGESSolid_Directions::Unit(theZAxis));
  if (aDot > 1.0e-4 || aDot < -1.0e-4)
    theCheck->AddFail("Local Z axis : Not orthogonal to X axis", "");
}

void IGESSolid_ToolValues::DumpPoint(const Handle(Message_Messenger)& theS,
                                     const Standard_CString           theLabel,
                                     const Standard_Integer           theLevel,
                                     const IGESData_IGESEntity&       theEnt,
                                     const gp_XYZ&                    theXYZ)
{
  IGESGeom_ToolHelpers::DumpPointLine(theS, theLabel, theLevel, theEnt, theXYZ);
}

void IGESSolid_ToolValues::DumpDirection(const Handle(Message_Messenger)& theS,
                                         const Standard_CString           theLabel,
                                         const Standard_Integer           theLevel,
                                         const IGESData_IGESEntity&       theEnt,
                                         const gp_XYZ&                    theStored)
{
  // The last argument marks the triple as a direction, so that a translation does not shift it.
  IGESGeom_ToolHelpers::DumpPointLine(theS, theLabel, theLevel, theEnt, IGESSolid_Directions::Unit(theStored),
                                      Standard_True);
}

IGESData_DirChecker IGESSolid_ToolValues::SurfaceChecker(const Standard_Integer theType,
                                                         const Standard_Boolean theSubordinate)
{
  IGESData_DirChecker aDC = IGESGeom_ToolSupport::GeometryChecker(theType, 0, 1);
  aDC.BlankStatusIgnored();
  // Set on request, so a surface that may stand alone can share the other rules.
  if (theSubordinate)
    aDC.SubordinateStatusRequired(1);
  return aDC;
}

void IGESSolid_ToolValues::CheckFormMismatch(const Handle(Interface_Check)& theCheck,
                                             const IGESData_IGESEntity&     theEnt,
                                             const Standard_Boolean         theParametrised)
{
  if (FormMismatch(theEnt, theParametrised))
    theCheck->AddFail("Parametrised Status Mismatches with Form Number", "");
}

void IGESSolid_ToolValues::DumpParametrised(const IGESData_IGESDumper&         theDumper,
                                            const Handle(Message_Messenger)&   theS,
                                            const Standard_Integer             theLevel,
                                            const Handle(IGESData_IGESEntity)& theRefDir)
{
  // Goes by the handle and not by the form number: a form 1 surface whose reference direction
  // could not be read prints as unparametrised.
  if (theRefDir.IsNull())
  {
    theS << "Surface is UnParametrised" << Message_EndLine;
    return;
  }
  theS << "Surface is Parametrised  -  Reference direction : ";
  IGESSolid_ToolHelpers::DumpRef(theDumper, theS, theLevel, theRefDir);
  theS << Message_EndLine;
}
