// Package functions of the 3D adaptors: geometry rebuilt from an adaptor,
// and the knot analysis the B-spline adaptors share.
#ifndef GeomAdaptor_HeaderFile
#define GeomAdaptor_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <vector>

class Adaptor3d_Surface;

class GeomAdaptor
{
public:
  DEFINE_STANDARD_ALLOC

  // A curve that traces the adaptor's points over its range with its
  // parameterisation: the line or conic itself (a trimmed curve of it when
  // the range is finite and not the natural one), a copy of the Bezier curve
  // (trimmed when the range is not [0, 1]) or of the B-spline (segmented to
  // the range).  A curve on a plane whose 2D curve is a line, a conic, a
  // Bezier or a B-spline curve reports the lifted kind and is rebuilt from
  // it.  Of the other kinds, a GeomAdaptor_Curve gives a copy of its curve
  // trimmed to the range; anything else raises Standard_DomainError.
  Standard_EXPORT static Handle(Geom_Curve) MakeCurve(const Adaptor3d_Curve& theC);

  // The surface behind the adaptor: with theTrim false the geometric surface
  // itself (its natural bounds may be wider than the adaptor's); with
  // theTrim true the surface restricted to the adaptor's bounds (a
  // rectangular trimmed surface when the bounds are finite and not the
  // natural ones).  Adaptors of swept surfaces give the swept surface of
  // the basis curve rebuilt by MakeCurve.  Standard_DomainError for an
  // adaptor that holds no geometric surface.
  Standard_EXPORT static Handle(Geom_Surface) MakeSurface(const Adaptor3d_Surface& theS,
                                                          const Standard_Boolean   theTrim = Standard_True);

  // The order of continuity a shape asks (geometric counts as parametric):
  // 0 for C0 and below, 1, 2, 3, and OrderCN() for CN.
  static constexpr Standard_Integer OrderCN() { return 1000; }
  Standard_EXPORT static Standard_Integer Order(const GeomAbs_Shape S);
  // The shape of an order (above 3 and below OrderCN(): C3).
  Standard_EXPORT static GeomAbs_Shape Shape(const Standard_Integer theOrder);

  // The knots of a B-spline function strictly inside (theFirst, theLast)
  // (beyond Precision::PConfusion()) where its continuity is below
  // theOrder, increasing.  Periodic knots (theKnots(Upper) being the same
  // knot as theKnots(Lower)) are repeated over every period the range
  // covers.  theOrder OrderCN() gives every interior knot.
  Standard_EXPORT static void KnotBreaks(const TColStd_Array1OfReal&    theKnots,
                                         const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                         const Standard_Boolean theIsPeriodic, const Standard_Real theFirst,
                                         const Standard_Real theLast, const Standard_Integer theOrder,
                                         std::vector<Standard_Real>& theBreaks);

  // The continuity of a B-spline function over (theFirst, theLast): that of
  // its weakest interior knot, CN without one.
  Standard_EXPORT static GeomAbs_Shape KnotContinuity(const TColStd_Array1OfReal&    theKnots,
                                                      const TColStd_Array1OfInteger& theMults,
                                                      const Standard_Integer         theDegree,
                                                      const Standard_Boolean theIsPeriodic, const Standard_Real theFirst,
                                                      const Standard_Real theLast);
};

#endif
