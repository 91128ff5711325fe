// Intersection of two 2D curves of any kind, or of one curve with itself,
// by the polygon method: each curve is sampled into a polygon, the polygons
// are cut down to where they can meet and refined there, their interference
// gives section points and tangent zones, section points are refined into
// exact intersections and tangent zones either start a finer search on
// their parameter ranges or become segments.  A non-periodic B-spline whose
// spans are more than its polygon's sample cap allows is cut into pieces of
// ten spans or so, each boxed by the poles of its spans; every pair of
// pieces whose boxes meet is searched so, on its own pair of sub-domains.
// Last, the pairs of domain ends are examined, since sampling may miss
// curves that meet exactly there.
//
// Domains must be bounded at both ends.  The tolerances come in the order
// TolConf (confusion; also the least polygon deflection), then Tol (polygon
// sampling).  Positions (head, middle, end) are always taken on the domains
// of the last public call.
#ifndef Geom2dInt_TheIntPCurvePCurveOfGInter_HeaderFile
#define Geom2dInt_TheIntPCurvePCurveOfGInter_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <IntRes2d_Domain.hxx>
#include <IntRes2d_Intersection.hxx>

class Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter;

class Geom2dInt_TheIntPCurvePCurveOfGInter : public IntRes2d_Intersection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dInt_TheIntPCurvePCurveOfGInter();

  // Intersection of C1 within D1 and C2 within D2.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                               const Adaptor2d_Curve2d& Curve2, const IntRes2d_Domain& Domain2,
                               const Standard_Real TolConf, const Standard_Real Tol);

  // Self-intersection of C1 within D1.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                               const Standard_Real TolConf, const Standard_Real Tol);

protected:
  // One level of the two-curve search; its results are added to the
  // current ones.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                               const Adaptor2d_Curve2d& Curve2, const IntRes2d_Domain& Domain2,
                               const Standard_Real TolConf, const Standard_Real Tol,
                               const Standard_Integer NbIter, const Standard_Real DeltaU,
                               const Standard_Real DeltaV);

  // The self-intersection search.
  Standard_EXPORT void Perform(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                               const Standard_Real TolConf, const Standard_Real Tol,
                               const Standard_Integer NbIter, const Standard_Real DeltaU,
                               const Standard_Real DeltaV);

private:
  // Treats the interference of the two polygons; false when a section point
  // gave no root on reduced polygons, so that the caller retries with full
  // ones.
  Standard_Boolean findIntersect(const Adaptor2d_Curve2d& Curve1, const IntRes2d_Domain& Domain1,
                                 const Adaptor2d_Curve2d& Curve2, const IntRes2d_Domain& Domain2,
                                 const Standard_Real TolConf, const Standard_Real Tol,
                                 const Standard_Integer NbIter, const Standard_Real DeltaU,
                                 const Standard_Real DeltaV,
                                 const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& thePoly1,
                                 const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& thePoly2,
                                 const Standard_Boolean isFullPolygon);

  IntRes2d_Domain DomainOnCurve1;
  IntRes2d_Domain DomainOnCurve2;
  // The fewest samples of a polygon at the first level: fewer for the
  // pieces of a long B-spline, whose spans set their samples.
  Standard_Integer myMinSamples;
};

#endif
