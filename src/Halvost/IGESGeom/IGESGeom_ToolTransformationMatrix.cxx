/*
 * Carries a matrix of 3 rows and 4 columns between its twelve parameters and the entity, row after
 * row; columns 1 to 3 are the R terms of the dump and column 4 the T terms. The form number says
 * which kind of matrix it is: DirChecker sets no range for it, OwnCheck tests it, and OwnCorrect
 * may set it from the determinant. The entity refers to no other, so nothing is shared and copying
 * does without the copy tool.
 */
#include <IGESGeom_ToolTransformationMatrix.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolTransformationMatrix::ReadOwnParams(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                                      const Handle(IGESData_IGESReaderData)&,
                                                      IGESData_ParamReader& thePR) const
{
  Handle(TColStd_HArray2OfReal) aMatrix = new TColStd_HArray2OfReal(1, 3, 1, 4);
  // An entry whose read fails is skipped below and so keeps this 0.0.
  aMatrix->Init(0.0);
  // The column runs fastest: entry (2, 3) is parameter (2 - 1) * 4 + 3 = 7 of the twelve.
  // WriteOwnParams has to loop the same way, or the matrix would come back with its entries moved.
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
    {
      Standard_Real aValue = 0.0;
      if (IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_215", aValue))
        aMatrix->SetValue(i, j, aValue);
    }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aMatrix);
}

void IGESGeom_ToolTransformationMatrix::WriteOwnParams(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                                       IGESData_IGESWriter&                         theIW) const
{
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      theIW.Send(theEnt->Data(i, j));
}

void IGESGeom_ToolTransformationMatrix::OwnShared(const Handle(IGESGeom_TransformationMatrix)&,
                                                  Interface_EntityIterator&) const
{}

Standard_Boolean
IGESGeom_ToolTransformationMatrix::OwnCorrect(const Handle(IGESGeom_TransformationMatrix)& theEnt) const
{
  // Forms above 1 are left alone, as the determinant cannot tell one coordinate system from
  // another. A negative form passes this test and is replaced by 0 or 1.
  if (theEnt->FormNumber() > 1)
    return Standard_False;
  // A negative determinant means that the matrix reverses orientation. With 1, 1, -1 on the
  // diagonal and zeros elsewhere it is -1, giving form 1; the identity has 1, giving form 0. A
  // determinant of exactly 0 also gives form 0.
  const Standard_Integer aForm = theEnt->Value().VectorialPart().Determinant() < 0.0 ? 1 : 0;
  // True is returned only when the form really changes, so a second call on the same entity
  // returns False.
  if (aForm == theEnt->FormNumber())
    return Standard_False;
  theEnt->SetFormNumber(aForm);
  return Standard_True;
}

IGESData_DirChecker IGESGeom_ToolTransformationMatrix::DirChecker(const Handle(IGESGeom_TransformationMatrix)&) const
{
  // Only the type is given, with no form range, because the allowed forms have a gap; OwnCheck
  // tests them instead.
  IGESData_DirChecker aDC(124);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.BlankStatusIgnored();
  aDC.SubordinateStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolTransformationMatrix::OwnCheck(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                                 const Interface_ShareTool&,
                                                 Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aForm = theEnt->FormNumber();
  // Accepts 0, 1, 10, 11 and 12. Form 5, for example, is neither 0 nor 1 and is below 10, so it
  // fails; so do 13 and any negative form.
  if (aForm != 0 && aForm != 1 && (aForm < 10 || aForm > 12))
    theCheck->SendFail(Message_Msg("XSTEP_71"));
}

void IGESGeom_ToolTransformationMatrix::OwnCopy(const Handle(IGESGeom_TransformationMatrix)& theFrom,
                                                const Handle(IGESGeom_TransformationMatrix)& theTo,
                                                Interface_CopyTool&) const
{
  // A new array, so that the two entities do not hold the same matrix by handle.
  Handle(TColStd_HArray2OfReal) aMatrix = new TColStd_HArray2OfReal(1, 3, 1, 4);
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      aMatrix->SetValue(i, j, theFrom->Data(i, j));
  theTo->Init(aMatrix);
  // The form is carried as it is, also one outside the defined forms (a
  // file may hold any).
  theTo->InitTypeAndForm(124, theFrom->FormNumber());
}

void IGESGeom_ToolTransformationMatrix::OwnDump(const Handle(IGESGeom_TransformationMatrix)& theEnt,
                                                const IGESData_IGESDumper&,
                                                const Handle(Message_Messenger)& theS,
                                                const Standard_Integer) const
{
  // Row labels counted from 0, hence the i - 1 below, while Data counts from 1.
  static const Standard_CString THE_ROWS[3] = {
      "| R11, R12, R13, T1 |       ", "| R21, R22, R23, T2 |       ", "| R31, R32, R33, T3 |       "};
  theS << "IGESGeom_TransformationMatrix" << Message_EndLine;
  for (Standard_Integer i = 1; i <= 3; ++i)
    theS << THE_ROWS[i - 1] << theEnt->Data(i, 1) << ", " << theEnt->Data(i, 2) << ", " << theEnt->Data(i, 3) << ", "
         << theEnt->Data(i, 4) << Message_EndLine;
  // The named forms are those OwnCheck accepts; a new form has to be added in both places.
  switch (theEnt->FormNumber())
  {
    case 0: theS << "-- Direct Orthogonal Matrix"; break;
    case 1: theS << "-- Reverse Orthogonal Matrix"; break;
    case 10: theS << "-- Cartesien Coordinate System"; break;
    case 11: theS << "-- Cylindrical Coordinate System"; break;
    case 12: theS << "-- Spherical Coordinate System"; break;
    default: theS << "--  (Incorrect Form Number)"; break;
  }
  theS << Message_EndLine;
}
