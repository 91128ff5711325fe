// What the curve classes and adaptors of the plane and of space share about
// continuity: orders of continuity and the knots of a B-spline function
// that break it over a parameter range.
#ifndef CurveCore_HeaderFile
#define CurveCore_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <vector>

class CurveCore
{
public:
  DEFINE_STANDARD_ALLOC

  // The order of continuity a shape asks (geometric counts as parametric):
  // 0 for C0 and below, 1, 2, 3, and OrderCN() for CN.
  static constexpr Standard_Integer OrderCN() { return 1000; }
  Standard_EXPORT static Standard_Integer Order(const GeomAbs_Shape S);
  // The shape of an order: C0 below 1, C3 from 3 to below OrderCN(), CN from
  // OrderCN() on.
  Standard_EXPORT static GeomAbs_Shape Shape(const Standard_Integer theOrder);

  // The knots of a B-spline function strictly inside (theFirst, theLast)
  // (beyond Precision::PConfusion()) where its continuity is below
  // theOrder, increasing.  Periodic knots (theKnots(Upper) being the same
  // knot as theKnots(Lower)) are repeated over every period a finite range
  // covers; an infinite range gives none of them.  theOrder OrderCN() gives
  // every interior knot.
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
