/*
 * Reads, writes, corrects, checks, copies and dumps a boundary: a surface with model-space curves,
 * each having a sense and its own list of curves in the surface's parameter space. Three parallel
 * arrays, numbered from 1, carry these, and entry i of each belongs to curve i. Since each list
 * has its own count, ReadOwnParams can find a curve only after it has read the one before.
 * OwnCorrect sets use flags and may raise the type from 0 to 1, while OwnCheck only reports.
 */
#include <IGESGeom_ToolBoundary.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

// Example with two curves: after the count 2 come curve, sense, 1, one pointer, then curve, sense,
// 0. The size test asks for 3 * 2 = 6 parameters and these take 7, so it is only a lower bound,
// and each inner list is tested again in the loop.
void IGESGeom_ToolBoundary::ReadOwnParams(const Handle(IGESGeom_Boundary)&       theEnt,
                                          const Handle(IGESData_IGESReaderData)& theIR,
                                          IGESData_ParamReader&                  thePR) const
{
  Standard_Integer                               aType = 0, aPreference = 0, aNb = 0;
  Handle(IGESData_IGESEntity)                    aSurface;
  Handle(IGESData_HArray1OfIGESEntity)           aCurves;
  Handle(TColStd_HArray1OfInteger)               aSenses;
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aParamCurves;
  if (!thePR.ReadInteger(thePR.Current(), aType))
    thePR.SendFail(Message_Msg("XSTEP_122"));
  if (!thePR.ReadInteger(thePR.Current(), aPreference))
    thePR.SendFail(Message_Msg("XSTEP_123"));
  IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_124", aSurface, Standard_False);
  // Each curve takes at least three parameters: its pointer, its sense and
  // the count of its parameter-space curves.
  if (!thePR.ReadInteger(thePR.Current(), aNb) || aNb < 1 || !IGESGeom_ToolSupport::Fits(thePR, 3LL * aNb))
  {
    thePR.SendFail(Message_Msg("XSTEP_126"));
    IGESData_ToolHelpers::LosePlace(thePR); // the curves cannot be located
    // With a count of 0 the loop below does not run, and Init gets null arrays.
    aNb = 0;
  }
  else
  {
    aCurves      = new IGESData_HArray1OfIGESEntity(1, aNb);
    // A sense that cannot be read stays 0, which OwnCheck refuses, as it takes only 1 and 2.
    aSenses      = new TColStd_HArray1OfInteger(1, aNb, 0);
    aParamCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
  }
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Handle(IGESData_IGESEntity) aCurve;
    if (IGESGeom_ToolSupport::ReadRef(thePR, theIR, "XSTEP_127", aCurve, Standard_False))
      aCurves->SetValue(i, aCurve);
    Standard_Integer aSense = 0;
    if (thePR.ReadInteger(thePR.Current(), aSense))
      aSenses->SetValue(i, aSense);
    else
      thePR.SendFail(Message_Msg("XSTEP_128"));
    Standard_Integer       aNbParam = 0;
    const Standard_Boolean aRead    = thePR.ReadInteger(thePR.Current(), aNbParam);
    if (aRead && aNbParam >= 0 && IGESGeom_ToolSupport::Fits(thePR, aNbParam))
    {
      // The list stays null for a count of 0; a null entry is how a curve without parameter curves
      // is kept.
      Handle(IGESData_HArray1OfIGESEntity) aList;
      if (aNbParam > 0)
        thePR.ReadEnts(theIR, thePR.CurrentList(aNbParam), Message_Msg("XSTEP_130"), aList, 1);
      aParamCurves->SetValue(i, aList);
      continue;
    }
    thePR.SendFail(Message_Msg("XSTEP_129"));
    // A negative count is taken as having no pointers after it, so the next curve is still read.
    // An unreadable or too large count ends the loop, and the remaining entries keep null curves,
    // sense 0 and null lists.
    if (!aRead || aNbParam >= 0)
    {
      // An unknown number of pointers: the next curves cannot be located.
      IGESData_ToolHelpers::LosePlace(thePR);
      break;
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aType, aPreference, aSurface, aCurves, aSenses, aParamCurves);
}

