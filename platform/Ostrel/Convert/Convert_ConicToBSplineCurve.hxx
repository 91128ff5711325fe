// The B-spline form of a 2D conic (or conic arc), as computed by one of the
// converters derived from this class: degree, poles with their weights,
// knots and multiplicities.  Accessor indices run from 1; an index outside
// raises Standard_OutOfRange.
#ifndef Convert_ConicToBSplineCurve_HeaderFile
#define Convert_ConicToBSplineCurve_HeaderFile

#include <gp_Ax22d.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

class Convert_UnitArc;

class Convert_ConicToBSplineCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_Integer Degree() const noexcept { return myDegree; }
  Standard_Integer NbPoles() const noexcept { return static_cast<Standard_Integer>(myPoles.size()); }
  Standard_Integer NbKnots() const noexcept { return static_cast<Standard_Integer>(myKnots.size()); }
  Standard_Boolean IsPeriodic() const noexcept { return myIsPeriodic; }

  Standard_EXPORT gp_Pnt2d         Pole(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real    Weight(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Real    Knot(const Standard_Integer theIndex) const;
  Standard_EXPORT Standard_Integer Multiplicity(const Standard_Integer theIndex) const;

protected:
  Convert_ConicToBSplineCurve() : myDegree(0), myIsPeriodic(Standard_False) {}

  // Takes the arc of the unit circle, each pole (x, y) placed at
  // O + theXScale x X + theYScale y Y in theAxis.
  void setFromUnitArc(const Convert_UnitArc& theArc, const gp_Ax22d& theAxis, const Standard_Real theXScale,
                      const Standard_Real theYScale);

  // The point O + theX X + theY Y of theAxis.
  static gp_Pnt2d place(const gp_Ax22d& theAxis, const Standard_Real theX, const Standard_Real theY)
  {
    const gp_XY& aO = theAxis.Location().XY();
    const gp_XY& aX = theAxis.XDirection().XY();
    const gp_XY& aY = theAxis.YDirection().XY();
    return gp_Pnt2d(aO.X() + theX * aX.X() + theY * aY.X(), aO.Y() + theX * aX.Y() + theY * aY.Y());
  }

  Standard_Integer      myDegree;
  Standard_Boolean      myIsPeriodic;
  std::vector<gp_Pnt2d> myPoles;
  std::vector<double>   myWeights;
  std::vector<double>   myKnots;
  std::vector<int>      myMults;
};

#endif
