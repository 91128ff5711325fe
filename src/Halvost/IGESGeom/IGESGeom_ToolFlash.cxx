#include <IGESGeom_ToolFlash.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

namespace {
// Reads an optional real; when it is void or absent it stays 0 and, when
// the form needs it, theFail is added.
void readSizing(IGESData_ParamReader&  thePR,
                const Standard_CString theName,
                const Standard_Boolean theNeeded,
                const Standard_CString theFail,
                Standard_Real&         theValue)
{
  if (thePR.DefinedElseSkip())
    thePR.ReadReal(thePR.Current(), theName, theValue);
  else if (theNeeded)
    thePR.AddFail(theFail, "");
}
} // namespace

void IGESGeom_ToolFlash::ReadOwnParams(const Handle(IGESGeom_Flash)&          theEnt,
                                       const Handle(IGESData_IGESReaderData)& theIR,
                                       IGESData_ParamReader&                  thePR) const
{
  const Standard_Integer      aForm = theEnt->FormNumber();
  gp_XY                       aPoint(0.0, 0.0);
  Standard_Real               aDim1 = 0.0, aDim2 = 0.0, aRotation = 0.0;
  Handle(IGESData_IGESEntity) aReference;
  thePR.ReadXY(thePR.CurrentList(1, 2), "Reference of Flash", aPoint);
  readSizing(thePR, "First Flash sizing parameter", aForm > 0, "Fist Flash sizing parameter : undefined", aDim1);
  readSizing(thePR, "Second Flash sizing parameter", aForm > 1, "Second Flash sizing parameter : not defined", aDim2);
  readSizing(thePR,
             "Rotation about ref. point",
             aForm == 2 || aForm == 4,
             "Rotation about ref. point : not defined",
             aRotation);
  if (thePR.IsParamEntity(thePR.CurrentNumber()))
    thePR.ReadEntity(theIR, thePR.Current(), "Referenced entity", aReference);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aPoint, aDim1, aDim2, aRotation, aReference);
}

void IGESGeom_ToolFlash::WriteOwnParams(const Handle(IGESGeom_Flash)& theEnt, IGESData_IGESWriter& theIW) const
{
  theIW.Send(theEnt->ReferencePoint().X());
  theIW.Send(theEnt->ReferencePoint().Y());
  theIW.Send(theEnt->Dimension1());
  theIW.Send(theEnt->Dimension2());
  theIW.Send(theEnt->Rotation());
  theIW.Send(theEnt->ReferenceEntity());
}

void IGESGeom_ToolFlash::OwnShared(const Handle(IGESGeom_Flash)& theEnt, Interface_EntityIterator& theIter) const
{
  theIter.GetOneItem(theEnt->ReferenceEntity());
}

Standard_Boolean IGESGeom_ToolFlash::OwnCorrect(const Handle(IGESGeom_Flash)& theEnt) const
{
  const Standard_Integer aForm    = theEnt->FormNumber();
  Standard_Boolean       aFont    = Standard_False;
  Standard_Boolean       aChanged = Standard_False;
  if (theEnt->RankLineFont() != 1)
  {
    theEnt->InitLineFont(Handle(IGESData_LineFontEntity)(), 1);
    aFont = Standard_True;
  }
  Handle(IGESData_IGESEntity) aReference = theEnt->ReferenceEntity();
  if (aForm != 0 && !aReference.IsNull())
  {
    aReference.Nullify();
    aChanged = Standard_True;
  }
  Standard_Real aDim1 = theEnt->Dimension1(), aDim2 = theEnt->Dimension2(), aRotation = theEnt->Rotation();
  const auto    clear = [&aChanged](Standard_Real& theValue, const Standard_Boolean theUnused) {
    if (theUnused && theValue != 0.0)
    {
      theValue = 0.0;
      aChanged = Standard_True;
    }
  };
  clear(aDim1, aForm == 0);
  clear(aDim2, aForm <= 1);
  clear(aRotation, aForm <= 1 || aForm == 3);
  if (aChanged)
    theEnt->Init(theEnt->ReferencePoint().XY(), aDim1, aDim2, aRotation, aReference);
  return aFont || aChanged;
}