void IGESGeom_ToolBoundary::WriteOwnParams(const Handle(IGESGeom_Boundary)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->BoundaryType());
  theIW.Send(theEnt->PreferenceType());
  theIW.Send(theEnt->Surface());
  theIW.Send(theEnt->NbModelSpaceCurves());
  for (Standard_Integer i = 1; i <= theEnt->NbModelSpaceCurves(); ++i)
  {
    theIW.Send(theEnt->ModelSpaceCurve(i));
    theIW.Send(theEnt->Sense(i));
    // ReadOwnParams needs a count here for each curve, 0 included, before the pointers.
    IGESData_ToolHelpers::SendCountAndItems(theIW, theEnt->ParameterCurves(i));
  }
}

// Lists the same references that OwnCopy carries over: the surface, each model-space curve and
// each parameter curve. A new reference in the entity must be added to both.
void IGESGeom_ToolBoundary::OwnShared(const Handle(IGESGeom_Boundary)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->Surface());
  for (Standard_Integer i = 1; i <= theEnt->NbModelSpaceCurves(); ++i)
  {
    theIter.GetOneItem(theEnt->ModelSpaceCurve(i));
    IGESData_ToolHelpers::ShareItems(theIter, theEnt->ParameterCurves(i));
  }
}

// Works in two steps: the parameter curves get their use flag first, then the type is raised if
// needed. The result tells whether anything was modified.
Standard_Boolean IGESGeom_ToolBoundary::OwnCorrect(const Handle(IGESGeom_Boundary)& theEnt) const
{
  // Curves of a parameter space have the use flag 5; a boundary that has
  // some is of type 1.
  Standard_Boolean       aChanged = Standard_False, aHasParam = Standard_False;
  const Standard_Integer aNb = theEnt->NbModelSpaceCurves();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Standard_Integer aNbParam = theEnt->NbParameterCurves(i);
    // Null entries count too, so the type depends on the length of the lists and not on which
    // pointers were resolved.
    aHasParam                       = aHasParam || aNbParam > 0;
    for (Standard_Integer j = 1; j <= aNbParam; ++j)
    {
      const Handle(IGESData_IGESEntity) aCurve = theEnt->ParameterCurve(i, j);
      if (aCurve.IsNull() || aCurve->UseFlag() == 5)
        continue;
      // InitStatus takes all four statuses at once, so the other three are passed back unchanged.
      aCurve->InitStatus(aCurve->BlankStatus(), aCurve->SubordinateStatus(), 5, aCurve->HierarchyStatus());
      aChanged = Standard_True;
    }
  }
  // Only type 0 is raised; type 1 needs no change, and another value is left for OwnCheck to
  // report.
  if (!aHasParam || theEnt->BoundaryType() != 0)
    return aChanged;
  // Init takes the whole content at once, so the arrays are rebuilt just to change the type. Their
  // bounds are valid, since a parameter curve was found and aNb is therefore at least 1.
  Handle(IGESData_HArray1OfIGESEntity)           aCurves      = new IGESData_HArray1OfIGESEntity(1, aNb);
  Handle(TColStd_HArray1OfInteger)               aSenses      = new TColStd_HArray1OfInteger(1, aNb);
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aParamCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    aCurves->SetValue(i, theEnt->ModelSpaceCurve(i));
    aSenses->SetValue(i, theEnt->Sense(i));
    aParamCurves->SetValue(i, theEnt->ParameterCurves(i));
  }
  theEnt->Init(1, theEnt->PreferenceType(), theEnt->Surface(), aCurves, aSenses, aParamCurves);
  return Standard_True;
}

