// The parameters where a curve meets a plane, cylinder, cone or sphere: the
// roots of the quadric's signed distance along the curve, piece by piece
// between its C1 breaks, as isolated roots and null intervals (stretches
// lying on the surface).  A surface of another kind gives an identically
// zero distance.  Not done (both counts -1) when a piece cannot be solved;
// the roots of the pieces solved before stay readable.
#ifndef IntCurveSurface_TheQuadCurvExactHInter_HeaderFile
#define IntCurveSurface_TheQuadCurvExactHInter_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Adaptor3d_HSurface.hxx>
#include <TColStd_SequenceOfReal.hxx>

class IntCurveSurface_TheQuadCurvExactHInter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntCurveSurface_TheQuadCurvExactHInter(const Handle(Adaptor3d_HSurface)& S,
                                                         const Handle(Adaptor3d_HCurve)&   C);

  Standard_Boolean IsDone() const noexcept { return nbpnts != -1; }
  Standard_Integer NbRoots() const noexcept { return nbpnts; }

  // Root theIndex (Standard_OutOfRange outside the roots found).
  Standard_Real Root(const Standard_Integer theIndex) const { return pnts.Value(theIndex); }

  Standard_Integer NbIntervals() const noexcept { return nbintv; }

  // The bounds of null interval theIndex (Standard_OutOfRange outside).
  void Intervals(const Standard_Integer theIndex, Standard_Real& U1, Standard_Real& U2) const
  {
    U1 = intv.Value(2 * theIndex - 1);
    U2 = intv.Value(2 * theIndex);
  }

private:
  Standard_Integer       nbpnts;
  TColStd_SequenceOfReal pnts;
  Standard_Integer       nbintv;
  TColStd_SequenceOfReal intv;
};

#endif
