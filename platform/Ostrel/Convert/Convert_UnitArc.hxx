// B-spline form of an arc of the unit circle, phi -> (cos phi, sin phi), for
// phi from U1 to U2, with the B-spline parameter running over [U1, U2]; the
// conic and surface converters map its poles onto their own curves.
//
// Arcs: 0 < U2 - U1 <= 2 pi, else Standard_DomainError; the same for a type
// whose fixed number of rational spans cannot hold the angle (a quadratic
// span must stay below pi).
#ifndef Convert_UnitArc_HeaderFile
#define Convert_UnitArc_HeaderFile

#include <Convert_ParameterisationType.hxx>
#include <gp_XY.hxx>

#include <vector>

class Convert_UnitArc
{
public:
  DEFINE_STANDARD_ALLOC

  // The arc [theU1, theU2] in the parameterisation theType (clamped ends).
  Standard_EXPORT Convert_UnitArc(const Convert_ParameterisationType theType, const Standard_Real theU1,
                                  const Standard_Real theU2);

  // The whole circle [0, 2 pi] as a periodic B-spline: three rational
  // quadratic spans, knots 0, 2 pi / 3, 4 pi / 3, 2 pi of multiplicity 2,
  // six poles.
  Standard_EXPORT static Convert_UnitArc PeriodicCircle();

  Standard_Integer Degree() const noexcept { return myDegree; }
  Standard_Integer NbPoles() const noexcept { return static_cast<Standard_Integer>(myPoles.size()); }
  Standard_Integer NbKnots() const noexcept { return static_cast<Standard_Integer>(myKnots.size()); }
  Standard_Boolean IsPeriodic() const noexcept { return myPeriodic; }

  // Indices from 0.
  const gp_XY&     Pole(const Standard_Integer theI) const { return myPoles[static_cast<size_t>(theI)]; }
  Standard_Real    Weight(const Standard_Integer theI) const { return myWeights[static_cast<size_t>(theI)]; }
  Standard_Real    Knot(const Standard_Integer theI) const { return myKnots[static_cast<size_t>(theI)]; }
  Standard_Integer Multiplicity(const Standard_Integer theI) const { return myMults[static_cast<size_t>(theI)]; }

private:
  Convert_UnitArc() : myDegree(0), myPeriodic(Standard_False) {}

  void tangentHalfAngle(const Standard_Integer theNbSpans, const Standard_Real theU1, const Standard_Real theU2);
  void quasiAngular(const Standard_Real theU1, const Standard_Real theU2);
  void rationalC1(const Standard_Real theU1, const Standard_Real theU2);
  void polynomial(const Standard_Real theU1, const Standard_Real theU2);

  Standard_Integer         myDegree;
  Standard_Boolean         myPeriodic;
  std::vector<gp_XY>       myPoles;
  std::vector<double>      myWeights;
  std::vector<double>      myKnots;
  std::vector<int>         myMults;
};

#endif
