#include <IGESToBRep_TopoSurface.hxx>

#include <TopoDS_Iterator.hxx>

IGESToBRep_TopoSurface::IGESToBRep_TopoSurface()
    : mySweepLength(1.0)
{}

IGESToBRep_TopoSurface::IGESToBRep_TopoSurface(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
    , mySweepLength(1.0)
{}

IGESToBRep_TopoSurface::IGESToBRep_TopoSurface(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                               const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                               const Standard_Boolean theModeApprox,
                                               const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
    , mySweepLength(1.0)
{}

TopoDS_Shape IGESToBRep_TopoSurface::TransferTopoSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  mySweepLength = 1.0;
  if (failOnNull(theStart))
    return TopoDS_Shape();
  if (HasShapeResult(theStart))
    return GetShapeResult(theStart);
  return TopoDS_Shape();
}

TopoDS_Shape IGESToBRep_TopoSurface::ParamSurface(const Handle(IGESData_IGESEntity)& theStart, gp_Trsf2d& /*theTrans*/,
                                                  Standard_Real& theUFact)
{
  const TopoDS_Shape aShape = TransferTopoSurface(theStart);
  if (aShape.IsNull())
  {
    SendFail(theStart, Message_Msg("IGES_1005"));
    return TopoDS_Shape();
  }
  TopoDS_Shape aFace = aShape;
  if (aShape.ShapeType() == TopAbs_SHELL)
  {
    Standard_Integer aNb = 0;
    for (TopoDS_Iterator anIt(aShape); anIt.More(); anIt.Next(), ++aNb)
      aFace = anIt.Value();
    if (aNb != 1)
    {
      SendWarning(theStart, Message_Msg("IGES_1156").Arg("basis surface").Arg(GetModel().IsNull()
                                                                                   ? new TCollection_HAsciiString("")
                                                                                   : GetModel()->StringLabel(theStart)));
      return aShape;
    }
  }
  if (aFace.ShapeType() != TopAbs_FACE)
    return TopoDS_Shape();
  theUFact = 1.0;
  return aFace;
}
