#include <IGESGeom_ToolCopiousData.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolHelpers.hxx>

void IGESGeom_ToolCopiousData::ReadOwnParams(const Handle(IGESGeom_CopiousData)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  Standard_Integer              aDataType = 0, aNb = 0;
  Standard_Real                 aZT = 0.0;
  Handle(TColStd_HArray1OfReal) aData;
  // Without a data type the size of the tuples is not known: none is read.
  const Standard_Boolean aHasType = thePR.ReadInteger(thePR.Current(), aDataType);
  if (!aHasType)
  {
    aDataType = 0;
    thePR.SendFail(Message_Msg("XSTEP_85"));
  }
  const Standard_Boolean aHasNb = thePR.ReadInteger(thePR.Current(), aNb) && aNb > 0;
  if (!aHasNb)
    thePR.SendFail(Message_Msg("XSTEP_86"));
  if (aDataType == 1)
    IGESGeom_ToolHelpers::ReadReal(thePR, "XSTEP_87", aZT);
  if (aHasType && aHasNb)
  {
    const Standard_Integer aSize = aDataType == 1 ? 2 : (aDataType == 2 ? 3 : 6);
    if (!IGESData_ToolHelpers::Holds(thePR, aNb, aSize))
      thePR.SendFail(Message_Msg("XSTEP_86"));
    else
    {
      // Each value has its place: a bad one is 0, the others are read.
      aData                 = new TColStd_HArray1OfReal(1, aNb * aSize, 0.0);
      Standard_Boolean anOk = Standard_True;
      for (Standard_Integer i = 1; i <= aNb * aSize; ++i)
      {
        const Standard_Integer aNum   = thePR.CurrentNumber();
        Standard_Real          aValue = 0.0;
        if (thePR.ReadReal(thePR.Current(), aValue))
          aData->SetValue(i, aValue);
        else
        {
          anOk = Standard_False;
          thePR.SetCurrentNumber(aNum + 1);
        }
      }
      if (!anOk)
        thePR.SendFail(Message_Msg("XSTEP_88"));
    }
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aDataType, aZT, aData);
}

void IGESGeom_ToolCopiousData::WriteOwnParams(const Handle(IGESGeom_CopiousData)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  const Standard_Integer aDataType = theEnt->DataType();
  const Standard_Integer aNb       = theEnt->NbPoints();
  const Standard_Integer aSize     = theEnt->TupleSize();
  theIW.Send(aDataType);
  theIW.Send(aNb);
  if (aDataType == 1)
    theIW.Send(theEnt->ZPlane());
  for (Standard_Integer i = 1; i <= aNb; ++i)
    for (Standard_Integer j = 1; j <= aSize; ++j)
      theIW.Send(theEnt->Data(i, j));
}

void IGESGeom_ToolCopiousData::OwnShared(const Handle(IGESGeom_CopiousData)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolCopiousData::DirChecker(const Handle(IGESGeom_CopiousData)& theEnt) const
{
  IGESData_DirChecker aDC(106, 1, 63);
  aDC.Structure(IGESData_DefTypeVoid);
  if (theEnt->FormNumber() > 3)
  {
    aDC.LineFont(IGESData_DefTypeAny);
    aDC.LineWeight(IGESData_DefTypeValue);
  }
  else
  {
    aDC.LineFont(IGESData_DefTypeVoid);
    aDC.LineWeight(IGESData_DefTypeVoid);
  }
  aDC.Color(IGESData_DefTypeAny);
  aDC.HierarchyStatusIgnored();
  return aDC;
}

void IGESGeom_ToolCopiousData::OwnCheck(const Handle(IGESGeom_CopiousData)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  const Standard_Integer aForm     = theEnt->FormNumber();
  const Standard_Integer aDataType = theEnt->DataType();
  if ((aForm >= 4 && aForm <= 10) || (aForm >= 15 && aForm <= 62))
    theCheck->SendFail(Message_Msg("XSTEP_71"));
  if (aDataType < 1 || aDataType > 3)
    theCheck->SendFail(Message_Msg("XSTEP_85"));
  const Standard_Boolean aMisfit = (aDataType == 1 && aForm != 1 && aForm != 11 && aForm != 63) ||
                                   (aDataType == 2 && aForm != 2 && aForm != 12) ||
                                   (aDataType == 3 && aForm != 3 && aForm != 13);
  if (aMisfit)
    theCheck->SendFail(Message_Msg("XSTEP_71"));
}

void IGESGeom_ToolCopiousData::OwnCopy(const Handle(IGESGeom_CopiousData)& theFrom,
                                       const Handle(IGESGeom_CopiousData)& theTo,
                                       Interface_CopyTool&) const
{
  const Standard_Integer aNb   = theFrom->NbPoints();
  const Standard_Integer aSize = theFrom->TupleSize();
  if (aNb == 0)
    return; // nothing to copy: the target stays without data
  Handle(TColStd_HArray1OfReal) aData = new TColStd_HArray1OfReal(1, aNb * aSize);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    for (Standard_Integer j = 1; j <= aSize; ++j)
      aData->SetValue((i - 1) * aSize + j, theFrom->Data(i, j));
  theTo->Init(theFrom->DataType(), theFrom->DataType() == 1 ? theFrom->ZPlane() : 0.0, aData);
  if (theFrom->IsClosedPath2D())
    theTo->SetClosedPath2D();
  else
    theTo->SetPolyline(theFrom->IsPolyline());
}

void IGESGeom_ToolCopiousData::OwnDump(const Handle(IGESGeom_CopiousData)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer           theLevel) const
{
  const Standard_Integer aDataType = theEnt->DataType();
  const Standard_Integer aNb       = theEnt->NbPoints();
  theS << "IGESGeom_CopiousData" << Message_EndLine;
  if (theEnt->IsPointSet())
    theS << "Point Set  ";
  else if (theEnt->IsPolyline())
    theS << "Polyline  ";
  else if (theEnt->IsClosedPath2D())
    theS << "Closed Path 2D  ";
  theS << "DataType " << aDataType << "  "
       << "Number of T-uples = " << aNb << "  ";
  if (aDataType == 1)
    theS << "(Points 2D)  "
         << "ZPlane = " << theEnt->ZPlane() << Message_EndLine;
  else if (aDataType == 2)
    theS << "(Points 3D)" << Message_EndLine;
  else if (aDataType == 3)
    theS << "(Points 3D + Vectors 3D)" << Message_EndLine;
  if (theLevel < 5)
    theS << " [ for content, ask level > 4 ]";
  else
  {
    const Standard_Boolean aTransformed = theLevel > 5 && theEnt->HasTransf();
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const gp_Pnt aPoint = theEnt->Point(i);
      theS << "[" << i << "] (" << aPoint.X() << "," << aPoint.Y();
      if (aDataType != 1)
        theS << "," << aPoint.Z();
      theS << ")";
      if (aTransformed)
      {
        const gp_Pnt aMoved = theEnt->TransformedPoint(i);
        theS << " Transformed (" << aMoved.X() << "," << aMoved.Y() << "," << aMoved.Z() << ")";
      }
      if (aDataType == 3)
      {
        const gp_Vec aVec = theEnt->Vector(i);
        theS << "\n   Vector (" << aVec.X() << "," << aVec.Y() << "," << aVec.Z() << ")";
        if (aTransformed)
        {
          const gp_Vec aMoved = theEnt->TransformedVector(i);
          theS << " Transformed (" << aMoved.X() << "," << aMoved.Y() << "," << aMoved.Z() << ")";
        }
      }
      theS << Message_EndLine;
    }
  }
  theS << Message_EndLine;
}