IGESData_DirChecker IGESGeom_ToolFlash::DirChecker(const Handle(IGESGeom_Flash)&) const
{
  IGESData_DirChecker aDC(125, 0, 4);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeValue);
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusRequired(0);
  return aDC;
}

void IGESGeom_ToolFlash::OwnCheck(const Handle(IGESGeom_Flash)& theEnt,
                                  const Interface_ShareTool&,
                                  Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aForm = theEnt->FormNumber();
  if (theEnt->RankLineFont() != 1)
    theCheck->AddFail("LineFontPattern : Value != 1", "");
  if (!theEnt->HasReferenceEntity() && aForm == 0)
    theCheck->AddFail("Flash defined by a Reference Entity, which is absent", "");
  else if (theEnt->HasReferenceEntity() && aForm != 0)
    theCheck->AddWarning("Reference Entity present though useless", "");
  if (aForm == 1 && theEnt->Dimension2() != 0.0)
    theCheck->AddWarning("Dimension 2 present though useless", "");
  if ((aForm == 1 || aForm == 3) && theEnt->Rotation() != 0.0)
    theCheck->AddWarning("Rotation present though useless", "");
}

void IGESGeom_ToolFlash::OwnCopy(const Handle(IGESGeom_Flash)& theFrom,
                                 const Handle(IGESGeom_Flash)& theTo,
                                 Interface_CopyTool&           theTC) const
{
  theTo->Init(theFrom->ReferencePoint().XY(),
              theFrom->Dimension1(),
              theFrom->Dimension2(),
              theFrom->Rotation(),
              IGESData_ToolHelpers::CopyEntity<IGESData_IGESEntity>(theFrom->ReferenceEntity(), theTC));
  // The shape of the flash is its form: the copy has the source's, also
  // one outside the defined forms.
  theTo->InitTypeAndForm(125, theFrom->FormNumber());
}

void IGESGeom_ToolFlash::OwnDump(const Handle(IGESGeom_Flash)&    theEnt,
                                 const IGESData_IGESDumper&       theDumper,
                                 const Handle(Message_Messenger)& theS,
                                 const Standard_Integer           theLevel) const
{
  theS << "IGESGeom_Flash" << Message_EndLine;
  switch (theEnt->FormNumber())
  {
    case 0: theS << " --    Form defined by reference entity   --" << Message_EndLine; break;
    case 1: theS << " --    Circular    --  "; break;
    case 2: theS << " --    Rectangle   --  "; break;
    case 3: theS << " --    Donut    --  "; break;
    case 4: theS << " --    Canoe    --  "; break;
    default: break;
  }
  const gp_Pnt2d aPoint = theEnt->ReferencePoint();
  theS << "Flash reference point    : ";
  IGESGeom_ToolHelpers::DumpXY(theS, aPoint.XY());
  if (theLevel > 5 && theEnt->Location().Form() != gp_Identity)
  {
    const gp_Pnt aMoved = theEnt->TransformedReferencePoint();
    theS << "  Transformed :";
    IGESGeom_ToolHelpers::DumpXY(theS, gp_XY(aMoved.X(), aMoved.Y()));
  }
  theS << " First sizing parameter  : " << theEnt->Dimension1() << "  "
       << " Second sizing parameter : " << theEnt->Dimension2() << Message_EndLine;
  theS << " Rotation about reference entity : " << theEnt->Rotation() << Message_EndLine;
  theS << "Reference Entity         : ";
  theDumper.Dump(theEnt->ReferenceEntity(), theS, theLevel > 4 ? 1 : 0, -1);
  theS << Message_EndLine;
}
