#include <IGESSolid_ToolLoop.hxx>

#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_ToolHelpers.hxx>
#include <IGESSolid_VertexList.hxx>

namespace {
// Flag theNum of the list, 0 beyond it or without it: the count of a member
// is not tied to the lengths of its lists.
Standard_Integer flagOf(const Handle(TColStd_HArray1OfInteger)& theFlags, const Standard_Integer theNum)
{
  if (theFlags.IsNull() || theNum < theFlags->Lower() || theNum > theFlags->Upper())
    return 0;
  return theFlags->Value(theNum) != 0 ? 1 : 0;
}

// The seven lists of a loop of theNb members, integers at 0, entities and
// inner lists null.
struct Members
{
  Handle(TColStd_HArray1OfInteger)               myTypes, myIndex, myFlags, myCounts;
  Handle(IGESData_HArray1OfIGESEntity)           myEdges;
  Handle(IGESBasic_HArray1OfHArray1OfInteger)    myIsos;
  Handle(IGESBasic_HArray1OfHArray1OfIGESEntity) myCurves;

  explicit Members(const Standard_Integer theNb)
      : myTypes(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myIndex(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myFlags(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myCounts(new TColStd_HArray1OfInteger(1, theNb, 0))
      , myEdges(new IGESData_HArray1OfIGESEntity(1, theNb))
      , myIsos(new IGESBasic_HArray1OfHArray1OfInteger(1, theNb))
      , myCurves(new IGESBasic_HArray1OfHArray1OfIGESEntity(1, theNb))
  {}

  void InitLoop(const Handle(IGESSolid_Loop)& theLoop) const
  {
    theLoop->Init(myTypes, myEdges, myIndex, myFlags, myCounts, myIsos, myCurves);
  }
};

// Curve theNum of the list, null beyond it or without it.
Handle(IGESData_IGESEntity) curveOf(const Handle(IGESData_HArray1OfIGESEntity)& theCurves,
                                    const Standard_Integer                      theNum)
{
  if (theCurves.IsNull() || theNum < theCurves->Lower() || theNum > theCurves->Upper())
    return Handle(IGESData_IGESEntity)();
  return theCurves->Value(theNum);
}
} // namespace

void IGESSolid_ToolLoop::ReadOwnParams(const Handle(IGESSolid_Loop)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  // Each member takes at least five parameters: its type, its edge, its
  // index, its flag and its count of parameter-space curves.
  Standard_Integer aNb = 0;
  if (!IGESSolid_ToolHelpers::ReadPositiveCount(thePR, "XSTEP_184", aNb, 5))
    return;
  const Members aMembers(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    Standard_Integer aValue = 0;
    if (thePR.ReadInteger(thePR.Current(), aValue))
      aMembers.myTypes->SetValue(i, aValue);
    else
      thePR.SendFail(Message_Msg("XSTEP_190"));

    // An edge that could not be read is reported once, without a kind test.
    Handle(IGESData_IGESEntity) anEdge;
    if (IGESSolid_ToolHelpers::ReadRef(thePR, theIR, "XSTEP_193", anEdge))
    {
      if (anEdge->IsKind(STANDARD_TYPE(IGESSolid_VertexList)) || anEdge->IsKind(STANDARD_TYPE(IGESSolid_EdgeList)))
        aMembers.myEdges->SetValue(i, anEdge);
      else
        thePR.SendFail(Message_Msg("XSTEP_190"));
    }

    aValue = 0;
    if (thePR.ReadInteger(thePR.Current(), aValue))
      aMembers.myIndex->SetValue(i, aValue);
    else
      thePR.SendFail(Message_Msg("XSTEP_191"));

    Standard_Integer aFlag = 0;
    if (IGESSolid_ToolHelpers::ReadFlag(thePR, "XSTEP_180", aFlag))
      aMembers.myFlags->SetValue(i, aFlag);

    // Each curve takes two parameters: its flag and its pointer.
    Standard_Integer aNbCurves = 0;
    if (!thePR.ReadInteger(thePR.Current(), aNbCurves)
        || !IGESData_ToolHelpers::Fits(thePR, 2LL * (aNbCurves > 0 ? aNbCurves : 0)))
    {
      // The parameters that follow cannot be located.
      thePR.SendFail(Message_Msg("XSTEP_192"));
      IGESData_ToolHelpers::LosePlace(thePR);
      break;
    }
    aMembers.myCounts->SetValue(i, aNbCurves);
    if (aNbCurves <= 0)
      continue;
    Handle(TColStd_HArray1OfInteger)     anIso  = new TColStd_HArray1OfInteger(1, aNbCurves, 0);
    Handle(IGESData_HArray1OfIGESEntity) aCurve = new IGESData_HArray1OfIGESEntity(1, aNbCurves);
    for (Standard_Integer j = 1; j <= aNbCurves; ++j)
    {
      Standard_Integer anIsoFlag = 0;
      if (IGESSolid_ToolHelpers::ReadFlag(thePR, "XSTEP_195", anIsoFlag))
        anIso->SetValue(j, anIsoFlag);
      Handle(IGESData_IGESEntity) aParamCurve;
      if (IGESSolid_ToolHelpers::ReadRef(thePR, theIR, "XSTEP_194", aParamCurve))
        aCurve->SetValue(j, aParamCurve);
    }
    aMembers.myIsos->SetValue(i, anIso);
    aMembers.myCurves->SetValue(i, aCurve);
  }

  const Standard_Integer aForm = theEnt->FormNumber();
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  aMembers.InitLoop(theEnt);
  IGESSolid_ToolHelpers::RestoreForm(aForm, 0, 1,
                                     [&](const Standard_Integer theForm) { theEnt->SetBound(theForm != 0); });
}

void IGESSolid_ToolLoop::WriteOwnParams(const Handle(IGESSolid_Loop)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->NbEdges());
  for (Standard_Integer i = 1; i <= theEnt->NbEdges(); ++i)
  {
    theIW.Send(theEnt->EdgeType(i));
    theIW.Send(theEnt->Edge(i));
    theIW.Send(theEnt->ListIndex(i));
    theIW.SendBoolean(theEnt->Orientation(i));
    const Standard_Integer aNbCurves = theEnt->NbParameterCurves(i);
    theIW.Send(aNbCurves);
    const Handle(TColStd_HArray1OfInteger)     anIsos  = theEnt->myIsoparametricFlags->Value(i);
    const Handle(IGESData_HArray1OfIGESEntity) aCurves = theEnt->myCurves->Value(i);
    for (Standard_Integer j = 1; j <= aNbCurves; ++j)
    {
      theIW.SendBoolean(flagOf(anIsos, j) != 0);
      theIW.Send(curveOf(aCurves, j));
    }
  }
}

void IGESSolid_ToolLoop::OwnShared(const Handle(IGESSolid_Loop)& theEnt, Interface_EntityIterator& theIter) const
{
  for (Standard_Integer i = 1; i <= theEnt->NbEdges(); ++i)
  {
    theIter.GetOneItem(theEnt->Edge(i));
    const Handle(IGESData_HArray1OfIGESEntity) aCurves = theEnt->myCurves->Value(i);
    for (Standard_Integer j = 1; j <= theEnt->NbParameterCurves(i); ++j)
      theIter.GetOneItem(curveOf(aCurves, j));
  }
}

IGESData_DirChecker IGESSolid_ToolLoop::DirChecker(const Handle(IGESSolid_Loop)&) const
{
  return IGESSolid_ToolHelpers::TopologyChecker(508, 0, 1, IGESData_DefTypeVoid);
}

void IGESSolid_ToolLoop::OwnCheck(const Handle(IGESSolid_Loop)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  for (Standard_Integer i = 1; i <= theEnt->NbEdges(); ++i)
    if (theEnt->EdgeType(i) != 0 && theEnt->EdgeType(i) != 1)
      theCheck->SendFail(Message_Msg("XSTEP_190"));
}

void IGESSolid_ToolLoop::OwnCopy(const Handle(IGESSolid_Loop)& theFrom,
                                 const Handle(IGESSolid_Loop)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  const Standard_Integer aNb = theFrom->NbEdges();
  if (aNb == 0)
  {
    // A loop without members copies as one.
    theTo->Init(Handle(TColStd_HArray1OfInteger)(), Handle(IGESData_HArray1OfIGESEntity)(),
                Handle(TColStd_HArray1OfInteger)(), Handle(TColStd_HArray1OfInteger)(),
                Handle(TColStd_HArray1OfInteger)(), Handle(IGESBasic_HArray1OfHArray1OfInteger)(),
                Handle(IGESBasic_HArray1OfHArray1OfIGESEntity)());
    theTo->SetBound(theFrom->IsBound());
    return;
  }
  const Members aMembers(aNb);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    aMembers.myTypes->SetValue(i, theFrom->EdgeType(i));
    aMembers.myEdges->SetValue(i, IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->Edge(i), theTC));
    aMembers.myIndex->SetValue(i, theFrom->ListIndex(i));
    aMembers.myFlags->SetValue(i, theFrom->Orientation(i) ? 1 : 0);
    aMembers.myCounts->SetValue(i, theFrom->NbParameterCurves(i));
    // The lists keep their own bounds, whatever the count says.
    const Handle(TColStd_HArray1OfInteger) anIso = theFrom->myIsoparametricFlags->Value(i);
    if (!anIso.IsNull())
    {
      Handle(TColStd_HArray1OfInteger) aCopy = new TColStd_HArray1OfInteger(anIso->Lower(), anIso->Upper(), 0);
      for (Standard_Integer j = anIso->Lower(); j <= anIso->Upper(); ++j)
        aCopy->SetValue(j, flagOf(anIso, j));
      aMembers.myIsos->SetValue(i, aCopy);
    }
    aMembers.myCurves->SetValue(i, IGESData_ToolHelpers::CopyEntities(theFrom->myCurves->Value(i), theTC));
  }
  aMembers.InitLoop(theTo);
  theTo->SetBound(theFrom->IsBound());
}

