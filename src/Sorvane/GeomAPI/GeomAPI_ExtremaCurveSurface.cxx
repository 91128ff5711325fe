/*
 * Computes the extrema between a curve and a surface eagerly, so that the queries only read stored
 * results. Each Init builds temporary adaptors, replaces the solver held in the base class and
 * calls readResults, which sets the done flag and the nearest index. Indexed queries go through a
 * bounds check, and the nearest queries check the done flag and then reuse the indexed ones with
 * the stored index.
 */
#include <GeomAPI_ExtremaCurveSurface.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>

GeomAPI_ExtremaCurveSurface::GeomAPI_ExtremaCurveSurface() = default;

GeomAPI_ExtremaCurveSurface::GeomAPI_ExtremaCurveSurface(const Handle(Geom_Curve)&   Curve,
                                                         const Handle(Geom_Surface)& Surface)
{
  Init(Curve, Surface);
}

GeomAPI_ExtremaCurveSurface::GeomAPI_ExtremaCurveSurface(const Handle(Geom_Curve)&   Curve,
                                                         const Handle(Geom_Surface)& Surface,
                                                         const Standard_Real Wmin, const Standard_Real Wmax,
                                                         const Standard_Real Umin, const Standard_Real Umax,
                                                         const Standard_Real Vmin, const Standard_Real Vmax)
{
  Init(Curve, Surface, Wmin, Wmax, Umin, Umax, Vmin, Vmax);
}

// The adaptors supply the natural bounds of both shapes, which may be infinite, for instance for a
// line or a plane.
void GeomAPI_ExtremaCurveSurface::Init(const Handle(Geom_Curve)& Curve, const Handle(Geom_Surface)& Surface)
{
  const GeomAdaptor_Curve   aC(Curve);
  const GeomAdaptor_Surface aS(Surface);
  const Standard_Real       aTol = Precision::PConfusion();
  mySolver = Extrema_ExtCS(aC, aS, aC.FirstParameter(), aC.LastParameter(), aS.FirstUParameter(),
                           aS.LastUParameter(), aS.FirstVParameter(), aS.LastVParameter(), aTol, aTol);
  readResults();
}

void GeomAPI_ExtremaCurveSurface::Init(const Handle(Geom_Curve)& Curve, const Handle(Geom_Surface)& Surface,
                                       const Standard_Real Wmin, const Standard_Real Wmax, const Standard_Real Umin,
                                       const Standard_Real Umax, const Standard_Real Vmin, const Standard_Real Vmax)
{
  // The bounds go to the adaptors and again to the solver, so both work on the same ranges. W
  // belongs to the curve, U and V to the surface.
  const GeomAdaptor_Curve   aC(Curve, Wmin, Wmax);
  const GeomAdaptor_Surface aS(Surface, Umin, Umax, Vmin, Vmax);
  const Standard_Real       aTol = Precision::PConfusion();
  mySolver = Extrema_ExtCS(aC, aS, Wmin, Wmax, Umin, Umax, Vmin, Vmax, aTol, aTol);
  // Must follow the assignment to mySolver: the index of an earlier computation may exceed the new
  // number of extrema.
  readResults();
}

Standard_Integer GeomAPI_ExtremaCurveSurface::NbExtrema() const
{
  return nbExtrema();
}

// Shared by Points and Parameters. theWhat carries the public query's name, so an index error is
// reported under the operation the caller used.
void GeomAPI_ExtremaCurveSurface::points(const Standard_Integer N, Extrema_POnCurv& PC, Extrema_POnSurf& PS,
                                         const char* theWhat) const
{
  checkIndex(N, theWhat);
  mySolver.Points(N, PC, PS);
}

void GeomAPI_ExtremaCurveSurface::Points(const Standard_Integer N, gp_Pnt& P1, gp_Pnt& P2) const
{
  Extrema_POnCurv aPC;
  Extrema_POnSurf aPS;
  // Results land in locals first, so P1 and P2 keep their values if this raises.
  points(N, aPC, aPS, "GeomAPI_ExtremaCurveSurface::Points");
  P1 = aPC.Value();
  P2 = aPS.Value();
}

void GeomAPI_ExtremaCurveSurface::Parameters(const Standard_Integer N, Standard_Real& W, Standard_Real& U,
                                             Standard_Real& V) const
{
  Extrema_POnCurv aPC;
  Extrema_POnSurf aPS;
  points(N, aPC, aPS, "GeomAPI_ExtremaCurveSurface::Parameters");
  W = aPC.Parameter();
  aPS.Parameter(U, V);
}

Standard_Real GeomAPI_ExtremaCurveSurface::Distance(const Standard_Integer N) const
{
  return distance(N, "GeomAPI_ExtremaCurveSurface::Distance");
}

void GeomAPI_ExtremaCurveSurface::NearestPoints(gp_Pnt& PC, gp_Pnt& PS) const
{
  // Without this check, an object with no result would pass its stale or zero index on, and the
  // error would be an out-of-range one naming Points.
  checkDone("GeomAPI_ExtremaCurveSurface::NearestPoints");
  Points(myIndex, PC, PS);
}

void GeomAPI_ExtremaCurveSurface::LowerDistanceParameters(Standard_Real& W, Standard_Real& U,
                                                          Standard_Real& V) const
{
  checkDone("GeomAPI_ExtremaCurveSurface::LowerDistanceParameters");
  Parameters(myIndex, W, U, V);
}

// The solver keeps squared distances and the root is taken on reading. Squared values 9, 4 and 4
// give index 2, the first of the tied pair, and an answer of 2.
Standard_Real GeomAPI_ExtremaCurveSurface::LowerDistance() const
{
  return lowerDistance("GeomAPI_ExtremaCurveSurface::LowerDistance");
}
