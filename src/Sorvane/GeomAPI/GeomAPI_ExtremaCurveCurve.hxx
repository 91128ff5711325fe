// Extrema of the distance between two 3D curves, each on a parameter range,
// and the least distance between them.
//
// Init computes every extremum with the curve/curve solver and marks the
// nearest one; when none is found NbExtrema is 0, the indexed queries raise
// Standard_OutOfRange and the nearest queries StdFail_NotDone, with the name
// of the operation as message.  The conversion to int reads the solver's
// count directly and raises StdFail_NotDone when the solver did not
// complete.
//
// The total queries answer the least distance over the nearest extremum,
// the four pairs of range ends and the projections of each finite end on
// the other curve; they run that search once after each Init and keep its
// result.  For two parallel curves unbounded at all four ends, only the
// distance is known: TotalNearestPoints and TotalLowerDistanceParameters
// answer false and leave their arguments unchanged.  They answer false
// too, and TotalLowerDistance the largest double, when no candidate exists
// (no curves loaded, or nothing found and no finite end).
//
// A curve whose poles, weights, knots or frame hold a NaN or an infinity
// (BndLib_FiniteData), or a NaN bound, gives no extremum and no candidate
// at all: NbExtrema is 0, the total queries answer false.
#ifndef GeomAPI_ExtremaCurveCurve_HeaderFile
#define GeomAPI_ExtremaCurveCurve_HeaderFile

#include <Extrema_ExtCC.hxx>
#include <GeomAPI_ExtremaResult.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class GeomAPI_ExtremaCurveCurve : private GeomAPI_ExtremaResult<Extrema_ExtCC>
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GeomAPI_ExtremaCurveCurve();
  Standard_EXPORT GeomAPI_ExtremaCurveCurve(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2);
  Standard_EXPORT GeomAPI_ExtremaCurveCurve(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                            const Standard_Real U1min, const Standard_Real U1max,
                                            const Standard_Real U2min, const Standard_Real U2max);

  // A null curve raises Standard_NullObject, a reversed range
  // Standard_ConstructionError.
  Standard_EXPORT void Init(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2);
  Standard_EXPORT void Init(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2, const Standard_Real U1min,
                            const Standard_Real U1max, const Standard_Real U2min, const Standard_Real U2max);

  Standard_EXPORT Standard_Integer NbExtrema() const;
  operator Standard_Integer() const { return mySolver.NbExt(); }

  Standard_EXPORT void          Points(const Standard_Integer N, gp_Pnt& P1, gp_Pnt& P2) const;
  Standard_EXPORT void          Parameters(const Standard_Integer N, Standard_Real& U1, Standard_Real& U2) const;
  Standard_EXPORT Standard_Real Distance(const Standard_Integer N) const;

  Standard_EXPORT void          NearestPoints(gp_Pnt& P1, gp_Pnt& P2) const;
  Standard_EXPORT void          LowerDistanceParameters(Standard_Real& U1, Standard_Real& U2) const;
  Standard_EXPORT Standard_Real LowerDistance() const;
  operator Standard_Real() const { return LowerDistance(); }

  Standard_EXPORT Standard_Boolean TotalNearestPoints(gp_Pnt& P1, gp_Pnt& P2);
  Standard_EXPORT Standard_Boolean TotalLowerDistanceParameters(Standard_Real& U1, Standard_Real& U2);
  Standard_EXPORT Standard_Real    TotalLowerDistance();

private:
  void compute();
  void totalPerform();
  void ensureTotal();
  // Takes the candidate when nearer than the current one; true when the
  // search may stop.
  Standard_Boolean accept(const Standard_Real theDist, const gp_Pnt& P1, const gp_Pnt& P2, const Standard_Real U1,
                          const Standard_Real U2);

  GeomAdaptor_Curve myC1;
  GeomAdaptor_Curve myC2;
  Standard_Boolean  myTotalComputed;
  Standard_Boolean  myIsFinite;
  Standard_Boolean  myIsInfinite;
  Standard_Boolean  myTotalFound;
  Standard_Real     myTotalDist;
  gp_Pnt            myTotalPoints[2];
  Standard_Real     myTotalPars[2];
};

#endif