void IGESSolid_ToolLoop::OwnDump(const Handle(IGESSolid_Loop)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  const Standard_Integer aSubLevel = theLevel > 4 ? 1 : 0;
  const Standard_Integer aNb       = theEnt->NbEdges();
  theS << "IGESSolid_Loop" << Message_EndLine;
  theS << "Edge types : " << Message_EndLine;
  theS << "Edges      : " << Message_EndLine;
  theS << "List index : " << Message_EndLine;
  theS << "Orientation flags : " << Message_EndLine;
  theS << "Parametric flags  : ";
  IGESData_ToolHelpers::DumpEntityList(theDumper, theS, -theLevel, aNb,
                                       [&](const Standard_Integer i) { return theEnt->Edge(i); });
  theS << Message_EndLine;
  if (theLevel > 4)
  {
    theS << "[ ";
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Standard_Integer aNbCurves = theEnt->NbParameterCurves(i);
      theS << "[" << i << "]:  "
           << "Edge type : " << theEnt->EdgeType(i) << "  "
           << "Edge : ";
      theDumper.Dump(theEnt->Edge(i), theS, aSubLevel, -1);
      theS << "  - Index : " << theEnt->ListIndex(i)
           << ", Orientation flag : " << (theEnt->Orientation(i) ? "Positive" : "Negative")
           << ", Number of parametric curves : " << aNbCurves;
      if (aNbCurves != 0)
      {
        if (theLevel <= 5)
          theS << "[ ask level > 5 for content ]";
        else
        {
          const Handle(TColStd_HArray1OfInteger)     anIsos  = theEnt->myIsoparametricFlags->Value(i);
          const Handle(IGESData_HArray1OfIGESEntity) aCurves = theEnt->myCurves->Value(i);
          theS << ":\n [ ";
          for (Standard_Integer j = 1; j <= aNbCurves; ++j)
          {
            theS << "[" << j << "]:  "
                 << "Isoparametric flag : " << (flagOf(anIsos, j) != 0 ? "True" : "False") << "  "
                 << "Parametric curve : ";
            theDumper.Dump(curveOf(aCurves, j), theS, aSubLevel, -1);
            theS << Message_EndLine;
          }
          theS << " ]";
        }
      }
      theS << Message_EndLine;
    }
    theS << " ]";
  }
  theS << Message_EndLine;
}
