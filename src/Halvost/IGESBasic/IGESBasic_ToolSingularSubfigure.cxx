#include <IGESBasic_ToolSingularSubfigure.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <gp_GTrsf.hxx>

IGESBasic_ToolSingularSubfigure::IGESBasic_ToolSingularSubfigure() {}

void IGESBasic_ToolSingularSubfigure::ReadOwnParams(const Handle(IGESBasic_SingularSubfigure)& theEnt,
                                                    const Handle(IGESData_IGESReaderData)&     theIR,
                                                    IGESData_ParamReader&                      thePR) const
{
  Handle(IGESBasic_SubfigureDef) aSubfigure;
  gp_XYZ                         aTranslation(0.0, 0.0, 0.0);
  Standard_Boolean               aHasScale = Standard_False;
  Standard_Real                  aScale    = 1.0;

  IGESData_Status aStatus = IGESData_EntityOK;
  if (!thePR.ReadEntity(theIR, thePR.Current(), aStatus, STANDARD_TYPE(IGESBasic_SubfigureDef), aSubfigure))
  {
    aSubfigure.Nullify();
    Standard_CString aKey = nullptr;
    switch (aStatus)
    {
      case IGESData_EntityError:
        aKey = "IGES_217";
        break;
      case IGESData_ReferenceError:
        aKey = "IGES_216";
        break;
      case IGESData_TypeError:
        aKey = "IGES_218";
        break;
      default:
        break;
    }
    if (aKey != nullptr)
    {
      Message_Msg aMsg("XSTEP_212");
      aMsg.Arg(Message_Msg(aKey).Value());
      thePR.SendFail(aMsg);
    }
  }
  thePR.ReadXYZ(thePR.CurrentList(1, 3), Message_Msg("XSTEP_213"), aTranslation);
  if (thePR.DefinedElseSkip())
  {
    aHasScale = thePR.ReadReal(thePR.Current(), aScale);
    if (!aHasScale)
    {
      aScale = 1.0;
      thePR.SendFail(Message_Msg("XSTEP_214"));
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aSubfigure, aTranslation, aHasScale, aScale);
}

void IGESBasic_ToolSingularSubfigure::WriteOwnParams(const Handle(IGESBasic_SingularSubfigure)& theEnt,
                                                     IGESData_IGESWriter&                       theIW) const
{
  theIW.Send(Handle(IGESData_IGESEntity)(theEnt->Subfigure()));
  theIW.Send(theEnt->Translation().X());
  theIW.Send(theEnt->Translation().Y());
  theIW.Send(theEnt->Translation().Z());
  if (theEnt->HasScaleFactor())
    theIW.Send(theEnt->ScaleFactor());
  else
    theIW.SendVoid();
}

void IGESBasic_ToolSingularSubfigure::OwnShared(const Handle(IGESBasic_SingularSubfigure)& theEnt,
                                                Interface_EntityIterator&                  theIter) const
{
  theIter.GetOneItem(theEnt->Subfigure());
}

IGESData_DirChecker IGESBasic_ToolSingularSubfigure::DirChecker(const Handle(IGESBasic_SingularSubfigure)& theEnt) const
{
  IGESData_DirChecker aDC(408, 0);
  aDC.Structure(IGESData_DefTypeVoid);
  if (theEnt->HierarchyStatus() == 1)
    aDC.GraphicsIgnored(1);
  return aDC;
}

void IGESBasic_ToolSingularSubfigure::OwnCheck(const Handle(IGESBasic_SingularSubfigure)&,
                                               const Interface_ShareTool&,
                                               Handle(Interface_Check)&) const
{
}

void IGESBasic_ToolSingularSubfigure::OwnCopy(const Handle(IGESBasic_SingularSubfigure)& theFrom,
                                              const Handle(IGESBasic_SingularSubfigure)& theTo,
                                              Interface_CopyTool&                        theTC) const
{
  theTo->Init(IGESData_ToolHelpers::CopyEntity<IGESBasic_SubfigureDef>(theFrom->Subfigure(), theTC),
              theFrom->Translation(),
              theFrom->HasScaleFactor(),
              theFrom->ScaleFactor());
}

// " (X,Y,Z)".
static void dumpPoint(const Handle(Message_Messenger)& theS, const gp_XYZ& theXYZ)
{
  theS << " (" << theXYZ.X() << "," << theXYZ.Y() << "," << theXYZ.Z() << ")";
}

void IGESBasic_ToolSingularSubfigure::OwnDump(const Handle(IGESBasic_SingularSubfigure)& theEnt,
                                              const IGESData_IGESDumper&                 theDumper,
                                              const Handle(Message_Messenger)&           theS,
                                              const Standard_Integer                     theLevel) const
{
  theS << "IGESBasic_SingularSubfigure" << Message_EndLine;
  theS << "Subfigure Definition Entity : ";
  theDumper.Dump(theEnt->Subfigure(), theS, theLevel > 4 ? 1 : 0, -1);
  theS << Message_EndLine;
  theS << " Translation Data : ";
  dumpPoint(theS, theEnt->Translation());
  if (theLevel > 5 && theEnt->Location().Form() != gp_Identity)
  {
    theS << "  Transformed :";
    dumpPoint(theS, theEnt->TransformedTranslation());
  }
  theS << "  Scale Factors : " << theEnt->ScaleFactor() << Message_EndLine;
  theS << Message_EndLine;
}
