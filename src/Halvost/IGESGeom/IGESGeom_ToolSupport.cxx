#include <IGESGeom_ToolSupport.hxx>

#include <Message_Msg.hxx>

void IGESGeom_ToolSupport::SendRefFail(IGESData_ParamReader& thePR,
                                       const Standard_CString theKey,
                                       const IGESData_Status  theStatus)
{
  Standard_CString anArg = nullptr;
  switch (theStatus)
  {
    case IGESData_EntityError:
      anArg = "IGES_217";
      break;
    case IGESData_ReferenceError:
      anArg = "IGES_216";
      break;
    case IGESData_TypeError:
      anArg = "IGES_218";
      break;
    default:
      return;
  }
  Message_Msg aMsg(theKey);
  aMsg.Arg(Message_Msg(anArg).Value());
  thePR.SendFail(aMsg);
}

Standard_Boolean IGESGeom_ToolSupport::ReadRef(IGESData_ParamReader&                  thePR,
                                               const Handle(IGESData_IGESReaderData)& theIR,
                                               const Standard_CString                 theKey,
                                               Handle(IGESData_IGESEntity)&           theEnt,
                                               const Standard_Boolean                 theNullAllowed)
{
  IGESData_Status        aStatus = IGESData_EntityOK;
  const Standard_Boolean aRes    = thePR.ReadEntity(theIR, thePR.Current(), aStatus, theEnt, theNullAllowed);
  if (!aRes)
  {
    theEnt.Nullify();
    SendRefFail(thePR, theKey, aStatus);
  }
  return aRes;
}

Standard_Boolean IGESGeom_ToolSupport::Fits(const IGESData_ParamReader& thePR, const long long theNeed)
{
  const long long aLeft = static_cast<long long>(thePR.NbParams()) - thePR.CurrentNumber() + 1;
  return theNeed >= 0 && theNeed <= (aLeft > 0 ? aLeft : 0);
}

void IGESGeom_ToolSupport::DumpXYZ(const Handle(Message_Messenger)& theS, const gp_XYZ& theXYZ)
{
  theS << " (" << theXYZ.X() << "," << theXYZ.Y() << "," << theXYZ.Z() << ")";
}

void IGESGeom_ToolSupport::DumpXYZL(const Handle(Message_Messenger)& theS,
                                    const Standard_Integer           theLevel,
                                    const gp_XYZ&                    theXYZ,
                                    const gp_GTrsf&                  theLoc)
{
  DumpXYZ(theS, theXYZ);
  if (theLevel <= 5 || !IsMoving(theLoc))
    return;
  gp_XYZ aMoved = theXYZ;
  theLoc.Transforms(aMoved);
  theS << "  Transformed :";
  DumpXYZ(theS, aMoved);
}

void IGESGeom_ToolSupport::DumpRef(const IGESData_IGESDumper&         theDumper,
                                   const Handle(Message_Messenger)&   theS,
                                   const Standard_Integer             theLevel,
                                   const Handle(IGESData_IGESEntity)& theEnt)
{
  theDumper.Dump(theEnt, theS, theLevel > 4 ? 1 : 0, -1);
}