IGESData_DirChecker IGESGeom_ToolBoundary::DirChecker(const Handle(IGESGeom_Boundary)&) const
{
  // Form 0 is the single form of type 141; the subordinate status must be 0 and the hierarchy
  // status is ignored.
  IGESData_DirChecker aDC(141, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.GraphicsIgnored(-1);
  aDC.LineFont(IGESData_DefTypeAny);
  aDC.Color(IGESData_DefTypeAny);
  aDC.SubordinateStatusRequired(0);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolBoundary::OwnCheck(const Handle(IGESGeom_Boundary)& theEnt,
                                     const Interface_ShareTool&,
                                     Handle(Interface_Check)& theCheck) const
{
  if (theEnt->BoundaryType() != 0 && theEnt->BoundaryType() != 1)
    theCheck->SendFail(Message_Msg("XSTEP_122"));
  if (theEnt->PreferenceType() < 0 || theEnt->PreferenceType() > 3)
    theCheck->SendFail(Message_Msg("XSTEP_123"));
  // A plane has no parameter space (only a present surface is tested).
  if (theEnt->BoundaryType() == 1 && !theEnt->Surface().IsNull() && theEnt->Surface()->TypeNumber() == 108)
    theCheck->SendFail(Message_Msg("XSTEP_125"));
  // There is no break here, so each bad sense sends its own fail, unlike the B-spline checks,
  // which stop at the first.
  for (Standard_Integer i = 1; i <= theEnt->NbModelSpaceCurves(); ++i)
    if (theEnt->Sense(i) != 1 && theEnt->Sense(i) != 2)
      theCheck->SendFail(Message_Msg("XSTEP_128"));
}

void IGESGeom_ToolBoundary::OwnCopy(const Handle(IGESGeom_Boundary)& theFrom,
                                    const Handle(IGESGeom_Boundary)& theTo,
                                    Interface_CopyTool&              theTC) const
{
  Handle(IGESData_HArray1OfIGESEntity)           aCurves;
  Handle(TColStd_HArray1OfInteger)               aSenses;
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) aParamCurves;
  const Standard_Integer                         aNb = theFrom->NbModelSpaceCurves();
  // Without curves the handles stay null, as after a read that found no valid count.
  if (aNb > 0)
  {
    aCurves      = new IGESData_HArray1OfIGESEntity(1, aNb);
    aSenses      = new TColStd_HArray1OfInteger(1, aNb);
    aParamCurves = new IGESBasic_HArray1OfHArray1OfIGESEntity(1, aNb);
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      // References go through theTC, so that the copy points to copied entities and not back into
      // the source model.
      aCurves->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->ModelSpaceCurve(i), theTC));
      aSenses->SetValue(i, theFrom->Sense(i));
      aParamCurves->SetValue(i, IGESData_ToolHelpers::CopyEntities(theFrom->ParameterCurves(i), theTC));
    }
  }
  theTo->Init(theFrom->BoundaryType(), theFrom->PreferenceType(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Surface(), theTC), aCurves, aSenses,
              aParamCurves);
}

void IGESGeom_ToolBoundary::OwnDump(const Handle(IGESGeom_Boundary)& theEnt,
                                    const IGESData_IGESDumper&       theDumper,
                                    const Handle(Message_Messenger)& theS,
                                    const Standard_Integer           theLevel) const
{
  const Standard_Integer aNb = theEnt->NbModelSpaceCurves();
  theS << "IGESGeom_Boundary" << Message_EndLine;
  theS << "Bounded Surface Representation Type : " << theEnt->BoundaryType() << Message_EndLine;
  theS << "Trimming Curves Representation : " << theEnt->PreferenceType() << Message_EndLine;
  theS << "Bounded Surface    : ";
  IGESGeom_ToolSupport::DumpRef(theDumper, theS, theLevel, theEnt->Surface());
  theS << Message_EndLine << "Model Space Curves : " << Message_EndLine;
  theS << "Orientation Flags  : " << Message_EndLine;
  theS << "Parameter Curves Set : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -theLevel, aNb, [&](const Standard_Integer i) {
    return theEnt->ModelSpaceCurve(i);
  });
  theS << Message_EndLine;
  // Senses and parameter curves are printed only from level 5; below that the dump ends with the
  // list of model-space curves.
  if (theLevel > 4)
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      theS << "[" << i << "]: "
           << "Model Space Curve : ";
      theDumper.Dump(theEnt->ModelSpaceCurve(i), theS, 1, -1);
      theS << "  Orientation Flags : " << theEnt->Sense(i) << Message_EndLine;
      theS << "  Parameter Curves : ";
      const Handle(IGESData_HArray1OfIGESEntity) aList = theEnt->ParameterCurves(i);
      // A null list is normal here: it comes from a count of 0 or from a read that stopped before
      // this curve.
      if (aList.IsNull())
        theS << " List Empty";
      else
        IGESData_ToolHelpers::DumpEntities(theDumper, theS, theLevel, aList);
      theS << Message_EndLine;
    }
  theS << Message_EndLine;
}
