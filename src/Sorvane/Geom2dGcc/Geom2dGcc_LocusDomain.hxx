// The intersection domains of the centre loci of the geometric solvers: an
// offset curve searched within [-100000, 100000] of its parameter, and a
// closed conic (circle or ellipse) over one turn from 0.
#ifndef Geom2dGcc_LocusDomain_HeaderFile
#define Geom2dGcc_LocusDomain_HeaderFile

#include <ElCLib.hxx>
#include <Geom2dGcc_CurveToolGeo.hxx>
#include <IntRes2d_Domain.hxx>

#include <algorithm>
#include <cmath>

class Geom2dGcc_LocusDomain
{
public:
  static IntRes2d_Domain OfCurve(const Adaptor3d_OffsetCurve& theC, const Standard_Real theTol)
  {
    const Standard_Real f = std::max(Geom2dGcc_CurveToolGeo::FirstParameter(theC), -100000.0);
    const Standard_Real l = std::min(Geom2dGcc_CurveToolGeo::LastParameter(theC), 100000.0);
    return IntRes2d_Domain(Geom2dGcc_CurveToolGeo::Value(theC, f), f, theTol, Geom2dGcc_CurveToolGeo::Value(theC, l),
                           l, theTol);
  }

  template <class Conic>
  static IntRes2d_Domain OfClosed(const Conic& theC, const Standard_Real theTol)
  {
    IntRes2d_Domain d(ElCLib::Value(0.0, theC), 0.0, theTol, ElCLib::Value(2.0 * M_PI, theC), 2.0 * M_PI, theTol);
    d.SetEquivalentParameters(0.0, 2.0 * M_PI);
    return d;
  }

  template <class Conic>
  static IntRes2d_Domain OfOpen(const Conic& theC, const Standard_Real theBound, const Standard_Real theTol)
  {
    return IntRes2d_Domain(ElCLib::Value(-theBound, theC), -theBound, theTol, ElCLib::Value(theBound, theC), theBound,
                           theTol);
  }
};

#endif
