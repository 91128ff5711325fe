#include <IGESGraph_ToolNominalSize.hxx>

#include <IGESData_ToolHelpers.hxx>

namespace
{
// 3 property values with a standard name, 2 without.
Standard_Integer expectedCount(const Handle(IGESGraph_NominalSize)& theEnt)
{
  return theEnt->HasStandardName() ? 3 : 2;
}
} // namespace

void IGESGraph_ToolNominalSize::ReadOwnParams(const Handle(IGESGraph_NominalSize)& theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  Standard_Integer                 aNbProps = 0;
  Standard_Real                    aValue   = 0.0;
  Handle(TCollection_HAsciiString) aName, aStandard;
  thePR.ReadInteger(thePR.Current(), "No. of property values", aNbProps);
  if (aNbProps != 2 && aNbProps != 3)
    thePR.AddFail("No. of Property values : Value is not 2/3");
  thePR.ReadReal(thePR.Current(), "Nominal size value", aValue);
  thePR.ReadText(thePR.Current(), "Nominal size name", aName);
  // The standard name is optional: only a text parameter is taken for it.
  if (thePR.CurrentNumber() <= thePR.NbParams() && thePR.ParamType(thePR.CurrentNumber()) == Interface_ParamText)
    thePR.ReadText(thePR.Current(), "Name of relevant engg. standard", aStandard);

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aNbProps, aValue, aName, aStandard);
}

void IGESGraph_ToolNominalSize::WriteOwnParams(const Handle(IGESGraph_NominalSize)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->NbPropertyValues());
  theIW.Send(theEnt->NominalSizeValue());
  theIW.Send(theEnt->NominalSizeName());
  if (theEnt->HasStandardName())
    theIW.Send(theEnt->StandardName());
}

void IGESGraph_ToolNominalSize::OwnShared(const Handle(IGESGraph_NominalSize)&, Interface_EntityIterator&) const {}

Standard_Boolean IGESGraph_ToolNominalSize::OwnCorrect(const Handle(IGESGraph_NominalSize)& theEnt) const
{
  const Standard_Integer anExpected = expectedCount(theEnt);
  if (theEnt->NbPropertyValues() == anExpected)
    return Standard_False;
  theEnt->Init(anExpected, theEnt->NominalSizeValue(), theEnt->NominalSizeName(), theEnt->StandardName());
  return Standard_True;
}

IGESData_DirChecker IGESGraph_ToolNominalSize::DirChecker(const Handle(IGESGraph_NominalSize)&) const
{
  IGESData_DirChecker aDC(406, 13);
  aDC.Structure(IGESData_DefTypeVoid);
  aDC.LineFont(IGESData_DefTypeVoid);
  aDC.LineWeight(IGESData_DefTypeVoid);
  aDC.Color(IGESData_DefTypeVoid);
  aDC.BlankStatusIgnored();
  aDC.UseFlagIgnored();
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGraph_ToolNominalSize::OwnCheck(const Handle(IGESGraph_NominalSize)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  if (theEnt->NbPropertyValues() != expectedCount(theEnt))
    theCheck->AddFail("No. of Property values : Value != 2/3 according Standard Name Status");
}

void IGESGraph_ToolNominalSize::OwnCopy(const Handle(IGESGraph_NominalSize)& theFrom,
                                        const Handle(IGESGraph_NominalSize)& theTo,
                                        Interface_CopyTool&) const
{
  theTo->Init(theFrom->NbPropertyValues(),
              theFrom->NominalSizeValue(),
              IGESData_ToolHelpers::CopyText(theFrom->NominalSizeName()),
              IGESData_ToolHelpers::CopyText(theFrom->StandardName()));
}

void IGESGraph_ToolNominalSize::OwnDump(const Handle(IGESGraph_NominalSize)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer) const
{
  theS << "IGESGraph_NominalSize" << Message_EndLine;
  theS << "No. of property values : " << theEnt->NbPropertyValues() << Message_EndLine;
  theS << "Nominal size value : " << theEnt->NominalSizeValue() << Message_EndLine;
  theS << "Nominal size name  : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->NominalSizeName());
  theS << Message_EndLine;
  theS << "Name of relevant engineering standard : ";
  IGESData_ToolHelpers::DumpText(theS, theEnt->StandardName());
  theS << Message_EndLine;
}
