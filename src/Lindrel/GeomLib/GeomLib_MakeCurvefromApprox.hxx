// B-spline curves made from the sub-spaces of a one-variable approximation
// result: every curve is non-periodic and non-rational, of the result's
// degree, knots and multiplicities.
//
// - Curve2d(Index2d): from 2D sub-space Index2d.
// - Curve2dFromTwo1d(Index1d, Index2d): pole i is (x, y), x and y being
//   pole i of the 1D sub-spaces Index1d and Index2d.
// - Curve2d(Index1d, Index2d): pole i of 2D sub-space Index2d divided by
//   pole i of 1D sub-space Index1d (no weights are given to the curve; a
//   zero divisor gives infinite coordinates).
// - Curve(Index3d), Curve(Index1d, Index3d): the same in 3D.
//
// An index outside its range raises Standard_OutOfRange; then a result in
// the wrong state raises StdFail_NotDone: Curve2d(Index2d) and
// Curve(Index1d, Index3d) need a done approximation, the others a done one
// or one that has a result.  Both errors carry the texts
// " GeomLib_MakeCurvefromApprox : Curve2d" (the three 2D operations),
// " GeomLib_MakeCurvefromApprox : Curve" (Curve(Index3d)) and
// " GeomLib_MakeCurvefromApprox : Curve3d" (Curve(Index1d, Index3d)).
#ifndef GeomLib_MakeCurvefromApprox_HeaderFile
#define GeomLib_MakeCurvefromApprox_HeaderFile

#include <AdvApprox_ApproxAFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

class GeomLib_MakeCurvefromApprox
{
public:
  DEFINE_STANDARD_ALLOC

  // The result is copied (its arrays are shared with theApprox).
  Standard_EXPORT explicit GeomLib_MakeCurvefromApprox(const AdvApprox_ApproxAFunction& theApprox);

  Standard_Boolean IsDone() const { return myApprox.IsDone(); }

  Standard_Integer Nb1DSpaces() const { return myApprox.NumSubSpaces(1); }
  Standard_Integer Nb2DSpaces() const { return myApprox.NumSubSpaces(2); }
  Standard_Integer Nb3DSpaces() const { return myApprox.NumSubSpaces(3); }

  Standard_EXPORT Handle(Geom2d_BSplineCurve) Curve2d(const Standard_Integer Index2d) const;
  Standard_EXPORT Handle(Geom2d_BSplineCurve) Curve2dFromTwo1d(const Standard_Integer Index1d,
                                                               const Standard_Integer Index2d) const;
  Standard_EXPORT Handle(Geom2d_BSplineCurve) Curve2d(const Standard_Integer Index1d,
                                                      const Standard_Integer Index2d) const;
  Standard_EXPORT Handle(Geom_BSplineCurve)   Curve(const Standard_Integer Index3d) const;
  Standard_EXPORT Handle(Geom_BSplineCurve)   Curve(const Standard_Integer Index1d,
                                                    const Standard_Integer Index3d) const;

private:
  // Raises Standard_OutOfRange when theIndex is outside 1..NumSubSpaces(theDim).
  void checkIndex(const Standard_Integer theDim, const Standard_Integer theIndex,
                  const Standard_CString theText) const;
  // Raises StdFail_NotDone unless done, or (theResultEnough) has a result.
  void checkState(const Standard_Boolean theResultEnough, const Standard_CString theText) const;
  // Builds the curve from poles with the result's knots and degree.
  template <class CurveT, class PoleArray>
  Standard_Handle<CurveT> make(const PoleArray& thePoles) const;

  AdvApprox_ApproxAFunction myApprox;
};

#endif
