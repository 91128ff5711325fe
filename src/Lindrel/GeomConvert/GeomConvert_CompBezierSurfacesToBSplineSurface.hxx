// A rectangular grid of Bezier patches meeting along their boundaries (rows
// of the grid along U, columns along V, numbered from 1) joined into the
// data of one non-periodic, non-rational B-spline surface.
//
// The patches are raised in place to the common degrees (the largest of
// the grid); boundary poles are the means of the patches' poles there.
// Knots: uniform (0, 1, 2, ...) with C0 junctions; estimated from the
// speeds along the middle iso curves, then each interior knot lowered as
// far as the tolerance allows (down to 0 with knot removal, else to 1); or
// given by the caller with a continuity (C0 .. C3) in each direction
// reached by knot reduction within the tolerance (IsDone false when it
// fails).  A rational patch raises Standard_NotImplemented; an unsupported
// continuity, or one the degree cannot hold, Standard_ConstructionError.
#ifndef GeomConvert_CompBezierSurfacesToBSplineSurface_HeaderFile
#define GeomConvert_CompBezierSurfacesToBSplineSurface_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <TColGeom_Array2OfBezierSurface.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <Geom_BSplineSurface.hxx>

class GeomConvert_CompBezierSurfacesToBSplineSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT explicit GeomConvert_CompBezierSurfacesToBSplineSurface(
      const TColGeom_Array2OfBezierSurface& Beziers);

  Standard_EXPORT GeomConvert_CompBezierSurfacesToBSplineSurface(const TColGeom_Array2OfBezierSurface& Beziers,
                                                                 const Standard_Real    Tolerance,
                                                                 const Standard_Boolean RemoveKnots);

  Standard_EXPORT GeomConvert_CompBezierSurfacesToBSplineSurface(const TColGeom_Array2OfBezierSurface& Beziers,
                                                                 const TColStd_Array1OfReal&           UKnots,
                                                                 const TColStd_Array1OfReal&           VKnots,
                                                                 const GeomAbs_Shape UContinuity,
                                                                 const GeomAbs_Shape VContinuity,
                                                                 const Standard_Real Tolerance);

  Standard_Integer NbUKnots() const { return myUKnots->Length(); }
  Standard_Integer NbUPoles() const { return myPoles->ColLength(); }
  Standard_Integer NbVKnots() const { return myVKnots->Length(); }
  Standard_Integer NbVPoles() const { return myPoles->RowLength(); }
  const Handle(TColgp_HArray2OfPnt)&      Poles() const { return myPoles; }
  const Handle(TColStd_HArray1OfReal)&    UKnots() const { return myUKnots; }
  Standard_Integer                        UDegree() const { return myUDegree; }
  const Handle(TColStd_HArray1OfReal)&    VKnots() const { return myVKnots; }
  Standard_Integer                        VDegree() const { return myVDegree; }
  const Handle(TColStd_HArray1OfInteger)& UMultiplicities() const { return myUMults; }
  const Handle(TColStd_HArray1OfInteger)& VMultiplicities() const { return myVMults; }
  Standard_Boolean                        IsDone() const { return myDone; }

private:
  void Perform(const TColGeom_Array2OfBezierSurface& Beziers);
  Handle(Geom_BSplineSurface) surface() const;
  void readBack(const Handle(Geom_BSplineSurface)& theS, const Standard_Boolean theKnots);

  Standard_Integer                 myUDegree = 1;
  Standard_Integer                 myVDegree = 1;
  Handle(TColStd_HArray1OfInteger) myVMults;
  Handle(TColStd_HArray1OfInteger) myUMults;
  Handle(TColStd_HArray1OfReal)    myUKnots;
  Handle(TColStd_HArray1OfReal)    myVKnots;
  Handle(TColgp_HArray2OfPnt)      myPoles;
  Standard_Boolean                 isrational = Standard_False;
  Standard_Boolean                 myDone     = Standard_True;
};

#endif
