/*
 * Computes the extrema between two surfaces once per Init and serves the queries from the stored
 * solver. The adaptors exist only during Init; readResults then records whether anything was found
 * and which extremum is nearest. Distances are read straight from the solver's squared values,
 * whereas points and parameters need an actual point pair, so a distance can be available when a
 * pair is not.
 */
#include <GeomAPI_ExtremaSurfaceSurface.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>

GeomAPI_ExtremaSurfaceSurface::GeomAPI_ExtremaSurfaceSurface() = default;

GeomAPI_ExtremaSurfaceSurface::GeomAPI_ExtremaSurfaceSurface(const Handle(Geom_Surface)& S1,
                                                             const Handle(Geom_Surface)& S2)
{
  Init(S1, S2);
}

GeomAPI_ExtremaSurfaceSurface::GeomAPI_ExtremaSurfaceSurface(
  const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2, const Standard_Real U1min,
  const Standard_Real U1max, const Standard_Real V1min, const Standard_Real V1max, const Standard_Real U2min,
  const Standard_Real U2max, const Standard_Real V2min, const Standard_Real V2max)
{
  Init(S1, S2, U1min, U1max, V1min, V1max, U2min, U2max, V2min, V2max);
}

// Each surface is searched over its full parameter box, as reported by its adaptor.
void GeomAPI_ExtremaSurfaceSurface::Init(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2)
{
  const GeomAdaptor_Surface aS1(S1);
  const GeomAdaptor_Surface aS2(S2);
  const Standard_Real       aTol = Precision::PConfusion();
  mySolver = Extrema_ExtSS(aS1, aS2, aS1.FirstUParameter(), aS1.LastUParameter(), aS1.FirstVParameter(),
                           aS1.LastVParameter(), aS2.FirstUParameter(), aS2.LastUParameter(),
                           aS2.FirstVParameter(), aS2.LastVParameter(), aTol, aTol);
  readResults();
}

void GeomAPI_ExtremaSurfaceSurface::Init(const Handle(Geom_Surface)& S1, const Handle(Geom_Surface)& S2,
                                         const Standard_Real U1min, const Standard_Real U1max,
                                         const Standard_Real V1min, const Standard_Real V1max,
                                         const Standard_Real U2min, const Standard_Real U2max,
                                         const Standard_Real V2min, const Standard_Real V2max)
{
  const GeomAdaptor_Surface aS1(S1, U1min, U1max, V1min, V1max);
  const GeomAdaptor_Surface aS2(S2, U2min, U2max, V2min, V2max);
  const Standard_Real       aTol = Precision::PConfusion();
  // The order is both ranges of the first surface, then both of the second. All are plain reals,
  // so a swapped pair would compile and search the wrong box.
  mySolver = Extrema_ExtSS(aS1, aS2, U1min, U1max, V1min, V1max, U2min, U2max, V2min, V2max, aTol, aTol);
  readResults();
}

Standard_Integer GeomAPI_ExtremaSurfaceSurface::NbExtrema() const
{
  return nbExtrema();
}

// Two checks apply in turn: checkIndex compares N with the count, then the solver may still
// refuse. For parallel planes N = 1 passes the first and is refused by the second, so that message
// is the solver's and not theWhat.
void GeomAPI_ExtremaSurfaceSurface::points(const Standard_Integer N, Extrema_POnSurf& P1, Extrema_POnSurf& P2,
                                           const char* theWhat) const
{
  checkIndex(N, theWhat);
  mySolver.Points(N, P1, P2);
}

void GeomAPI_ExtremaSurfaceSurface::Points(const Standard_Integer N, gp_Pnt& P1, gp_Pnt& P2) const
{
  Extrema_POnSurf aP1, aP2;
  // The outputs are assigned only after this returns, so a raise from either check leaves P1 and
  // P2 unchanged.
  points(N, aP1, aP2, "GeomAPI_ExtremaSurfaceSurface::Points");
  P1 = aP1.Value();
  P2 = aP2.Value();
}

void GeomAPI_ExtremaSurfaceSurface::Parameters(const Standard_Integer N, Standard_Real& U1, Standard_Real& V1,
                                               Standard_Real& U2, Standard_Real& V2) const
{
  Extrema_POnSurf aP1, aP2;
  points(N, aP1, aP2, "GeomAPI_ExtremaSurfaceSurface::Parameters");
  aP1.Parameter(U1, V1);
  aP2.Parameter(U2, V2);
}

// Never asks for a point pair, which is why index 1 works for parallel planes.
Standard_Real GeomAPI_ExtremaSurfaceSurface::Distance(const Standard_Integer N) const
{
  return distance(N, "GeomAPI_ExtremaSurfaceSurface::Distance");
}

void GeomAPI_ExtremaSurfaceSurface::NearestPoints(gp_Pnt& P1, gp_Pnt& P2) const
{
  // Tells only that at least one extremum exists, not that it has points; parallel planes pass
  // here and raise in the call below.
  checkDone("GeomAPI_ExtremaSurfaceSurface::NearestPoints");
  Points(myIndex, P1, P2);
}

void GeomAPI_ExtremaSurfaceSurface::LowerDistanceParameters(Standard_Real& U1, Standard_Real& V1,
                                                            Standard_Real& U2, Standard_Real& V2) const
{
  checkDone("GeomAPI_ExtremaSurfaceSurface::LowerDistanceParameters");
  // Goes through the indexed query, so the four parameters describe the same extremum whose
  // distance LowerDistance returns.
  Parameters(myIndex, U1, V1, U2, V2);
}

// Reads the entry at myIndex and takes its root. Squared distances 16 and 25 set the index to 1,
// and the answer is 4.
Standard_Real GeomAPI_ExtremaSurfaceSurface::LowerDistance() const
{
  return lowerDistance("GeomAPI_ExtremaSurfaceSurface::LowerDistance");
}
