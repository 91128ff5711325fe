#include <IGESToBRep_BRepEntity.hxx>

IGESToBRep_BRepEntity::IGESToBRep_BRepEntity()
{
  SetModeTransfer(Standard_False);
  SetContinuity(0);
}

IGESToBRep_BRepEntity::IGESToBRep_BRepEntity(const IGESToBRep_CurveAndSurface& theCS)
    : IGESToBRep_CurveAndSurface(theCS)
{
  SetContinuity(0);
}

IGESToBRep_BRepEntity::IGESToBRep_BRepEntity(const Standard_Real theEps, const Standard_Real theEpsCoeff,
                                             const Standard_Real theEpsGeom, const Standard_Boolean theModeTransfer,
                                             const Standard_Boolean theModeApprox, const Standard_Boolean theOptimized)
    : IGESToBRep_CurveAndSurface(theEps, theEpsCoeff, theEpsGeom, theModeTransfer, theModeApprox, theOptimized)
{
  SetContinuity(0);
}

TopoDS_Shape IGESToBRep_BRepEntity::TransferBRepEntity(const Handle(IGESData_IGESEntity)& theStart)
{
  SendFail(theStart, Message_Msg("IGES_1005"));
  return TopoDS_Shape();
}
