// The centre loci of the geometric solvers: the offsets of an argument
// towards the side its qualifier asks, and their intersection domains (an
// offset curve searched within [-100000, 100000] of its parameter, a
// closed conic over one turn from 0).
#ifndef Geom2dGcc_Loci_HeaderFile
#define Geom2dGcc_Loci_HeaderFile

#include <ElCLib.hxx>
#include <GccEnt_Position.hxx>
#include <IntRes2d_Domain.hxx>

#include <algorithm>
#include <cmath>

class Geom2dGcc_Loci
{
public:
  // The signed offsets of a general curve at distance R on the side its
  // qualifier asks: a positive offset lies on the right of the curve's
  // direction, so an enclosed curve (centre on its left) takes -R.  The
  // enclosed side first; none when enclosing.
  static Standard_Integer CurveOffsets(const GccEnt_Position Q, const Standard_Real R, Standard_Real theC[2])
  {
    switch (Q)
    {
      case GccEnt_enclosed:
        theC[0] = -R;
        return 1;
      case GccEnt_outside:
        theC[0] = R;
        return 1;
      case GccEnt_unqualified:
        theC[0] = -R;
        theC[1] = R;
        return 2;
      default:
        return 0;
    }
  }

  // The radii of the loci concentric with a circle of radius R1 at
  // distance R on the side its qualifier asks: R1 - R (enclosed, when not
  // negative), R1 + R (outside), R - R1 (enclosing, when positive);
  // unqualified, R1 + R and |R1 - R| unless 0.
  static Standard_Integer CircleRadii(const GccEnt_Position Q, const Standard_Real R1, const Standard_Real R,
                                      Standard_Real theR[2])
  {
    switch (Q)
    {
      case GccEnt_enclosed:
        theR[0] = R1 - R;
        return R1 - R >= 0.0 ? 1 : 0;
      case GccEnt_outside:
        theR[0] = R1 + R;
        return 1;
      case GccEnt_enclosing:
        theR[0] = R - R1;
        return R > R1 ? 1 : 0;
      default:
        theR[0] = R1 + R;
        theR[1] = std::abs(R1 - R);
        return theR[1] > 0.0 ? 2 : 1;
    }
  }

  // The parameter on a circle argument of radius R1 of the point where the
  // solution of radius R centred at parameter U on its locus of radius
  // theLocus touches it: opposite U when the solution encloses it.
  static Standard_Real CircleTangency(const Standard_Real U, const Standard_Real R1, const Standard_Real R,
                                      const Standard_Real theLocus)
  {
    const Standard_Boolean around = R > R1 && std::abs(theLocus - (R - R1)) <= std::abs(theLocus - (R1 + R));
    return around ? ElCLib::InPeriod(U + M_PI, 0.0, 2.0 * M_PI) : U;
  }

  // An offset curve or a curve adaptor.
  template <class Curve>
  static IntRes2d_Domain CurveDomain(const Curve& theC, const Standard_Real theTol)
  {
    const Standard_Real f = std::max(theC.FirstParameter(), -100000.0);
    const Standard_Real l = std::min(theC.LastParameter(), 100000.0);
    return IntRes2d_Domain(theC.Value(f), f, theTol, theC.Value(l), l, theTol);
  }

  template <class Conic>
  static IntRes2d_Domain ClosedDomain(const Conic& theC, const Standard_Real theTol)
  {
    IntRes2d_Domain d(ElCLib::Value(0.0, theC), 0.0, theTol, ElCLib::Value(2.0 * M_PI, theC), 2.0 * M_PI, theTol);
    d.SetEquivalentParameters(0.0, 2.0 * M_PI);
    return d;
  }

  template <class Conic>
  static IntRes2d_Domain OpenDomain(const Conic& theC, const Standard_Real theBound, const Standard_Real theTol)
  {
    return IntRes2d_Domain(ElCLib::Value(-theBound, theC), -theBound, theTol, ElCLib::Value(theBound, theC), theBound,
                           theTol);
  }
};

#endif
