/*
 * Turns a start object of the write into an IGES entity of the process's model and wraps that
 * entity in a binder. Recognize tells from the finder's class and content whether Transfer has a
 * branch for it, and Transfer repeats the same casts to choose that branch, so a new kind of start
 * object has to be added to both. The transfer mode, held by the base class, is read at each
 * Transfer: it picks the translator of shapes, but a mode out of range stops curves and surfaces
 * too.
 */
#include <IGESControl_ActorWrite.hxx>

#include <BRepToIGESBRep_Entity.hxx>
#include <BRepToIGES_BREntity.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomToIGES_GeomCurve.hxx>
#include <GeomToIGES_GeomSurface.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Static.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_TransientMapper.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

IMPLEMENT_STANDARD_RTTI(IGESControl_ActorWrite, Transfer_ActorOfFinderProcess)

IGESControl_ActorWrite::IGESControl_ActorWrite()
{
  // ModeTrans() gives access to the mode itself, so a value set later holds for the transfers that
  // follow.
  ModeTrans() = 0;
}

Standard_Boolean IGESControl_ActorWrite::Recognize(const Handle(Transfer_Finder)& theStart)
{
  // DownCast gives null for a null handle as well as for another class, so a null start falls
  // through both tests and is not recognised.
  if (!Handle(TransferBRep_ShapeMapper)::DownCast(theStart).IsNull())
    return Standard_True;
  const Handle(Transfer_TransientMapper) aGeomMapper = Handle(Transfer_TransientMapper)::DownCast(theStart);
  if (aGeomMapper.IsNull())
    return Standard_False;
  const Handle(Standard_Transient)& aValue = aGeomMapper->Value();
  return !Handle(Geom_Curve)::DownCast(aValue).IsNull() || !Handle(Geom_Surface)::DownCast(aValue).IsNull();
}

Handle(Transfer_Binder) IGESControl_ActorWrite::Transfer(const Handle(Transfer_Finder)&         theStart,
                                                         const Handle(Transfer_FinderProcess)& theFP)
{
  XSAlgo::AlgoContainer()->PrepareForTransfer();

  const Handle(IGESData_IGESModel) aModel =
    theFP.IsNull() ? Handle(IGESData_IGESModel)() : Handle(IGESData_IGESModel)::DownCast(theFP->Model());
  const Standard_Integer aMode = ModeTrans();
  // A null process ends here too, through its null model, which lets the code below use theFP
  // without a test of its own.
  if (aModel.IsNull() || aMode < 0 || aMode > 1)
    return NullResult();

  Handle(IGESData_IGESEntity) anEntity;
  const Handle(TransferBRep_ShapeMapper) aShapeMapper = Handle(TransferBRep_ShapeMapper)::DownCast(theStart);
  if (!aShapeMapper.IsNull())
  {
    TopoDS_Shape aShape = aShapeMapper->Value();
    if (aShape.IsNull())
      return NullResult();
    const Standard_Real        aPrec   = Interface_Static::RVal("write.precision.val");
    const Standard_Real        aMaxTol = Interface_Static::RVal("read.maxprecision.val");
    Handle(Standard_Transient) anInfo;
    // The processed shape replaces the one from the mapper, and anInfo keeps the record of the
    // processing for the merge below.
    aShape = XSAlgo::AlgoContainer()->ProcessShape(aShape, aPrec, aMaxTol, "write.iges.resource.name",
                                                   "write.iges.sequence", anInfo, theFP->GetProgress());

    BRepToIGES_BREntity aFaces;
    aFaces.SetModel(aModel);
    aFaces.SetTransferProcess(theFP);
    BRepToIGESBRep_Entity aBRep;
    aBRep.SetModel(aModel);
    aBRep.SetTransferProcess(theFP);
    anEntity = aMode == 0 ? aFaces.TransferShape(aShape) : aBRep.TransferShape(aShape);

    // Merged before the entity is tested, so the process gets the processing record even when the
    // translation gave nothing.
    XSAlgo::AlgoContainer()->MergeTransferInfo(theFP, anInfo);
    return anEntity.IsNull() ? NullResult() : Handle(Transfer_Binder)(TransientResult(anEntity));
  }

  const Handle(Transfer_TransientMapper) aGeomMapper = Handle(Transfer_TransientMapper)::DownCast(theStart);
  if (aGeomMapper.IsNull())
    return NullResult();
  const Handle(Geom_Curve)   aCurve   = Handle(Geom_Curve)::DownCast(aGeomMapper->Value());
  const Handle(Geom_Surface) aSurface = Handle(Geom_Surface)::DownCast(aGeomMapper->Value());
  GeomToIGES_GeomCurve       aCurveTool;
  aCurveTool.SetModel(aModel);
  GeomToIGES_GeomSurface aSurfaceTool;
  aSurfaceTool.SetModel(aModel);
  if (!aCurve.IsNull())
    anEntity = aCurveTool.TransferCurve(aCurve, aCurve->FirstParameter(), aCurve->LastParameter());
  else if (!aSurface.IsNull())
  {
    Standard_Real aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    aSurface->Bounds(aU1, aU2, aV1, aV2);
    anEntity = aSurfaceTool.TransferSurface(aSurface, aU1, aU2, aV1, aV2);
  }
  return anEntity.IsNull() ? NullResult() : Handle(Transfer_Binder)(TransientResult(anEntity));
}
